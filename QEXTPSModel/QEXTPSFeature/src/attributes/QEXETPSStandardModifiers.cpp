/*
 * Stores tolerancing modifiers in the attributes of a dimension or tolerance and repeats them in
 * its drafting text. The setters that change the drawing first ask whether the annotation's
 * standard offers the modifier, then write the attribute, then update the drawing, so a drawing
 * step that fails reports its error after the value is stored. The getters take the value from the
 * attributes, not from the text. Individual element control has two entries: the plain one checks
 * the standard alone, while the guard asks it for applicability, checks the class of the
 * toleranced feature and then forwards to it.
 */
#include "attributes/QEXETPSStandardModifiers.h"

#include <algorithm>

#include "documents/QEXIBRepAccess.h"
#include "documents/QEXIMfBRep.h"
#include "drafting/QEXIDftAnnDataFromStd.h"
#include "drafting/QEXIDftGDT.h"
#include "drafting/QEXIDrwAnnotation.h"
#include "messages/QEXMsgCatalog.h"
#include "support/QEXFirstTTRS.h"
#include "support/QEXHeldAs.h"
#include "support/QEXTPSAttributeNames.h"
#include "support/QEXTPSRedraw.h"
#include "support/QEXTPSStandard.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSAssociatedRefFrame.h"
#include "tolerancing/QEXIUnknownList.h"
#include "tolerancing/QEXTPSComponent17.h"
#include "tolerancing/QEXTPSDimensionSymbols.h"
#include "tolerancing/QEXTPSMarkers.h"
#include "tolerancing/QEXTTRSElementLevel.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXIRGE.h"
#include "ttrs/QEXITTRSAdvanced.h"

namespace {
// The dimension kinds that take no independency: chamfers and oriented dimensions.
constexpr int kWithoutIndependency[] = {4, 5, 6};

// The symbol tag of statistical tolerancing, and the frame's box that shows it after the value and its
// other modifiers, before the unit of a tolerance per unit basis ("0.1<ST>/20X20").
constexpr const char* kStatisticalTag = "<ST>";
constexpr wchar_t kPerUnit = L'/';
constexpr int kValueRow = 1;
constexpr int kValueBox = 0;

// The standard of an annotation; none for an object that is no annotation.
QEXTPSStandard StandardOfAnnotation(QEXBaseUnknown& iObject) {
  return QEX_var<QEXITPS>(&iObject) ? QEXTPSStandardOf(iObject) : QEXTPSStandard();
}

// The characters of a symbol tag under the standard of the frame's drafting container.
HRESULT Translated(QEXIDftGDT& iFrame, const QEXUnicodeString& iTag, QEXUnicodeString& oText) {
  // The tag's characters depend on the standard, so they are asked for through a chain: the frame
  // as an annotation, its standard data, then that data's tag translator. A missing link gives
  // E_FAIL.
  const QEXIDrwAnnotation_var element(&iFrame);
  QEXBaseUnknown_var data;
  if (!element || FAILED(element->GetStandardData(data.Out())) || !data) return E_FAIL;
  const QEXIDftAnnDataFromStd_var standard(data.Get());
  QEXUnicodeString scratch;
  return standard ? standard->TranslateTag(iTag, scratch, oText) : E_FAIL;
}
}  // namespace

HRESULT QEXETPSIndependency::IsApplicable(bool& oApplicable) const {
  oApplicable = false;
  if (!QEX_var<QEXITPS>(&Object())) return E_FAIL;
  const QEXTPSStandard standard = QEXTPSStandardOf(Object());
  if (!standard.NewerModifiers || standard.ISO) return E_FAIL;
  int type = 0;
  // A dimension type that cannot be read is answered like an excluded kind, with S_FALSE and the
  // flag left false.
  if (FAILED(Attributes().Read(attr::DimensionType, type)) ||
      std::ranges::find(kWithoutIndependency, type) != std::end(kWithoutIndependency))
    return S_FALSE;
  oApplicable = true;
  return S_OK;
}

HRESULT QEXETPSIndependency::GetIndependency(bool* oIndependent) {
  if (!oIndependent || !IsBound()) return E_FAIL;
  // A kind without independency still reads the negation of its envelope condition.
  bool applicable = false;
  // S_FALSE counts as success here, so a chamfer gets past this test and only a standard without
  // the modifier, or an object that is no annotation, stops the read. The flag itself is
  // deliberately not consulted.
  if (FAILED(IsApplicable(applicable))) return E_FAIL;
  *oIndependent = false;
  bool envelope = false;
  if (FAILED(Attributes().Read(attr::EnvelopCondition, envelope))) return E_FAIL;
  *oIndependent = !envelope;
  return S_OK;
}

HRESULT QEXETPSIndependency::SetIndependency(bool iIndependent) {
  bool applicable = false;
  QEXAttributes attributes = Attributes();
  // The flag has to be tested besides the result: for an excluded kind IsApplicable returns
  // S_FALSE, which FAILED lets through.
  if (FAILED(IsApplicable(applicable)) || !applicable || !attributes.Declares(attr::EnvelopCondition))
    return E_FAIL;
  attributes.Write(attr::EnvelopCondition, !iIndependent);
  if (!QEX_var<QEXITPSDimension>(&Object())) return E_NOINTERFACE;
  // Nothing reads this local; it is there for what creating and destroying it does to the
  // dimension's symbols. It has to come after the write to show the new value.
  QEXTPSDimensionSymbols symbols(Object());
  return S_OK;
}

HRESULT QEXETPSStatisticalTolerancing::IsApplicable(bool* oApplicable) {
  if (!oApplicable) return E_FAIL;
  *oApplicable = false;
  if (!StandardOfAnnotation(Object()).NewerModifiers) return E_FAIL;
  *oApplicable = true;
  return S_OK;
}

HRESULT QEXETPSStatisticalTolerancing::GetStatisticalTolerancing(bool* oOn) {
  if (!oOn || !IsBound()) return E_FAIL;
  bool applicable = false;
  // The result can be dropped because the flag starts false and becomes true only on the path that
  // returns S_OK.
  IsApplicable(&applicable);
  if (!applicable) return E_FAIL;
  *oOn = false;
  return Attributes().Read(attr::StatisticalTolerancing, *oOn);
}

HRESULT QEXETPSStatisticalTolerancing::SetStatisticalTolerancing(bool iOn) {
  bool applicable = false;
  QEXAttributes attributes = Attributes();
  if (FAILED(IsApplicable(&applicable)) || !attributes.Declares(attr::StatisticalTolerancing)) return E_FAIL;
  if (const HRESULT written = attributes.Write(attr::StatisticalTolerancing, iOn); FAILED(written))
    return written;
  // Anything that is not a dimension shows the modifier as text in its frame; a dimension leaves
  // that to its symbols.
  if (!QEX_var<QEXITPSDimension>(&Object())) return ShowInFrame(iOn);
  QEXTPSDimensionSymbols symbols(Object());
  return S_OK;
}

HRESULT QEXETPSStatisticalTolerancing::ShowInFrame(bool iOn) {
  const QEXIDftGDT_var frame(&Object());
  QEXIDftTextRangeEditor_var box;
  QEXUnicodeString symbol;
  QEXUnicodeString text;
  if (!frame || FAILED(frame->GetBoxText(kValueRow, kValueBox, box.Out())) || !box ||
      FAILED(Translated(*frame, kStatisticalTag, symbol)) ||
      FAILED(box->GetString(text, static_cast<int>(QEXTextRangeMode::Whole))))
    return E_FAIL;
  std::wstring shown = text.Wide();
  const std::size_t found = shown.find(symbol.Wide());
  // The text itself tells whether the symbol is already shown, so setting the same state twice
  // neither doubles the symbol nor rewrites the box. Past this line, a false iOn means that found
  // is a valid position for the erase below.
  if (iOn == (found != std::wstring::npos)) return S_OK;
  if (iOn)
    shown.insert(std::min(shown.find(kPerUnit), shown.size()), symbol.Wide());
  else
    shown.erase(found, symbol.Wide().size());
  // The whole text is replaced by the edited copy. With the symbol S, "0.1/20X20" has its slash at
  // 3 and becomes "0.1S/20X20"; "0.1" has none, so find gives npos, min reduces it to the length 3
  // and the symbol goes at the end.
  return box->SetString(QEXUnicodeString(shown), static_cast<int>(QEXTextRangeMode::Whole));
}

namespace {
// The stored values of individual element control, and the interface's.
enum class ElementControl : int { None = 0, EachElement = 1, EachRadialElement = 2 };
constexpr int kStoredEachElement = -1;
constexpr int kStoredEachRadialElement = 1;

// The two codings overlap, so a value must not cross without conversion: the interface's 1 is
// stored as -1, and its 2 as 1. Any other value is stored as 0, no control.
int StoredControl(int iControl) {
  if (iControl == static_cast<int>(ElementControl::EachElement)) return kStoredEachElement;
  if (iControl == static_cast<int>(ElementControl::EachRadialElement)) return kStoredEachRadialElement;
  return 0;
}
int ControlOf(int iStored) {
  if (iStored == kStoredEachElement) return static_cast<int>(ElementControl::EachElement);
  if (iStored == kStoredEachRadialElement) return static_cast<int>(ElementControl::EachRadialElement);
  return static_cast<int>(ElementControl::None);
}

// The wording of a stored control, by the standard's family; none for no control.
const char* WordingKey(int iStored, bool iISO) {
  if (iStored == kStoredEachElement) return iISO ? "ISO_EachElement" : "ASME_EachElement";
  if (iStored == kStoredEachRadialElement) return iISO ? "ISO_EachRadialElement" : "ASME_EachRadialElement";
  return nullptr;
}
constexpr const char* kWordings = "QEXTPSTolFeatFrame";

// The orientation tolerances (type codes 0 to 8, 27, 28 and 31), which may take the control.
constexpr unsigned kOrientationTypes = 0x980001ff;
// The frame's text below it, in row 0.
constexpr int kAroundRow = 0;
constexpr int kBelowBox = 1;

bool IsOrientationType(int iType) {
  // The range test comes first because shifting a 32-bit value by a negative count or by 32 and
  // more is undefined. Type 27 shifts the mask down to binary 10011, whose last bit accepts it;
  // type 29 leaves 100 and is refused.
  return iType >= 0 && iType < 32 && (kOrientationTypes >> iType & 1u) != 0;
}

// Whether one of the TTRS's reference elements stands on a face.
bool StandsOnAFace(QEXITTRS& iTTRS) {
  QEXTPSComponent17_var services;
  if (FAILED(QEXInstantiate(QEXTPSComponentNumber::TTRSServices, services.Out())) || !services) return false;
  QEXIUnknownList* listed = nullptr;
  if (FAILED(services->GetElementaryTTRS(&iTTRS, static_cast<int>(QEXTTRSElementLevel::ReferenceElements),
                                         &listed, nullptr)) ||
      !listed)
    return false;
  // The smart pointer takes the list over at once, so that the return from inside the loop needs
  // no release of its own.
  const auto elements = QEX_var<QEXIUnknownList>::Adopt(listed);
  for (unsigned position = 0; position < elements->GetCount(); ++position) {
    // Declared inside the loop, so an item that cannot be fetched stays null and is skipped
    // instead of repeating the previous one.
    QEXBaseUnknown_var item;
    elements->GetItem(position, item.Out());
    // The element's B-rep element designates the cell it stands on.
    const QEX_var<QEXIRGE> element(item.Get());
    QEXBaseUnknown_var support;
    if (!element || FAILED(element->GetSupport(support)) || !support) continue;
    // The start value is anything but a face, so a support that answers neither interface below
    // does not count. Where it answers both, the second has the last word.
    QEXBRepKind kind = QEXBRepKind::Vertex;
    if (const QEXIBRepAccess_var access(support.Get()); access) access->GetBRepKind(kind);
    if (const QEXIMfBRep_var feature(support.Get()); feature) feature->GetBRepKind(kind);
    if (kind == QEXBRepKind::Face) return true;
  }
  return false;
}

// Whether the class of the toleranced feature takes the control: a plane any, a cylinder, a prism or
// a cone each radial element only.
bool TakesControl(QEXBaseUnknown& iTolerance, int iControl) {
  const QEX_var<QEXITTRS> first = QEXFirstTTRSOf(&iTolerance);
  QEXTTRSClass ttrsClass = QEXTTRSClass::Unset;
  if (!first || FAILED(first->GetClass(ttrsClass))) return false;
  const bool radial = iControl == static_cast<int>(ElementControl::EachRadialElement);
  switch (ttrsClass) {
    case QEXTTRSClass::Planar:
      return true;
    case QEXTTRSClass::Cylindrical:
    case QEXTTRSClass::Prismatic:
      return radial;
    case QEXTTRSClass::Revolution: {
      QEXTTRSSurfaceType kind = QEXTTRSSurfaceType::Preset;
      const QEX_var<QEXITTRSAdvanced> advanced(first);
      // The revolution class covers more than cones, so the surface type has to be asked for as
      // well; if it cannot be read, the control is refused.
      return radial && advanced && SUCCEEDED(advanced->GetKindCode(kind)) && kind == QEXTTRSSurfaceType::Cone;
    }
    default:
      return false;
  }
}
}  // namespace

HRESULT QEXETPSIndividualElementControl::SetIndividualElementControl(int iControl) {
  if (!StandardOfAnnotation(Object()).NewerModifiers) return E_FAIL;
  const int stored = StoredControl(iControl);
  QEXAttributes attributes = Attributes();
  // An annotation that does not declare the attribute still gets the wording below its frame.
  if (attributes.Declares(attr::CtrlIndElem)) attributes.Write(attr::CtrlIndElem, stored);
  if (!QEXIDftGDT_var(&Object())) return E_FAIL;
  const HRESULT shown = ShowInFrame(stored);
  // The redraw runs whether or not the wording could be written; the caller gets the result of the
  // writing.
  RedrawAnnotation(Object());
  return shown;
}

HRESULT QEXETPSIndividualElementControl::ShowInFrame(int iStored) {
  const QEXIDftGDT_var frame(&Object());
  if (!frame) return E_FAIL;
  const char* key = WordingKey(iStored, StandardOfAnnotation(Object()).ISO);
  // No control has no key and so an empty wording, which clears the text left by an earlier
  // control at the end of this method.
  const QEXUnicodeString wording =
      key ? QEXMsgCatalog::BuildMessage(kWordings, key, {}, QEXUnicodeString()) : QEXUnicodeString();
  QEXIDftTextRangeEditor_var below;
  // The result is not tested, as a frame without this box is an ordinary case; the null pointer
  // tells it.
  frame->GetBoxText(kAroundRow, kBelowBox, below.Out());
  // A frame without a text below gets one for a wording; without a wording there is nothing to empty.
  if (!below && wording.IsEmpty()) return S_OK;
  if (!below && FAILED(frame->AddLowerText(below.Out()))) return E_FAIL;
  return below ? below->SetText(wording.ConvertToWChar()) : E_FAIL;
}

HRESULT QEXETPSIndividualElementControl::GetIndividualElementControl(int* oControl) {
  if (!oControl) return E_FAIL;
  *oControl = 0;
  int stored = 0;
  // An attribute that is absent or unreadable reads as no control, and the call still succeeds.
  if (SUCCEEDED(Attributes().Read(attr::CtrlIndElem, stored))) *oControl = ControlOf(stored);
  return S_OK;
}

HRESULT QEXETPSIndividualElementControl::IsApplicable(bool* oApplicable) {
  // The answer is the result itself: 1 applicable, 0 not.
  if (!oApplicable) return 0;
  *oApplicable = false;
  int type = -1;
  if (!QEX_var<QEXITPSAssociatedRefFrame>(&Object()) ||
      FAILED(Attributes().Read(attr::ToleranceType, type)) || !IsOrientationType(type))
    return 0;
  const QEX_var<QEXITTRS> first = QEXFirstTTRSOf(&Object());
  *oApplicable = first && StandsOnAFace(*first);
  // As HRESULTs both values are successes, 0 being S_OK and 1 S_FALSE, so SUCCEEDED cannot tell
  // them apart. Callers should read the flag, as the guard does.
  return *oApplicable ? 1 : 0;
}

HRESULT QEXETPSIndividualElementControl::GetControlReferenceElement(QEX_var<QEXITTRS>& oElement) {
  oElement = QEX_var<QEXITTRS>();
  const QEXAttributes attributes = Attributes();
  if (!attributes.Declares(attr::CtrlRefElem)) return E_FAIL;
  oElement = HeldAs<QEXITTRS>(attributes, attr::CtrlRefElem);
  return oElement ? S_OK : E_FAIL;
}

HRESULT QEXETPSIndividualElementControl::SetControlReferenceElement(QEXBaseUnknown_var iElement) {
  QEXAttributes attributes = Attributes();
  if (!attributes.Declares(attr::CtrlRefElem)) return E_FAIL;
  const QEXISpecObject_var feature(iElement.Get());
  // A null element, or one that is no spec object, clears the stored reference.
  return feature ? attributes.Write(attr::CtrlRefElem, feature) : attributes.Unset(attr::CtrlRefElem);
}

HRESULT QEXETPSIndividualElementControlGuard::SetIndividualElementControl(int iControl) {
  // The unguarded extension is reached through its own interface on the same object, so the call
  // below of the same name does not come back here.
  const QEXIKEBIndividualElementControl_var control(&Object());
  bool applicable = false;
  if (!control) return E_FAIL;
  control->IsApplicable(&applicable);
  if (!applicable || !TakesControl(Object(), iControl)) return E_FAIL;
  const bool known = iControl == static_cast<int>(ElementControl::EachElement) ||
                     iControl == static_cast<int>(ElementControl::EachRadialElement);
  // Only a plane lets a value other than 1 and 2 get this far, and it is passed on as 0: a 7 set
  // on a plane removes the control.
  return control->SetIndividualElementControl(known ? iControl : static_cast<int>(ElementControl::None));
}

HRESULT QEXETPSIndividualElementControlGuard::GetIndividualElementControl(int* oControl) {
  const QEXIKEBIndividualElementControl_var control(&Object());
  if (!oControl || !control) return E_FAIL;
  return control->GetIndividualElementControl(oControl);
}
