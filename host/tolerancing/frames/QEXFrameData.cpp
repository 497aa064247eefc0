#include "QEXFrameData.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <optional>

#include "features/QEXAttributes.h"
#include "features/QEXISpecObject.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSDatumSimple.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXTPSComponent26.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXITTRSFactory.h"
#include "ttrs/QEXITTRSList.h"

namespace {
using frame_text::Separator;

namespace frame_attr {
constexpr Attribute<QEXISpecObject_var> Datums{"Datums"};
constexpr Attribute<int> CompRules{"CompRules"};
constexpr Attribute<int> Modifier{"Modifier"};
constexpr Attribute<double> BoundaryValue{"BoundaryValue"};
constexpr Attribute<bool> DatumTranslation{"DatumTranslation"};
constexpr Attribute<QEXUnicodeString> DRFUnicityTexts{"DRFUnicityTexts"};
constexpr Attribute<int> Collections{"Collections"};
constexpr Attribute<int> CollectionModifiers{"CollectionModifiers"};
constexpr Attribute<QEXISpecObject_var> SituationFeatures{"SituationFeatures"};
}  // namespace frame_attr

// A datum with a boundary modifier and no value stores this.
constexpr double kNoBoundaryValue = std::numeric_limits<double>::max();
constexpr std::wstring_view kOrientationOnly = L"><";
constexpr std::wstring_view kUnlabelled = L"?";

// The modifiers of a group in one stored integer: its material condition in bits 0 and 1, the
// variable distance in bit 2, its situation feature in bits 3 and 4.
constexpr int kConditionMask = 0x3;
constexpr int kVariableDistanceBit = 0x4;
constexpr int kSituationShift = 3;
constexpr int kSituationMask = 0x3;

int PackGroupModifiers(const frame_text::Group& iGroup) {
  return static_cast<int>(iGroup.Condition) | (iGroup.VariableDistance ? kVariableDistanceBit : 0) |
         static_cast<int>(iGroup.Situation) << kSituationShift;
}

void UnpackGroupModifiers(int iPacked, frame_text::Group& ioGroup) {
  ioGroup.Condition = static_cast<frame_text::MaterialCondition>(std::min(iPacked & kConditionMask, 2));
  ioGroup.VariableDistance = (iPacked & kVariableDistanceBit) != 0;
  ioGroup.Situation = static_cast<frame_text::SituationFeature>(iPacked >> kSituationShift & kSituationMask);
}

frame_text::DatumModifier ModifierOf(int iStored) {
  if (iStored < 0 || iStored > static_cast<int>(frame_text::DatumModifier::Basic))
    return frame_text::DatumModifier::None;
  return static_cast<frame_text::DatumModifier>(iStored);
}

template <class Value>
Value ReadAt(const QEXAttributes& iAttributes, const Attribute<Value>& iAttribute, int iPosition,
             Value iDefault) {
  if (iPosition < 1 || iPosition > iAttributes.Size(iAttribute)) return iDefault;
  Value value = iDefault;
  iAttributes.Read(iAttribute, value, iPosition);
  return value;
}

template <class... Values>
bool DeclaresAll(const QEXAttributes& iAttributes, const Attribute<Values>&... iLists) {
  return (iAttributes.Declares(iLists) && ...);
}

// The lists of the datums and of the modifiers: a write checks them all before it writes any.
bool DeclaresDatumLists(const QEXAttributes& iAttributes) {
  return DeclaresAll(iAttributes, frame_attr::Datums, frame_attr::CompRules);
}
bool DeclaresModifierLists(const QEXAttributes& iAttributes) {
  return DeclaresAll(iAttributes, frame_attr::Modifier, frame_attr::BoundaryValue,
                     frame_attr::DatumTranslation, frame_attr::DRFUnicityTexts, frame_attr::Collections,
                     frame_attr::CollectionModifiers, frame_attr::SituationFeatures);
}

template <class Value>
HRESULT WriteList(QEXAttributes& ioAttributes, const Attribute<Value>& iAttribute,
                  const std::vector<Value>& iValues) {
  if (!ioAttributes.Declares(iAttribute)) return E_FAIL;
  ioAttributes.Unset(iAttribute);
  for (std::size_t index = 0; index < iValues.size(); ++index) {
    const HRESULT written = ioAttributes.Write(iAttribute, iValues[index], static_cast<int>(index) + 1);
    if (FAILED(written)) return written;
  }
  return S_OK;
}

// The frame position (from 1) of the first datum of each compartment.
std::array<int, 3> FirstPositions(const QEXFrameCompartments& iCompartments) {
  std::array<int, 3> first{};
  int next = 1;
  for (std::size_t box = 0; box < 3; ++box) {
    first[box] = next;
    next += static_cast<int>(iCompartments[box].Text.Datums.size());
  }
  return first;
}

// The groups in their closing order, inner before outer, their situations beside them.
void SortGroups(QEXFrameCompartment& ioCompartment) {
  std::vector<std::size_t> order(ioCompartment.Text.Groups.size());
  std::iota(order.begin(), order.end(), 0);
  const auto& groups = ioCompartment.Text.Groups;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t iFirst, std::size_t iSecond) {
    if (groups[iFirst].Last != groups[iSecond].Last) return groups[iFirst].Last < groups[iSecond].Last;
    return groups[iFirst].First > groups[iSecond].First;
  });
  std::vector<frame_text::Group> sortedGroups;
  std::vector<QEXBaseUnknown_var> sortedSituations;
  for (std::size_t index : order) {
    sortedGroups.push_back(groups[index]);
    sortedSituations.push_back(ioCompartment.Situations[index]);
  }
  ioCompartment.Text.Groups = std::move(sortedGroups);
  ioCompartment.Situations = std::move(sortedSituations);
}

void ReadGroups(const QEXAttributes& iAttributes, QEXFrameCompartments& ioCompartments) {
  const std::array<int, 3> first = FirstPositions(ioCompartments);
  const int pairs = iAttributes.Size(frame_attr::Collections) / 2;
  int situation = 0;
  for (int group = 1; group <= pairs; ++group) {
    const int from = ReadAt(iAttributes, frame_attr::Collections, 2 * group - 1, 0);
    const int to = ReadAt(iAttributes, frame_attr::Collections, 2 * group, 0);
    frame_text::Group read;
    UnpackGroupModifiers(ReadAt(iAttributes, frame_attr::CollectionModifiers, group, 0), read);
    QEXBaseUnknown_var geometry;
    if (read.Situation != frame_text::SituationFeature::None)
      geometry = QEXBaseUnknown_var(
          ReadAt(iAttributes, frame_attr::SituationFeatures, ++situation, QEXISpecObject_var()).Get());
    for (std::size_t box = 0; box < 3; ++box) {
      const int count = static_cast<int>(ioCompartments[box].Text.Datums.size());
      if (from < first[box] || to >= first[box] + count || from > to) continue;
      read.First = from - first[box];
      read.Last = to - first[box];
      ioCompartments[box].Text.Groups.push_back(read);
      ioCompartments[box].Situations.push_back(geometry);
    }
  }
  for (QEXFrameCompartment& compartment : ioCompartments) {
    SortGroups(compartment);
    // Groups that cross one another cannot be written: the frame is read without them.
    if (!frame_text::GroupsNest(compartment.Text)) {
      compartment.Text.Groups.clear();
      compartment.Situations.clear();
    }
  }
}

// The datums of the frame's set by label, the first of a label first.
std::vector<std::pair<std::wstring, QEXBaseUnknown_var>> DatumsOfSet(QEXBaseUnknown* iFrame) {
  std::vector<std::pair<std::wstring, QEXBaseUnknown_var>> datums;
  const QEX_var<QEXITPS> annotation(iFrame);
  QEX_var<QEXITPSSet> set;
  if (!annotation || FAILED(annotation->GetSet(set.Out())) || !set) return datums;
  QEX_var<QEXITPSList> members;
  if (FAILED(set->GetTPSs(members.Out())) || !members) return datums;
  for (int index = 0; index < members->GetCount(); ++index) {
    QEX_var<QEXITPSComponent> member;
    if (FAILED(members->GetItem(index, member.Out()))) continue;
    if (!QEX_var<QEXITPSDatumSimple>(member.Get())) continue;
    std::wstring label = QEXDatumLabel(member.Get());
    if (!label.empty()) datums.emplace_back(std::move(label), QEXBaseUnknown_var(member.Get()));
  }
  return datums;
}

// The boundary value that the same datum has in the kept compartments.
std::optional<double> KeptBoundary(const QEXFrameCompartments& iKept, const QEXBaseUnknown_var& iDatum) {
  for (const QEXFrameCompartment& compartment : iKept)
    for (std::size_t index = 0; index < compartment.Datums.size(); ++index)
      if (QEXComCmp(compartment.Datums[index].Get(), iDatum.Get()) && compartment.Text.Datums[index].Boundary)
        return compartment.Text.Datums[index].Boundary;
  return std::nullopt;
}
}  // namespace

std::wstring QEXDatumLabel(QEXBaseUnknown* iDatum) {
  const QEX_var<QEXITPSDatumSimple> datum(iDatum);
  wchar_t* label = nullptr;
  if (!datum || FAILED(datum->GetLabel(&label)) || !label) return {};
  std::wstring text(label);
  std::free(label);
  return text;
}

HRESULT QEXReadFrame(QEXBaseUnknown* iFrame, QEXFrameCompartments& oCompartments) {
  oCompartments = {};
  const QEXAttributes attributes(iFrame);
  if (!attributes.Declares(frame_attr::Datums) || !attributes.Declares(frame_attr::CompRules)) return E_FAIL;
  const int count = attributes.Size(frame_attr::Datums);
  if (attributes.Size(frame_attr::CompRules) != std::max(count - 1, 0)) return E_FAIL;
  std::size_t box = 0;
  for (int position = 1; position <= count; ++position) {
    const QEXISpecObject_var item = ReadAt(attributes, frame_attr::Datums, position, QEXISpecObject_var());
    const int separator = position < count ? ReadAt(attributes, frame_attr::CompRules, position, 0) : 0;
    if (box < 3) {
      QEXFrameCompartment& compartment = oCompartments[box];
      frame_text::Datum datum;
      datum.Label = QEXDatumLabel(item.Get());
      if (datum.Label.empty()) datum.Label = kUnlabelled;
      datum.Modifier = ModifierOf(ReadAt(attributes, frame_attr::Modifier, position, 0));
      const double boundary = ReadAt(attributes, frame_attr::BoundaryValue, position, kNoBoundaryValue);
      if (frame_text::HasBoundary(datum.Modifier) && boundary != kNoBoundaryValue) datum.Boundary = boundary;
      compartment.Text.Datums.push_back(std::move(datum));
      compartment.Datums.emplace_back(item.Get());
      if (position < count && separator != static_cast<int>(Separator::NextCompartment))
        compartment.Text.Separators.push_back(
            separator == static_cast<int>(Separator::Common) ? Separator::Common : Separator::Juxtaposed);
    }
    if (separator == static_cast<int>(Separator::NextCompartment)) ++box;
  }
  for (std::size_t index = 0; index < 3; ++index) {
    const int position = static_cast<int>(index) + 1;
    oCompartments[index].Text.Translation = ReadAt(attributes, frame_attr::DatumTranslation, position, false);
    oCompartments[index].Text.OrientationOnly =
        ReadAt(attributes, frame_attr::DRFUnicityTexts, position, QEXUnicodeString()).Wide() ==
        kOrientationOnly;
  }
  ReadGroups(attributes, oCompartments);
  return S_OK;
}

namespace {
// The datums of the frame's set by label, listed when a text first names one.
class SetDatums {
 public:
  explicit SetDatums(QEXBaseUnknown* iFrame) : _frame(iFrame) {}
  const std::vector<std::pair<std::wstring, QEXBaseUnknown_var>>& Get() {
    if (!_datums) _datums = DatumsOfSet(_frame);
    return *_datums;
  }

 private:
  QEXBaseUnknown* _frame;
  std::optional<std::vector<std::pair<std::wstring, QEXBaseUnknown_var>>> _datums;
};

HRESULT ReadCompartmentText(SetDatums& ioDatums, std::wstring_view iText, QEXFrameCompartment& oCompartment,
                            std::wstring& oError) {
  frame_text::Parsed parsed = frame_text::Parse(iText);
  if (!parsed.Read) {
    oError = std::move(parsed.Error);
    return E_FAIL;
  }
  QEXFrameCompartment read;
  read.Text = std::move(*parsed.Read);
  for (const frame_text::Datum& datum : read.Text.Datums) {
    const auto& datums = ioDatums.Get();
    const auto found = std::find_if(datums.begin(), datums.end(),
                                    [&](const auto& iEntry) { return iEntry.first == datum.Label; });
    if (found == datums.end()) {
      oError = L"no datum is labelled " + datum.Label;
      return E_FAIL;
    }
    read.Datums.push_back(found->second);
  }
  read.Situations.resize(read.Text.Groups.size());
  oCompartment = std::move(read);
  return S_OK;
}
}  // namespace

HRESULT QEXReadCompartmentText(QEXBaseUnknown* iFrame, std::wstring_view iText,
                               QEXFrameCompartment& oCompartment, std::wstring& oError) {
  SetDatums datums(iFrame);
  return ReadCompartmentText(datums, iText, oCompartment, oError);
}

HRESULT QEXReadFrameTexts(QEXBaseUnknown* iFrame, const std::array<std::wstring, 3>& iTexts,
                          const QEXFrameCompartments& iKept, QEXFrameCompartments& oCompartments,
                          std::wstring& oError) {
  QEXFrameCompartments read;
  SetDatums datums(iFrame);
  for (std::size_t box = 0; box < 3; ++box) {
    if (FAILED(ReadCompartmentText(datums, iTexts[box], read[box], oError))) return E_FAIL;
    if (box > 0 && read[box - 1].Datums.empty() && !read[box].Datums.empty()) {
      oError = L"a compartment after an empty one";
      return E_FAIL;
    }
    QEXKeepValues(iKept, box, read[box]);
  }
  oCompartments = std::move(read);
  return S_OK;
}

void QEXKeepValues(const QEXFrameCompartments& iKept, std::size_t iBox, QEXFrameCompartment& ioNew) {
  for (std::size_t index = 0; index < ioNew.Datums.size(); ++index) {
    frame_text::Datum& datum = ioNew.Text.Datums[index];
    if (frame_text::HasBoundary(datum.Modifier) && !datum.Boundary)
      datum.Boundary = KeptBoundary(iKept, ioNew.Datums[index]);
  }
  const QEXFrameCompartment& before = iKept[iBox];
  const auto covers = [](const QEXFrameCompartment& iCompartment, const frame_text::Group& iGroup) {
    return std::vector<QEXBaseUnknown_var>(iCompartment.Datums.begin() + iGroup.First,
                                           iCompartment.Datums.begin() + iGroup.Last + 1);
  };
  const auto same = [](const QEXBaseUnknown_var& iFirst, const QEXBaseUnknown_var& iSecond) {
    return QEXComCmp(iFirst.Get(), iSecond.Get());
  };
  ioNew.Situations.resize(ioNew.Text.Groups.size());
  for (std::size_t group = 0; group < ioNew.Text.Groups.size(); ++group) {
    const frame_text::Group& added = ioNew.Text.Groups[group];
    if (added.Situation == frame_text::SituationFeature::None || ioNew.Situations[group]) continue;
    const auto after = covers(ioNew, added);
    for (std::size_t old = 0; old < before.Text.Groups.size() && old < before.Situations.size(); ++old) {
      const frame_text::Group& kept = before.Text.Groups[old];
      if (kept.Situation != added.Situation || !before.Situations[old]) continue;
      const auto covered = covers(before, kept);
      if (std::equal(covered.begin(), covered.end(), after.begin(), after.end(), same)) {
        ioNew.Situations[group] = before.Situations[old];
        break;
      }
    }
  }
}

void QEXFlattenFrame(const QEXFrameCompartments& iCompartments, QEXListValQEXBaseUnknown_var& oDatums,
                     QEXRawCollint& oSeparators) {
  oDatums.RemoveAll();
  oSeparators.RemoveAll();
  for (const QEXFrameCompartment& compartment : iCompartments) {
    if (compartment.Datums.empty()) continue;
    if (!oDatums.IsEmpty()) oSeparators.Append(static_cast<int>(Separator::NextCompartment));
    for (std::size_t index = 0; index < compartment.Datums.size(); ++index) {
      oDatums.Append(compartment.Datums[index]);
      if (index < compartment.Text.Separators.size())
        oSeparators.Append(static_cast<int>(compartment.Text.Separators[index]));
    }
  }
}

HRESULT QEXFrameTTRS(QEXBaseUnknown* iFrame, const QEXFrameCompartments& iCompartments,
                     QEX_var<QEXITTRS>& oTTRS) {
  oTTRS = QEX_var<QEXITTRS>();
  QEXListValQEXBaseUnknown_var members;
  for (const QEXFrameCompartment& compartment : iCompartments) {
    for (const QEXBaseUnknown_var& datum : compartment.Datums) {
      if (!datum) continue;  // an empty item, a removed datum, stands on nothing
      const QEX_var<QEXITPSDatumSimple> simple(datum.Get());
      QEX_var<QEXITTRS> ttrs;
      if (!simple || FAILED(simple->GetTTRS(ttrs.Out())) || !ttrs) return E_FAIL;
      if (members.Locate(QEXBaseUnknown_var(ttrs.Get())) == 0) members.Append(QEXBaseUnknown_var(ttrs.Get()));
    }
  }
  if (members.IsEmpty()) return S_OK;
  if (members.Size() == 1) {
    oTTRS = QEX_var<QEXITTRS>(members[1].Get());
    return S_OK;
  }
  QEX_var<QEXTPSComponent26> context;
  if (FAILED(QEXInstantiate(QEXTPSComponentNumber::TTRSContext, context.Out()))) return E_FAIL;
  QEX_var<QEXITTRSFactory> factory;
  QEX_var<QEXITTRSSet> ttrsSet;
  QEX_var<QEXITTRSCreationContext> creation;
  int mode = 1;
  if (FAILED(context->GetTTRSContext(0, iFrame, factory.Out(), ttrsSet.Out(), creation.Out(), &mode, 1)) ||
      !factory)
    return E_FAIL;
  return factory->CreateTTRS(members, oTTRS.Out(), nullptr);
}

HRESULT QEXWriteFrameDatums(QEXBaseUnknown* iFrame, const QEXFrameCompartments& iCompartments) {
  QEXAttributes attributes(iFrame);
  if (!DeclaresDatumLists(attributes)) return E_FAIL;
  QEXListValQEXBaseUnknown_var datums;
  QEXRawCollint separators;
  QEXFlattenFrame(iCompartments, datums, separators);
  std::vector<QEXISpecObject_var> features;
  for (const QEXBaseUnknown_var& datum : datums) features.emplace_back(datum.Get());
  const HRESULT written = WriteList(attributes, frame_attr::Datums, features);
  if (FAILED(written)) return written;
  return WriteList(attributes, frame_attr::CompRules, std::vector<int>(separators.begin(), separators.end()));
}

bool QEXHoldsFrameModifiers(QEXBaseUnknown* iFrame) {
  return DeclaresModifierLists(QEXAttributes(iFrame));
}

HRESULT QEXWriteFrameModifiers(QEXBaseUnknown* iFrame, const QEXFrameCompartments& iCompartments) {
  QEXAttributes attributes(iFrame);
  if (!DeclaresModifierLists(attributes)) return E_FAIL;
  std::vector<int> modifiers;
  std::vector<double> boundaries;
  std::vector<bool> translations;
  std::vector<QEXUnicodeString> closings;
  std::vector<int> collections;
  std::vector<int> collectionModifiers;
  std::vector<QEXISpecObject_var> situations;
  const std::array<int, 3> first = FirstPositions(iCompartments);
  for (std::size_t box = 0; box < 3; ++box) {
    const QEXFrameCompartment& compartment = iCompartments[box];
    for (const frame_text::Datum& datum : compartment.Text.Datums) {
      modifiers.push_back(static_cast<int>(datum.Modifier));
      boundaries.push_back(datum.Boundary.value_or(kNoBoundaryValue));
    }
    translations.push_back(compartment.Text.Translation);
    closings.emplace_back(compartment.Text.OrientationOnly ? std::wstring(kOrientationOnly) : std::wstring());
    for (std::size_t group = 0; group < compartment.Text.Groups.size(); ++group) {
      const frame_text::Group& written = compartment.Text.Groups[group];
      collections.push_back(first[box] + written.First);
      collections.push_back(first[box] + written.Last);
      collectionModifiers.push_back(PackGroupModifiers(written));
      if (written.Situation != frame_text::SituationFeature::None)
        situations.emplace_back(group < compartment.Situations.size() ? compartment.Situations[group].Get()
                                                                      : nullptr);
    }
  }
  for (HRESULT written : {WriteList(attributes, frame_attr::Modifier, modifiers),
                          WriteList(attributes, frame_attr::BoundaryValue, boundaries),
                          WriteList(attributes, frame_attr::DatumTranslation, translations),
                          WriteList(attributes, frame_attr::DRFUnicityTexts, closings),
                          WriteList(attributes, frame_attr::Collections, collections),
                          WriteList(attributes, frame_attr::CollectionModifiers, collectionModifiers),
                          WriteList(attributes, frame_attr::SituationFeatures, situations)})
    if (FAILED(written)) return written;
  return S_OK;
}

HRESULT QEXWriteFrame(QEXBaseUnknown* iFrame, const QEXFrameCompartments& iCompartments) {
  const QEX_var<QEXITPS> annotation(iFrame);
  const QEXAttributes attributes(iFrame);
  if (!annotation || !DeclaresDatumLists(attributes) || !DeclaresModifierLists(attributes)) return E_FAIL;
  QEX_var<QEXITTRS> ttrs;
  if (FAILED(QEXFrameTTRS(iFrame, iCompartments, ttrs))) return E_FAIL;
  // The TTRS first: an annotation that cannot take it is left untouched.
  auto list = QEX_var<QEXITTRSList>::Adopt(QEXCreateQEXITTRSList());
  if (ttrs) list->InsertItem(0, ttrs.Get());
  const HRESULT stoodOn = annotation->SetTTRS(list.Get());
  if (FAILED(stoodOn)) return stoodOn;
  const HRESULT datums = QEXWriteFrameDatums(iFrame, iCompartments);
  if (FAILED(datums)) return datums;
  return QEXWriteFrameModifiers(iFrame, iCompartments);
}
