/*
 * Keeps the three compartment texts of a reference frame in step with its datums and the
 * separators between them. SetBoxTexts has new texts parsed or handed to the frame expert, as the
 * standard decides, and both ways end in Build, which composes the labels again and stores them in
 * the text parameters. LabelTexts does the composing for Build and for ShowsItsLabels, so what is
 * written and what is checked follow one rule. The hook at the end marks a frame out of date when
 * its texts no longer match, and the change stamps in _shownStamps spare that comparison while
 * nothing has changed. The axis system and the degrees of freedom are handled apart from the
 * texts.
 */
#include "kinds/QEXTPSReferenceFrameImpl.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "knowledge/QEXICkeParm.h"
#include "support/QEXTPSAttributeNames.h"
#include "support/QEXWideText.h"
#include "tolerancing/QEXIKEBDRFExpert.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSDRFModifiers.h"
#include "tolerancing/QEXITPSDatumSimple.h"
#include "tolerancing/QEXITPSMaterialCondition.h"
#include "tolerancing/QEXITPSSituationFeatures.h"
#include "tolerancing/QEXITPSVariableDistance.h"
#include "tolerancing/QEXKEBBaseComponent0.h"
#include "tolerancing/QEXTPSComponent17.h"
#include "tolerancing/QEXTPSComponent21.h"
#include "tolerancing/QEXTPSComponent26.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTPSStandardConditions.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXITTRSList.h"

namespace {
constexpr const wchar_t* kFailedToCreate = L"QEXTPSFailedToCreateReferenceFrameData";
constexpr int kBoxes = 3;
// Below this standard level, or outside the ISO family, the frame's texts are parsed; from it on they
// go to the frame expert.
constexpr int kExpertWritingLevel = 3;
// From this standard level on, the texts read back are formatted by the frame expert.
constexpr int kExpertReadingLevel = 2;
// The frame parser keeps the modifiers of the texts it parses, to be written once the frame has taken
// its TTRS and datums.
constexpr int kKeepModifiers = 1;
// The editable state that the frame expert answers.
constexpr int kEditable = 1;
// Also the starting value of an entry, so that an entry the expert does not set counts as refused.
constexpr int kRefused = -1;
// Shown for a datum that is missing or gives no label, so that its place in the compartment stays
// visible.
constexpr const wchar_t* kUnlabelled = L"?";

// Elements 0 to 2 are compartments 1 to 3; the public methods that take a compartment number count
// from 1.
constexpr std::array<Attribute<QEXISpecObject_var>, kBoxes> kBoxTexts = {attr::Box1, attr::Box2, attr::Box3};

QEXUnicodeString Label(const QEXISpecObject_var& iItem) {
  const QEX_var<QEXITPSDatumSimple> datum(iItem.Get());
  wchar_t* label = nullptr;
  if (!datum || FAILED(datum->GetLabel(&label)) || !label) {
    // A failed call may still have set the pointer, so it is freed here; freeing null does
    // nothing.
    std::free(label);
    return kUnlabelled;
  }
  return QEXTakeWideText(label);
}

// Null when there is no frame, when the expert cannot be made or when it refuses the frame. A new
// expert is made each time, so nothing that one call loads serves another.
QEX_var<QEXIKEBDRFExpert> BoundExpert(QEXITPS* iFrame) {
  QEX_var<QEXIKEBDRFExpert> expert;
  if (!iFrame || FAILED(QEXInstantiate(QEXKEBBaseComponentNumber::FrameExpert, expert.Out()))) return {};
  if (FAILED(expert->SetAnnotation(iFrame))) return {};
  return expert;
}

}  // namespace

// ---- Compartment texts

HRESULT QEXTPSReferenceFrameImpl::SetBoxTexts(const wchar_t* iBox1, const wchar_t* iBox2,
                                              const wchar_t* iBox3, wchar_t** oMessage) {
  if (!iBox1 || !iBox2 || !iBox3 || !oMessage || !IsBound()) return E_FAIL;
  // A failed write still ends in S_OK: the status speaks for the arguments and the binding, and
  // the message tells whether the frame took the texts.
  const QEXUnicodeString message = FAILED(WriteTexts(iBox1, iBox2, iBox3)) ? kFailedToCreate : L"";
  *oMessage = message.NewWideCopy();
  return S_OK;
}

HRESULT QEXTPSReferenceFrameImpl::WriteTexts(const wchar_t* iBox1, const wchar_t* iBox2,
                                             const wchar_t* iBox3) {
  const StandardLevel standard = ReadStandard();
  // ISO at level 3 goes to the expert; ISO at level 2 is parsed here, and so is another family at
  // any level.
  if (standard.Level < kExpertWritingLevel || !standard.ISO) return ParseTexts(iBox1, iBox2, iBox3);
  return HandTextsToExpert(iBox1, iBox2, iBox3);
}

HRESULT QEXTPSReferenceFrameImpl::ParseTexts(const wchar_t* iBox1, const wchar_t* iBox2,
                                             const wchar_t* iBox3) {
  // The parse writes nothing; the frame's new TTRS is its first write, and what follows it is checked
  // before: a failure leaves the frame as it was.
  QEXAttributes attributes = Attributes();
  if (!attributes.Declares(attr::Datums) || !attributes.Declares(attr::CompRules)) return E_FAIL;
  QEX_var<QEXTPSComponent21> parser;
  if (FAILED(QEXInstantiate(QEXTPSComponentNumber::FrameTextParser, parser.Out()))) return E_FAIL;
  const QEX_var<QEXITPS> annotation(&Object());
  if (!annotation || FAILED(parser->SetAnnotation(annotation.Get()))) return E_FAIL;
  QEXListValQEXBaseUnknown_var* parsedDatums = nullptr;
  QEXRawCollint* parsedSeparators = nullptr;
  QEX_var<QEXITTRS> ttrs;
  const HRESULT parsed = parser->ParseFrameBoxes(iBox1, iBox2, iBox3, &parsedDatums, &parsedSeparators,
                                                 ttrs.Out(), kKeepModifiers);
  // Both lists are taken into ownership before the status is tested, so they are freed when the
  // parse fails too.
  const std::unique_ptr<QEXListValQEXBaseUnknown_var> datums(parsedDatums);
  const std::unique_ptr<QEXRawCollint> separators(parsedSeparators);
  if (FAILED(parsed) || !datums || !separators) return E_FAIL;
  // Datums stand on a TTRS; only texts emptied on purpose leave the frame standing on none.
  if (!ttrs && !datums->IsEmpty()) return E_FAIL;

  // With texts emptied on purpose the list stays empty, and the frame is given an empty list, not
  // a null one.
  auto frameTTRS = QEX_var<QEXITTRSList>::Adopt(QEXCreateQEXITTRSList());
  if (ttrs) frameTTRS->InsertItem(0, ttrs.Get());
  if (FAILED(annotation->SetTTRS(frameTTRS.Get()))) return E_FAIL;
  // Both lists are emptied first because the loops below write by position. Going from three
  // datums to two would otherwise leave the third datum and the second separator in place.
  attributes.Unset(attr::Datums);
  attributes.Unset(attr::CompRules);
  for (int position = 1; position <= datums->Size(); ++position)
    attributes.Write(attr::Datums, QEXISpecObject_var((*datums)[position].Get()), position);
  // One separator fewer than there are datums is expected here; Build refuses any other count.
  for (int position = 1; position <= separators->Size(); ++position)
    attributes.Write(attr::CompRules, (*separators)[position], position);
  if (FAILED(parser->WriteFrameModifiers())) return E_FAIL;
  return Build();
}

HRESULT QEXTPSReferenceFrameImpl::HandTextsToExpert(const wchar_t* iBox1, const wchar_t* iBox2,
                                                    const wchar_t* iBox3) {
  // The temporary handle lives until the end of this statement, so the frame's pointer stays valid
  // while BoundExpert uses it.
  const QEX_var<QEXIKEBDRFExpert> expert = BoundExpert(QEX_var<QEXITPS>(&Object()).Get());
  if (!expert || FAILED(expert->SetBoxTexts(iBox1, iBox2, iBox3))) return E_FAIL;
  // The text parameters are composed from the datums the frame now holds, not copied from the
  // texts given.
  return Build();
}

// Gives all three texts or none. The stored texts are read first, and the expert's formatting
// replaces them only if every step of it succeeds.
HRESULT QEXTPSReferenceFrameImpl::GetBoxTexts(wchar_t** oBox1, wchar_t** oBox2, wchar_t** oBox3) {
  if (!oBox1 || !oBox2 || !oBox3 || !IsBound()) return E_FAIL;
  const std::array<wchar_t**, kBoxes> outputs = {oBox1, oBox2, oBox3};
  const QEXAttributes attributes = Attributes();
  bool allRead = true;
  for (std::size_t box = 0; box < kBoxes; ++box) {
    *outputs[box] = nullptr;
    QEXISpecObject_var item;
    attributes.Read(kBoxTexts[box], item);
    const QEX_var<QEXICkeParm> parameter(item.Get());
    QEXUnicodeString text;
    if (!parameter || FAILED(parameter->GetValueText(text))) {
      allRead = false;
      // The loop goes on after a failure so that the later outputs are set to null as well; the
      // cleanup below reads all three.
      continue;
    }
    *outputs[box] = text.NewWideCopy();
  }
  if (!allRead) {
    // A caller frees nothing of a failed read.
    for (wchar_t** output : outputs) QEXFreeWideText(*output);
    return E_FAIL;
  }
  // Below level 2 the stored texts are the answer, and no expert is made.
  if (ReadStandard().Level < kExpertReadingLevel) return S_OK;
  const QEX_var<QEXIKEBDRFExpert> expert = BoundExpert(QEX_var<QEXITPS>(&Object()).Get());
  std::array<QEXUnicodeString, kBoxes> formatted;
  if (!expert || FAILED(expert->Load()) ||
      FAILED(
          expert->GetBoxTexts(formatted[0], formatted[1], formatted[2], false, true, false, nullptr, true)))
    return S_OK;  // the stored texts stand
  for (std::size_t box = 0; box < kBoxes; ++box) {
    // The stored copy is given up before the formatted one takes its place. A compartment that the
    // expert leaves empty gets no new copy.
    QEXFreeWideText(*outputs[box]);
    if (!formatted[box].IsEmpty()) *outputs[box] = formatted[box].NewWideCopy();
  }
  return S_OK;
}

HRESULT QEXTPSReferenceFrameImpl::Build() {
  if (!IsBound()) return E_FAIL;
  // All the texts are composed before the first is written, so a frame with inconsistent
  // separators keeps what it shows.
  const std::optional<std::array<QEXUnicodeString, kBoxes>> texts = LabelTexts(Attributes());
  if (!texts) return E_FAIL;
  QEXAttributes attributes = Attributes();
  // All three compartments are written, so one that no longer has datums gets an empty text in
  // place of its old labels. A compartment without a parameter is passed over.
  for (std::size_t box = 0; box < kBoxes; ++box) {
    QEXISpecObject_var item;
    attributes.Read(kBoxTexts[box], item);
    if (const QEX_var<QEXICkeParm> parameter(item.Get()); parameter) parameter->SetValueText((*texts)[box]);
  }
  return S_OK;
}

std::optional<std::array<QEXUnicodeString, 3>> QEXTPSReferenceFrameImpl::LabelTexts(
    const QEXAttributes& iFrame) {
  // Datums A, B and C with the separators Common and NextCompartment give "A-B", "C" and an empty
  // third text. The separator at a position stands after the datum at that position.
  const std::optional<std::vector<int>> separators = ConsistentSeparators(iFrame);
  if (!separators) return std::nullopt;
  std::array<QEXUnicodeString, kBoxes> texts;
  std::size_t compartment = 0;
  const int count = iFrame.Size(attr::Datums);
  for (int position = 1; position <= count; ++position) {
    QEXISpecObject_var item;
    iFrame.Read(attr::Datums, item, position);
    QEXUnicodeString label = Label(item);
    // The last datum has no separator after it, so the list is not read there and 0 stands for
    // none. Positions count from 1, the vector from 0.
    const int separator = position < count ? (*separators)[static_cast<std::size_t>(position) - 1] : 0;
    if (separator == static_cast<int>(QEXTPSFrameSeparator::Common)) label += L"-";
    // Labels beyond the third compartment are not shown.
    if (compartment < kBoxes) texts[compartment] += label;
    // The step comes after the label is added, because the datum before the separator still
    // belongs to the current compartment.
    if (separator == static_cast<int>(QEXTPSFrameSeparator::NextCompartment)) ++compartment;
  }
  return texts;
}

// Needs no extension object, so the hook can use it for a frame that another class implements.
bool QEXTPSReferenceFrameImpl::ShowsItsLabels(QEXBaseUnknown* iFrame) {
  const QEXAttributes attributes(iFrame);
  const std::optional<std::array<QEXUnicodeString, kBoxes>> texts = LabelTexts(attributes);
  if (!texts) return true;  // nothing to rewrite
  for (std::size_t box = 0; box < kBoxes; ++box) {
    QEXISpecObject_var item;
    attributes.Read(kBoxTexts[box], item);
    const QEX_var<QEXICkeParm> parameter(item.Get());
    QEXUnicodeString shown;
    // A compartment whose text cannot be read is passed over; only a text that was read and
    // differs makes the answer false.
    if (parameter && SUCCEEDED(parameter->GetValueText(shown)) && shown != (*texts)[box]) return false;
  }
  return true;
}

// Visits what the shown labels depend on, in a fixed order: each datum followed by its label, then
// the compartment texts. StillShowsItsLabels matches stamps by place, so a change of order or of
// what is skipped must hold for all of its visits. Two labelled datums and three texts make seven
// visits.
template <class Visit>
void QEXTPSReferenceFrameImpl::VisitLabelSources(Visit&& iVisit) const {
  const QEXAttributes attributes = Attributes();
  for (int position = 1; position <= attributes.Size(attr::Datums); ++position) {
    QEXISpecObject_var datum;
    attributes.Read(attr::Datums, datum, position);
    if (!datum) continue;
    QEXISpecObject_var label;
    QEXAttributes(datum.Get()).Read(attr::DatumLabel, label);
    // The datum and its label are visited apart, so a change of either one's stamp is noticed.
    iVisit(*datum);
    if (label) iVisit(*label);
  }
  for (const Attribute<QEXISpecObject_var>& box : kBoxTexts) {
    QEXISpecObject_var text;
    attributes.Read(box, text);
    if (text) iVisit(*text);
  }
}

// Answers from the kept stamps when the frame and all its sources are as they were at the last
// good comparison, and compares the texts otherwise. Element 0 is the frame's stamp and the
// sources follow in visiting order: seven sources make eight stamps.
bool QEXTPSReferenceFrameImpl::StillShowsItsLabels() {
  const QEXISpecObject_var frame(&Object());
  // Without change stamps to read, the texts are compared on every call.
  if (!frame) return ShowsItsLabels(&Object());
  // The frame's own stamp is tested first, so a changed frame costs no visit of its sources.
  if (!_shownStamps.empty() && frame->GetChangeStamp() == _shownStamps[0]) {
    std::size_t at = 1;
    bool unchanged = true;
    VisitLabelSources([&](QEXISpecObject& iSource) {
      // The bound is tested before the element is read, as there may be more sources now than
      // stamps. Counting goes on after a difference, for the test of the total.
      unchanged = unchanged && at < _shownStamps.size() && iSource.GetChangeStamp() == _shownStamps[at];
      ++at;
    });
    // The total must agree too: with eight stamps kept and one source gone, the visits could all
    // match and yet end at 7.
    if (unchanged && at == _shownStamps.size()) return true;
  }
  // The stamps are cleared before the comparison, so a mismatch is not remembered and the next
  // call compares again.
  _shownStamps.clear();
  if (!ShowsItsLabels(&Object())) return false;
  std::size_t sources = 0;
  // One visit counts the sources and a second fills the stamps, so the vector is sized once.
  VisitLabelSources([&](QEXISpecObject&) { ++sources; });
  // Kept for as long as the frame lives: no room beyond its stamps.
  _shownStamps.resize(sources + 1);
  _shownStamps[0] = frame->GetChangeStamp();
  std::size_t at = 1;
  VisitLabelSources([&](QEXISpecObject& iSource) { _shownStamps[at++] = iSource.GetChangeStamp(); });
  return true;
}

void QEXTPSReferenceFrameImpl::ReleaseCaches() {
  // Losing the stamps costs one full comparison at the next call; the answer does not depend on
  // them.
  _shownStamps.clear();
}

std::optional<std::vector<int>> QEXTPSReferenceFrameImpl::ConsistentSeparators() const {
  return ConsistentSeparators(Attributes());
}

std::optional<std::vector<int>> QEXTPSReferenceFrameImpl::ConsistentSeparators(
    const QEXAttributes& attributes) {
  // No value means that the frame cannot be read as compartments. An empty vector is a valid
  // answer, given for a frame with one datum or none.
  if (!attributes.Declares(attr::Datums)) return std::nullopt;
  // Separators stand between datums, so three datums need exactly two. The maximum keeps an empty
  // frame from asking for -1.
  const int count = attributes.Size(attr::Datums);
  const int separatorCount = attributes.Size(attr::CompRules);
  // A frame without datums is empty, not inconsistent.
  if (separatorCount != std::max(count - 1, 0)) return std::nullopt;
  std::vector<int> separators;
  for (int position = 1; position <= separatorCount; ++position) {
    int separator = 0;
    attributes.Read(attr::CompRules, separator, position);
    separators.push_back(separator);
  }
  return separators;
}

// ---- Datums

HRESULT QEXTPSReferenceFrameImpl::GetDatums(QEXITPSList** oDatums) {
  if (!oDatums || !IsBound()) return E_FAIL;
  *oDatums = nullptr;
  const QEXAttributes attributes = Attributes();
  // A frame that declares no datums succeeds with a null list, so a caller has to test the pointer
  // as well as the status.
  if (!attributes.Declares(attr::Datums)) return S_OK;
  *oDatums = QEXCreateQEXITPSList();
  for (int position = 1; position <= attributes.Size(attr::Datums); ++position) {
    QEXISpecObject_var item;
    attributes.Read(attr::Datums, item, position);
    // An empty item (a removed datum) keeps its place, so that the list's positions are the items';
    // an item of another kind has none.
    if (!item)
      (*oDatums)->InsertEmptyItem((*oDatums)->GetCount());
    else if (const QEXITPSComponent_var datum(item.Get()); datum)
      (*oDatums)->InsertItem((*oDatums)->GetCount(), datum.Get());
  }
  return S_OK;
}

HRESULT QEXTPSReferenceFrameImpl::GetBoxDatums(int iBox, QEXListValQEXBaseUnknown_var& oDatums) {
  if (!IsBound()) return E_FAIL;
  oDatums.RemoveAll();
  // Follows the same compartment rule as LabelTexts. For A and B joined as common and C in the
  // next compartment, compartment 2 starts after position 2 and receives C alone.
  const std::optional<std::vector<int>> separators = ConsistentSeparators();
  if (!separators) return E_FAIL;
  const QEXAttributes attributes = Attributes();
  const int count = attributes.Size(attr::Datums);
  int compartment = 1;
  for (int position = 1; position <= count && compartment <= iBox; ++position) {
    if (compartment == iBox) {
      QEXISpecObject_var item;
      attributes.Read(attr::Datums, item, position);
      // A missing datum ends the collection; those found before it in the compartment are kept.
      if (!item) break;
      oDatums.Append(QEXBaseUnknown_var(item.Get()));
    }
    if (position < count && (*separators)[static_cast<std::size_t>(position) - 1] ==
                                static_cast<int>(QEXTPSFrameSeparator::NextCompartment))
      ++compartment;
  }
  // An empty compartment and a number outside the frame's compartments both answer E_FAIL.
  return oDatums.IsEmpty() ? E_FAIL : S_OK;
}

// Gives the modifiers that apply to one compartment as two parallel lists, the kinds and the
// frame's handles for them. Which kinds are offered depends on the standard; the material
// condition is offered under both.
HRESULT QEXTPSReferenceFrameImpl::GetBoxModifiers(int iBox, int* oCount, const QEXIID*** oKinds,
                                                  QEXListValQEXBaseUnknown_var& oModifiers) {
  if (!oCount || !oKinds) return E_INVALIDARG;
  oModifiers.RemoveAll();
  if (!IsBound()) return E_FAIL;
  QEXListValQEXBaseUnknown_var boxDatums;
  // A compartment without datums is no error here; it only rules out the modifiers that need one.
  const bool hasDatums = SUCCEEDED(GetBoxDatums(iBox, boxDatums));
  std::vector<const QEXIID*> kinds;
  const auto offer = [&](const QEXIID& iKind, bool iApplies) {
    QEXBaseUnknown_var modifier;
    // A kind that does not apply, or that the frame does not answer for, is left out silently.
    // Kind and handle are added together, so equal places in the two lists belong together.
    if (!iApplies || FAILED(Object().Query(iKind, modifier.OutVoid())) || !modifier) return;
    kinds.push_back(&iKind);
    oModifiers.Append(modifier);
  };
  // The count is read once the call that writes it has run, whatever order the arguments are taken in.
  const auto counted = [](HRESULT iResult, const int& iCount) { return SUCCEEDED(iResult) && iCount >= 1; };
  if (QEXTPSConditionIsInternationalStandardApplied(&Object(), IID_QEXITPSReferenceFrame)) {
    const QEX_var<QEXITPSSituationFeatures> situations(&Object());
    int situationCount = 0;
    offer(IID_QEXITPSSituationFeatures,
          situations &&
              counted(situations->GetSituationFeatureCount(0, iBox, &situationCount), situationCount));
    offer(IID_QEXITPSOrientationCstOnly, hasDatums);
    const QEX_var<QEXITPSVariableDistance> distance(&Object());
    int groupCount = 0;
    offer(IID_QEXITPSVariableDistance,
          distance && counted(distance->GetGroupCount(iBox, &groupCount), groupCount));
  } else {
    offer(IID_QEXITPSDatumBSCModifier, hasDatums);
    offer(IID_QEXITPSDatumTranslationModifier, hasDatums);
  }
  const QEX_var<QEXITPSMaterialCondition> condition(&Object());
  int datumCount = 0;
  offer(IID_QEXITPSMaterialCondition,
        condition && counted(condition->GetDatumCount(iBox, &datumCount), datumCount));

  // At least one element is requested, because an allocation of zero elements may return null and
  // would pass for a lack of memory. The array comes from calloc, so it is to be released with
  // free.
  auto* array =
      static_cast<const QEXIID**>(std::calloc(std::max<std::size_t>(kinds.size(), 1), sizeof(const QEXIID*)));
  if (!array) return E_OUTOFMEMORY;
  std::copy(kinds.begin(), kinds.end(), array);
  *oCount = static_cast<int>(kinds.size());
  *oKinds = array;
  // Both lists must have the same length, or a caller could not pair a kind with its modifier.
  return static_cast<int>(kinds.size()) == oModifiers.Size() ? S_OK : E_FAIL;
}

// ---- Axis system

HRESULT QEXTPSReferenceFrameImpl::SetAxisSystem(const QEX_var<QEXITTRS>& iAxisSystem) {
  return WriteAxisSystem(iAxisSystem);
}

HRESULT QEXTPSReferenceFrameImpl::SetAxisSystem(QEX_var<QEXITTRS> iAxisSystem) {
  return WriteAxisSystem(iAxisSystem);
}

// Serves both SetAxisSystem overloads. A handle that is set replaces the link; a null one removes
// it, which fails if no axis system is linked.
HRESULT QEXTPSReferenceFrameImpl::WriteAxisSystem(const QEX_var<QEXITTRS>& iAxisSystem) {
  QEXAttributes attributes = Attributes();
  if (!attributes.Declares(attr::AxisSystem)) return E_FAIL;
  QEX_var<QEXTPSComponent26> usage;
  QEXInstantiate(QEXTPSComponentNumber::TTRSContext, usage.Out());  // the record of links is advisory
  if (iAxisSystem) {
    const HRESULT written = attributes.Write(attr::AxisSystem, QEXISpecObject_var(iAxisSystem.Get()));
    if (usage) usage->TTRSLinked(iAxisSystem.Get());
    return written;
  }
  QEXISpecObject_var held;
  attributes.Read(attr::AxisSystem, held);
  // The linked TTRS is kept in a handle before the attribute is unset, because the two calls that
  // follow still need it.
  const QEX_var<QEXITTRS> linked(held.Get());
  if (!linked) return E_FAIL;
  attributes.Unset(attr::AxisSystem);
  if (usage) usage->TTRSUnlinked(linked.Get());
  // Releasing the TTRS is best effort: once the link is gone the removal counts as done, even when
  // the services cannot be made.
  if (QEX_var<QEXTPSComponent17> services;
      SUCCEEDED(QEXInstantiate(QEXTPSComponentNumber::TTRSServices, services.Out())))
    services->ReleaseTTRS(linked.Get());
  return S_OK;
}

HRESULT QEXTPSReferenceFrameImpl::GetAxisSystem(QEX_var<QEXITTRS>& oAxisSystem) {
  const QEXAttributes attributes = Attributes();
  if (!attributes.Holds(attr::AxisSystem)) return E_FAIL;
  QEXISpecObject_var held;
  attributes.Read(attr::AxisSystem, held);
  QEX_var<QEXITTRS> axisSystem(held.Get());
  if (!axisSystem) return E_FAIL;
  // The output is replaced only at this point, so a failed call leaves the caller's handle as it
  // was.
  oAxisSystem = std::move(axisSystem);
  return S_OK;
}

HRESULT QEXTPSReferenceFrameImpl::AppendAxisSystem(QEXITTRSList* ioList) {
  if (!ioList) return E_INVALIDARG;
  QEX_var<QEXITTRS> axisSystem;
  if (FAILED(GetAxisSystem(axisSystem))) return E_FAIL;
  // The list counts from 0, so its count is the place after its last item.
  return ioList->InsertItem(ioList->GetCount(), axisSystem.Get());
}

// ---- Degrees of freedom

HRESULT QEXTPSReferenceFrameImpl::SetDegreesOfFreedom(int iIndex, int iValue) {
  // The change goes through the expert in a fixed order: load the frame, check that it is
  // editable, turn the value into one of the expert's entries, set that entry and apply. A failure
  // before the last step leaves the frame unwritten.
  const QEX_var<QEXIKEBDRFExpert> expert = BoundExpert(QEX_var<QEXITPS>(&Object()).Get());
  if (!expert || FAILED(expert->Load())) return E_FAIL;
  int state = kEditable;
  QEXUnicodeString name;
  QEXUnicodeString reason;
  // The name and the reason are outputs that the call requires; the decision rests on the state
  // alone.
  if (FAILED(expert->GetState(state, name, reason)) || state != kEditable) return E_FAIL;
  int entry = kRefused;
  // A successful call can still refuse the value, so the entry is tested as well as the status.
  if (FAILED(expert->GetDegreesOfFreedomEntry(iIndex, iValue, entry)) || entry == kRefused) return E_FAIL;
  const HRESULT set = expert->SetDegreesOfFreedomEntry(iIndex, entry);
  if (FAILED(set)) return set;
  // Nothing is written before the expert applies its changes: its failure is the caller's to know.
  return expert->Apply();
}

// Reads the stored attribute directly, without the expert that SetDegreesOfFreedom goes through.
// Indexes run from 1 to the number of stored values.
HRESULT QEXTPSReferenceFrameImpl::GetDegreesOfFreedom(int iIndex, int* oValue) {
  if (!oValue) return E_FAIL;
  const QEXAttributes attributes = Attributes();
  if (!attributes.Declares(attr::DegreesOfFreedom) || iIndex < 1 ||
      attributes.Size(attr::DegreesOfFreedom) < iIndex)
    return E_FAIL;
  return attributes.Read(attr::DegreesOfFreedom, *oValue, iIndex);
}

// ---- Type

void QEXTPSReferenceFrameImpl::GetTypeIID(const QEXIID** oIID) {
  if (oIID && IsBound()) *oIID = &IID_QEXITPSReferenceFrame;
}

void QEXTPSReferenceFrameImpl::GetBaseTypeIID(const QEXIID** oIID) {
  // As with GetTypeIID, an unbound frame leaves the output untouched, and no status tells the
  // caller so.
  if (oIID && IsBound()) *oIID = &IID_QEXITPSDatum;
}

QEXTPSReferenceFrameImpl::StandardLevel QEXTPSReferenceFrameImpl::ReadStandard() const {
  StandardLevel standard;
  QEX_var<QEXKEBBaseComponent0> query;
  // Without the query component the answer is the default StandardLevel, and callers go on with it
  // as with a standard that was read.
  if (FAILED(QEXInstantiate(QEXKEBBaseComponentNumber::StandardQuery, query.Out()))) return standard;
  bool newerModifiers = false;
  query->GetStandardInfo(&Object(), &newerModifiers, &standard.ISO, &standard.Level);
  return standard;
}

// ---- Hooks of the type

void QEXTPSReferenceFrameEarlyEmulator::AfterNotifyImpact(QEXISpecObject* iFeature) {
  if (!iFeature) return;
  const QEXITPSReferenceFrame_var frame(iFeature);
  // The stamps belong to this class's own extension. A frame answered by another implementation is
  // compared in full each time.
  auto* own = dynamic_cast<QEXTPSReferenceFrameImpl*>(frame.Get());
  const bool shows = own ? own->StillShowsItsLabels() : QEXTPSReferenceFrameImpl::ShowsItsLabels(iFeature);
  // The hook only marks the frame for an update: it writes no text itself, and it does not set a
  // frame back to up to date when the labels match.
  if (!shows) iFeature->SetUpToDateState(false);
}
