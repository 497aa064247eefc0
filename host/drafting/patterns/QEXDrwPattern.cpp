/*
 * Creates area-fill patterns as features and fills them from the patterns of a compiled standard.
 * QEXCreateDrwPattern fixes the kind; InitFromStandard then takes a standard pattern of that same
 * kind and writes its name and line families to the feature's attributes, where the getters read
 * them. GetStdPattern supplies such a pattern, found by name in the standard that an element
 * answers. The extension has no fields: its state is in the attributes.
 */
#include "QEXDrwPattern.h"

#include <cstdlib>
#include <memory>

#include "drafting/QEXDftPatternToolBox.h"
#include "drafting/standards/QEXDraftingStandards.h"
#include "features/QEXAttributes.h"
#include "features/QEXFeature.h"
#include "features/QEXFeatureCatalog.h"
#include "runtime/QEXDictionary.h"

namespace {
namespace attr {
inline constexpr Attribute<int> Kind{"Kind"};
inline constexpr Attribute<QEXUnicodeString> Name{"Name"};
// The line families, one item of each list a family; only the first LineCount items count.
inline constexpr Attribute<int> LineCount{"LineCount"};
inline constexpr Attribute<double> Degrees{"Degrees"};
inline constexpr Attribute<double> Pitch{"Pitch"};
inline constexpr Attribute<double> Offset{"Offset"};
}  // namespace attr

// The items marked true are the ones read and written by position.
constexpr QEXItemDecl kPatternItems[] = {
    {QEXItemKind::Integer, attr::Kind.Name()},       {QEXItemKind::String, attr::Name.Name()},
    {QEXItemKind::Integer, attr::LineCount.Name()},  {QEXItemKind::Double, attr::Degrees.Name(), true},
    {QEXItemKind::Double, attr::Pitch.Name(), true}, {QEXItemKind::Double, attr::Offset.Name(), true}};

constexpr int kLastKind = static_cast<int>(QEXDrwPatternKind::OtherKind6);

void DeclarePatternType() {
  // The initializer of a local static runs once, even when threads arrive together, so the type is
  // declared on the first creation and not again.
  static const bool declared = [] {
    QEXFeatureCatalog::DeclareFeatureType({kQEXDrwPatternLateType, {}, kPatternItems});
    return true;
  }();
  (void)declared;
}
}  // namespace

HRESULT QEXCreateDrwPattern(QEXFeatureContainer* iContainer, QEXDrwPatternKind iKind,
                            QEXIDrwPattern** oPattern) {
  if (!oPattern) return E_INVALIDARG;
  *oPattern = nullptr;
  const int kind = static_cast<int>(iKind);
  // A cast can give the enumeration a code outside its named values, so the number itself is
  // checked, from 0 to kLastKind.
  if (kind < 0 || kind > kLastKind) return E_INVALIDARG;
  if (!iContainer) return E_FAIL;
  DeclarePatternType();
  QEXISpecObject_var pattern;
  QEX_TRY(iContainer->CreateFeature(kQEXDrwPatternLateType.data(), "Pattern", pattern.Out()));
  QEXAttributes attributes(pattern.Get());
  // The feature is already in the container here, so a failed write takes it out again; otherwise
  // a pattern without a kind would stay behind.
  if (const HRESULT written = attributes.Write(attr::Kind, kind); FAILED(written)) {
    QEXFeature::From(pattern.Get())->RemoveFromModel(false);
    return written;
  }
  *oPattern = QEXIDrwPattern_var(pattern.Get()).Detach();
  return *oPattern ? S_OK : E_FAIL;
}

HRESULT QEXDrwPattern::InitFromStandard(const QEXDftStdPattern& iPattern) {
  int kind = 0;
  QEX_TRY(GetKind(kind));
  // The kind was fixed at creation, so a pattern of another kind is refused before anything is
  // written.
  if (iPattern.Kind != kind) return E_INVALIDARG;
  QEXAttributes attributes(&Target());
  QEX_TRY(attributes.Write(attr::Name, iPattern.Name));
  int position = 0;
  for (const QEXDrwLineFamily& family : iPattern.Lines) {
    ++position;
    QEX_TRY(attributes.Write(attr::Degrees, family.Degrees, position));
    QEX_TRY(attributes.Write(attr::Pitch, family.Pitch, position));
    QEX_TRY(attributes.Write(attr::Offset, family.Offset, position));
  }
  // Written last, as it decides how many items GetLineFamily reaches. If a pattern of 3 families
  // is filled again with 2, position ends at 2: the third items may stay in the lists, but index 3
  // is refused.
  return attributes.Write(attr::LineCount, position);
}

HRESULT QEXDrwPattern::GetKind(int& oKind) {
  if (!QEXFeature::From(&Target())) return E_FAIL;
  return QEXAttributes(&Target()).Read(attr::Kind, oKind);
}

HRESULT QEXDrwPattern::GetName(QEXUnicodeString& oName) {
  if (!QEXFeature::From(&Target())) return E_FAIL;
  return QEXAttributes(&Target()).Read(attr::Name, oName);
}

HRESULT QEXDrwPattern::GetLineFamilyCount(int& oCount) {
  if (!QEXFeature::From(&Target())) return E_FAIL;
  return QEXAttributes(&Target()).Read(attr::LineCount, oCount);
}

HRESULT QEXDrwPattern::GetLineFamily(int iIndex, QEXDrwLineFamily& oFamily) {
  int count = 0;
  QEX_TRY(GetLineFamilyCount(count));
  // Indices start at 1, as the list positions do: with a count of 2, 1 and 2 pass while 0 and 3
  // are refused.
  if (iIndex < 1 || iIndex > count) return E_INVALIDARG;
  const QEXAttributes attributes(&Target());
  QEX_TRY(attributes.Read(attr::Degrees, oFamily.Degrees, iIndex));
  QEX_TRY(attributes.Read(attr::Pitch, oFamily.Pitch, iIndex));
  return attributes.Read(attr::Offset, oFamily.Offset, iIndex);
}

HRESULT QEXDftPatternToolBox::GetStdPattern(const QEXUnicodeString& iName,
                                            std::unique_ptr<QEXDftStdPattern>& oPattern,
                                            QEXIDftElementWithStandard* iElement) {
  // Emptied first, so that a failure leaves null and not the pattern of an earlier call.
  oPattern.reset();
  if (!iElement) return E_INVALIDARG;
  wchar_t* standardName = nullptr;
  if (FAILED(iElement->GetStandardName(&standardName))) return E_FAIL;
  const QEXUnicodeString held(standardName);
  // The element hands over a buffer that is freed here, so the name is first put in a string of
  // its own.
  std::free(standardName);
  const QEXCompiledStandard* standard = QEXFindStandard(held.ConvertToChar());
  // An unknown standard and a pattern that the standard lacks both end in the E_FAIL below.
  const QEXCompiledPattern* found = standard ? QEXFindPattern(*standard, iName.ConvertToChar()) : nullptr;
  if (!found) return E_FAIL;
  auto pattern = std::make_unique<QEXDftStdPattern>();
  pattern->Name = QEXUnicodeString(found->Name);
  pattern->Kind = found->Kind;
  for (const QEXCompiledLineFamily& line : found->Lines)
    pattern->Lines.push_back({line.Degrees, line.Pitch, line.Offset});
  oPattern = std::move(pattern);
  return S_OK;
}

QEX_TIE(QEXDrwPattern, QEXIDrwPattern, kQEXDrwPatternLateType);
