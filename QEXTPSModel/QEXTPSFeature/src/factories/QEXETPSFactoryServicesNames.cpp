// Default names, running numbers, view identifiers and datum labels.
#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "drafting/QEXDbiViewToolbox.h"
#include "drafting/QEXDrwViewType.h"
#include "drafting/QEXIDftAnnotation.h"
#include "drafting/QEXIDftTextRangeEditor.h"
#include "drafting/QEXIDftView.h"
#include "drafting/QEXIDrwDatumFeature.h"
#include "drafting/QEXIView.h"
#include "drafting/QEXIViewNameOwner.h"
#include "factories/QEXETPSFactoryServices.h"
#include "features/QEXIAlias.h"
#include "features/QEXISpecAttrAccess.h"
#include "knowledge/QEXICkeParm.h"
#include "support/QEXAnswersInterface.h"
#include "support/QEXBlocs.h"
#include "support/QEXTPSAttributeNames.h"
#include "support/QEXWideText.h"
#include "support/ReportAssertionFailure.h"
#include "tolerancing/QEXGeomType.h"
#include "tolerancing/QEXIKEBSet.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSDatumSimple.h"
#include "tolerancing/QEXITPSDrawable.h"
#include "tolerancing/QEXITPSExtractionView.h"
#include "tolerancing/QEXITPSNoa.h"
#include "tolerancing/QEXITPSSemanticValidity.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTPSMarkers.h"

namespace {
constexpr const char* kSetBloc = "SetBloc";

// The eight-letter code of a view's kind, after the view type's identifier, by the type code of its
// drafting view.
struct ViewKindCode {
  QEXDrwViewType DraftingType;
  std::wstring_view Code;
};
constexpr ViewKindCode kViewKindCodes[] = {
    {QEXDrwViewType::Projection, L"ProjView"},  {QEXDrwViewType::Left, L"LeftView"},
    {QEXDrwViewType::Right, L"RighView"},       {QEXDrwViewType::Top, L"TopViews"},
    {QEXDrwViewType::Bottom, L"BottView"},      {QEXDrwViewType::Rear, L"RearView"},
    {QEXDrwViewType::SectionView, L"SectView"}, {QEXDrwViewType::SectionCut, L"SCutView"},
    {QEXDrwViewType::Axonometric, L"AxonView"},
};

// The code of an extraction view's kind, by its extraction type 0 to 3.
constexpr std::wstring_view kExtractionKindCodes[] = {L"AlignVie", L"AlignCut", L"OffsetVi", L"OffsetCu"};

std::wstring_view ViewKindCode(int iDraftingType) {
  const auto* found = std::ranges::find(kViewKindCodes, static_cast<QEXDrwViewType>(iDraftingType),
                                        &ViewKindCode::DraftingType);
  return found == std::end(kViewKindCodes) ? std::wstring_view() : found->Code;
}

std::wstring_view ExtractionKindCode(int iExtractionType) {
  if (iExtractionType < 0 || iExtractionType >= static_cast<int>(std::size(kExtractionKindCodes))) return {};
  return kExtractionKindCodes[iExtractionType];
}

// The type code, hexadecimal digits alone, widened as they stand.
std::wstring TypeCode(const QEXIID& iType) {
  const std::string digits = QEXTypeCodedIdentifier(iType);
  return std::wstring(digits.begin(), digits.end());
}

// The identifier of the object's own type interface; null when it has none.
const QEXIID* OwnType(QEXITPSSemanticValidity& iValidity) {
  const QEXIID* type = nullptr;
  if (FAILED(iValidity.GetTypeIID(&type))) return nullptr;
  return type;
}
const QEXIID* OwnType(QEXBaseUnknown* iObject) {
  QEXITPSSemanticValidity_var validity(iObject);
  return validity ? OwnType(*validity) : nullptr;
}

// The name a note gives itself; empty when it gives none.
std::wstring NoaName(QEXITPSNoa& iNoa) {
  wchar_t* name = nullptr;
  const HRESULT result = iNoa.GetText1(&name);
  const QEXUnicodeString text = QEXTakeWideText(name);
  return SUCCEEDED(result) ? text.Wide() : std::wstring();
}

// The object's identity: its QEXBaseUnknown as a query answers it; empty for none.
QEXBaseUnknown_var IdentityOf(IUnknown* iObject) {
  QEXBaseUnknown_var identity;
  if (iObject) iObject->QueryInterface(QEXBaseUnknown::kIID, identity.OutVoid());
  return identity;
}

// The number that ends a name: the run of decimal digits after its last other character, when that
// run is a positive number that an int holds. A name made of digits alone ends in no number.
std::optional<int> TrailingNumber(std::wstring_view iName) {
  std::size_t start = iName.size();
  while (start > 0 && iName[start - 1] >= L'0' && iName[start - 1] <= L'9') --start;
  if (start == iName.size() || start == 0) return std::nullopt;
  std::int64_t value = 0;
  for (wchar_t digit : iName.substr(start)) {
    value = value * 10 + (digit - L'0');
    if (value > INT_MAX) return std::nullopt;
  }
  if (value <= 0) return std::nullopt;
  return static_cast<int>(value);
}

// The running number of a new object after the names of the others of its kind, in set order: at
// least one more than their count; the last name that ends in a number m, with j others of the kind
// after it, asks for m + j + 1, as if the objects after it had been numbered on from it. A number past
// what an int holds counts as none. Names are read from the last on, and only until one ends in a
// number, so that naming in a large set reads one name rather than all of them. Whether an object is
// of the kind is asked of iIsKin from the last on too, and of the objects before that name only when
// their count can decide: they cannot be more of the kind than they are objects.
template <class IsKin, class NameAt>
int NextNumber(std::size_t iCount, IsKin&& iIsKin, NameAt&& iNameAt) {
  std::int64_t after = 0;  // of the kind, after the object read
  for (std::size_t position = iCount; position-- > 0;) {
    if (!iIsKin(position)) continue;
    const std::optional<int> number = TrailingNumber(iNameAt(position));
    const std::int64_t asked = number ? *number + after + 1 : 0;
    if (!number || asked > INT_MAX) {
      ++after;
      continue;
    }
    std::int64_t before = static_cast<std::int64_t>(position);
    if (before + after + 2 > asked) {
      before = 0;
      for (std::size_t earlier = 0; earlier < position; ++earlier)
        if (iIsKin(earlier)) ++before;
    }
    return static_cast<int>(std::min<std::int64_t>(std::max(before + after + 2, asked), INT_MAX));
  }
  return static_cast<int>(std::min<std::int64_t>(after + 1, INT_MAX));
}

// The base of a name, a point and the running number, in decimal digits.
std::wstring NumberedName(std::wstring_view iBase, int iNumber) {
  std::array<char, 12> digits{};
  const char* first = digits.data();
  const char* last = std::to_chars(digits.data(), digits.data() + digits.size(), iNumber).ptr;
  std::wstring name(iBase);
  name.push_back(L'.');
  name.append(first, last);
  return name;
}

// The running number after the aliases of the objects: all of them, or those that answer the type.
int NextNumberAfterAliases(const std::vector<QEXBaseUnknown_var>& iObjects, const QEXIID* iType) {
  return NextNumber(
      iObjects.size(),
      [&](std::size_t iPosition) { return !iType || QEXAnswersInterface(iObjects[iPosition].Get(), *iType); },
      [&](std::size_t iPosition) {
        const QEXIAlias_var alias(iObjects[iPosition].Get());
        return alias ? alias->GetAlias().Wide() : std::wstring();
      });
}

template <class List, class Item>
std::vector<QEX_var<Item>> ItemsOf(List* iList) {
  std::vector<QEX_var<Item>> items;
  for (int position = 0; iList && position < iList->GetCount(); ++position) {
    QEX_var<Item> item;
    if (SUCCEEDED(iList->GetItem(position, item.Out())) && item) items.push_back(item);
  }
  return items;
}

// The views of the view's set, without the view itself; none when the set does not list it.
std::vector<QEXITPSView_var> OtherViewsOfItsSet(QEXITPSView& iView) {
  QEXITPSSet_var set;
  QEXITPSViewList_var views;
  if (FAILED(iView.GetSet(set.Out())) || !set || FAILED(set->GetViews(views.Out()))) return {};
  std::vector<QEXITPSView_var> others = ItemsOf<QEXITPSViewList, QEXITPSView>(views.Get());
  const auto self = std::ranges::find_if(
      others, [&](const QEXITPSView_var& view) { return QEXComCmp(view.Get(), &iView); });
  if (self == others.end()) return {};
  others.erase(self);
  return others;
}

// The type code of the view's drafting view; none without one.
std::optional<int> DraftingTypeOf(QEXITPSView& iView) {
  QEXIDftView_var drafting;
  if (FAILED(iView.GetDftView(drafting.Out())) || !drafting) return std::nullopt;
  int code = 0;
  if (FAILED(drafting->GetViewType(code))) return std::nullopt;
  return code;
}

int ExtractionTypeOf(QEXBaseUnknown* iView) {
  QEX_var<QEXITPSExtractionView> extraction(iView);
  int type = -1;
  if (extraction) extraction->GetExtractionType(&type);
  return type;
}

// The label of a datum: the first text of its drafting datum feature symbol.
QEXUnicodeString DatumLabel(QEXBaseUnknown* iDatum) {
  QEXITPSDrawable_var drawable(iDatum);
  QEX_var<QEXIDftAnnotation> drafting;
  QEXUnicodeString label;
  if (!drawable || FAILED(drawable->GetAnnotation(drafting.Out())) || !drafting) return label;
  QEXIDrwDatumFeature_var symbol(drafting.Get());
  QEXIDftTextRangeEditor_var text;
  if (!symbol || FAILED(symbol->GetDatumText(1, text.Out())) || !text) return label;
  text->GetString(label, static_cast<int>(QEXTextRangeMode::Whole));
  return label;
}

// The smallest number from 1 that none of the numbers taken is.
int FirstFree(std::vector<int> iTaken) {
  std::ranges::sort(iTaken);
  const auto [last, end] = std::ranges::unique(iTaken);
  iTaken.erase(last, end);
  for (std::size_t place = 1; place <= iTaken.size(); ++place)
    if (iTaken[place - 1] > static_cast<int>(place)) return static_cast<int>(place);
  return static_cast<int>(iTaken.size()) + 1;
}

constexpr int kAlphabet = 26;

// A label is one letter from A to Z, repeated: A is 0, Z 25, AA 26. Any other text is -1.
std::int64_t LabelIndex(const std::wstring& iLabel) {
  if (iLabel.empty() || iLabel.front() < L'A' || iLabel.front() > L'Z') return -1;
  if (std::ranges::any_of(iLabel, [&](wchar_t letter) { return letter != iLabel.front(); })) return -1;
  return (iLabel.front() - L'A') + kAlphabet * static_cast<std::int64_t>(iLabel.size() - 1);
}

// The label at an index; the letters that read as digits or other marks are not handed out and give
// their place to the next letter.
std::wstring LabelAt(std::int64_t iIndex) {
  wchar_t letter = static_cast<wchar_t>(L'A' + iIndex % kAlphabet);
  if (letter == L'I' || letter == L'O' || letter == L'Q' || letter == L'X') ++letter;
  return std::wstring(static_cast<std::size_t>(iIndex / kAlphabet + 1), letter);
}
}  // namespace

std::vector<QEXBaseUnknown_var> QEXETPSFactoryServices::MembersOfType(const QEXIID& iType,
                                                                      QEXBaseUnknown* iExcluded) const {
  std::vector<QEXBaseUnknown_var> members;
  // The members "SetBloc" lists, live ones alone, each its own identity, read in one call: a removed
  // member leaves an empty item, which a read item by item would ask for too.
  const QEX_var<QEXISpecAttrAccess> access(&Target());
  const QEXISpecAttrKey* key = access ? access->GetAttrKey(attr::Members.Name()) : nullptr;
  if (!key) return members;
  QEXListValQEXBaseUnknown_var items(access->GetListSize(key));
  if (FAILED(access->ListObjectsOfType(key, nullptr, items))) return members;
  members.reserve(static_cast<std::size_t>(items.Size()));
  // The excluded object is told as QEXComCmp tells it: by its pointer, else by its identity, which is
  // asked once rather than for every member.
  const QEXBaseUnknown_var excluded = IdentityOf(iExcluded);
  for (QEXBaseUnknown_var& item : items) {
    // Whether the member may answer the type sets most members aside, told by the member and the
    // dictionary alone; the query that tells whether it does reads the member's data and extensions,
    // in a large set each a read from memory, and naming asks it of few.
    QEXObject* member = item ? item->GetImpl() : nullptr;
    if (!member || !member->MayAnswer(iType) || item.Get() == iExcluded) continue;
    if (excluded.Get() && item.Get() == excluded.Get()) continue;
    members.push_back(std::move(item));
  }
  return members;
}

QEXETPSFactoryServices::Kin QEXETPSFactoryServices::KinOf(QEXBaseUnknown& iObject, int iGeomType) const {
  Kin kin;
  if (QEX_var<QEXITPS>(&iObject)) {
    const QEXITPSSemanticValidity_var validity(&iObject);
    if (!validity) return kin;
    const QEXIID* type = OwnType(*validity);
    if (type) kin.Members = MembersOfType(*type, &iObject);
    kin.Type = type;
    // A note is named after its own name (empty while it has none), another annotation after its type.
    if (QEXITPSNoa_var noa(&iObject); noa)
      kin.Base = NoaName(*noa);
    else if (type)
      kin.Base = TypeCode(*type);
    return kin;
  }
  if (QEXITPSView_var view(&iObject); view) {
    std::vector<QEXITPSView_var> others = OtherViewsOfItsSet(*view);
    if (QEXAnswersInterface(&iObject, IID_QEXITPSExtractionView)) {
      const int extractionType = ExtractionTypeOf(&iObject);
      kin.Base = TypeCode(IID_QEXITPSExtractionView).append(ExtractionKindCode(extractionType));
      for (const QEXITPSView_var& other : others)
        if (QEXAnswersInterface(other.Get(), IID_QEXITPSExtractionView) &&
            ExtractionTypeOf(other.Get()) == extractionType)
          kin.Members.emplace_back(other.Get());
      return kin;
    }
    const int draftingType = DraftingTypeOf(*view).value_or(0);
    kin.Base = TypeCode(IID_QEXITPSView).append(ViewKindCode(draftingType));
    for (const QEXITPSView_var& other : others)
      if (DraftingTypeOf(*other) == draftingType) kin.Members.emplace_back(other.Get());
    return kin;
  }
  if (QEXITPSCapture_var capture(&iObject); capture) {
    kin.Base = TypeCode(IID_QEXITPSCapture);
    QEXITPSSet_var set;
    QEXITPSCaptureList_var captures;
    if (FAILED(capture->GetSet(set.Out())) || !set || FAILED(set->GetCaptures(captures.Out()))) return kin;
    std::vector<QEXITPSCapture_var> others = ItemsOf<QEXITPSCaptureList, QEXITPSCapture>(captures.Get());
    const auto self = std::ranges::find_if(
        others, [&](const QEXITPSCapture_var& other) { return QEXComCmp(other.Get(), &iObject); });
    if (self == others.end()) return kin;
    others.erase(self);
    for (const QEXITPSCapture_var& other : others) kin.Members.emplace_back(other.Get());
    return kin;
  }
  if (QEXITPSGeometry_var geometry(&iObject); geometry) {
    const QEXIID* type = OwnType(&iObject);
    if (!type) return kin;
    kin.Members = MembersOfType(*type, &iObject);
    kin.Type = type;
    kin.Base = TypeCode(*type).append(L".").append(QEXGeomTypeNameOf(iGeomType));
  }
  return kin;
}

HRESULT QEXETPSFactoryServices::SetDefaultName(IUnknown* iObject, int iGeomType) {
  QEXIAlias_var alias(iObject);
  if (!iObject || !alias) return E_FAIL;
  const Kin kin = KinOf(*alias, iGeomType);
  const int number = NextNumberAfterAliases(kin.Members, kin.Type);
  alias->SetAlias(QEXUnicodeString(NumberedName(kin.Base, number)));
  return S_OK;
}

HRESULT QEXETPSFactoryServices::GetNextNumberOfType(const QEXIID* iType, int* oNumber) {
  if (!iType || !oNumber) return E_INVALIDARG;
  *oNumber = 0;
  QEXIKEBSet_var set(&Object());
  QEXITPSList_var annotations;
  if (!set || FAILED(set->GetTPSs(annotations.Out())) || !annotations) return S_OK;
  std::vector<QEXBaseUnknown_var> sameType;
  for (const QEXITPSComponent_var& annotation : ItemsOf<QEXITPSList, QEXITPSComponent>(annotations.Get())) {
    const QEXIID* type =
        QEXAnswersInterface(annotation.Get(), IID_QEXITPS) ? OwnType(annotation.Get()) : nullptr;
    if (type && *type == *iType) sameType.emplace_back(annotation.Get());
  }
  *oNumber = NextNumberAfterAliases(sameType, nullptr);
  return S_OK;
}

HRESULT QEXETPSFactoryServices::GetNextDatumLabel(QEXUnicodeString* oLabel) {
  if (!oLabel) return E_INVALIDARG;
  std::int64_t largest = -1;
  const QEXBlocs blocs(&Target());
  if (blocs.Select(kSetBloc)) {
    const int count = blocs->GetItemCount();
    for (int index = 1; index <= count; ++index) {
      const QEXISpecObject_var item = blocs.ObjectItem(index);
      if (!item || !(QEXAnswersInterface(item.Get(), IID_QEXITPSNonSemanticDatum) ||
                     QEXAnswersInterface(item.Get(), IID_QEXITPSDatumSimple)))
        continue;
      largest = std::max(largest, LabelIndex(DatumLabel(item.Get()).Wide()));
      // Reading a label may select another bloc.
      blocs.Select(kSetBloc);
    }
  }
  *oLabel = QEXUnicodeString(LabelAt(largest + 1));
  return S_OK;
}

HRESULT QEXETPSFactoryServices::GetNameWithoutSuffix(IUnknown* iObject, QEXUnicodeString* oName) {
  if (!iObject || !oName) return E_FAIL;
  *oName = QEXUnicodeString();
  QEXIAlias_var alias(iObject);
  if (!alias) return S_OK;
  const std::wstring name = alias->GetAlias().Wide();
  const std::size_t point = name.find(L'.');
  if (point == std::wstring::npos)
    *oName = QEXUnicodeString(name);
  else if (point > 0)
    *oName = QEXUnicodeString(name.substr(point + 1));
  return S_OK;
}

HRESULT QEXETPSFactoryServices::GetNextViewIdent(QEXITPSView* iView, QEXUnicodeString* oIdent) {
  if (!iView || !oIdent) return E_INVALIDARG;
  QEXITPSSet_var set;
  QEXITPSViewList_var views;
  std::vector<int> taken;
  if (SUCCEEDED(iView->GetSet(set.Out())) && set && SUCCEEDED(set->GetViews(views.Out()))) {
    for (const QEXITPSView_var& view : ItemsOf<QEXITPSViewList, QEXITPSView>(views.Get())) {
      QEXIViewNameOwner_var owner(view.Get());
      const QEXIViewName_var name = owner ? owner->GetViewName() : QEXIViewName_var();
      if (!QEXIView_var(view.Get()) || !name) continue;
      QEXICkeParm_var ident;
      QEXUnicodeString text;
      name->GetParameter("Ident", ident.Out());
      if (!check::Handle(ident, QEX_HERE) ||
          !check::HandleHeld(SUCCEEDED(ident->GetValueText(text)), QEX_HERE))
        return E_UNEXPECTED;
      if (const int number = QEXDbiViewToolbox::ConvertIdent(text); number != 0) taken.push_back(number);
    }
  }
  *oIdent = QEXDbiViewToolbox::ConvertToIdent(FirstFree(std::move(taken)));
  return S_OK;
}
