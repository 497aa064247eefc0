/*
 * Reads and writes a note through the attributes of its feature, with its hyperlinks forwarded to
 * hyperlink_texts. Two texts are plain attributes, while the parameter text is the value of a
 * parameter object that an attribute holds. What the note shows is a representation type and a
 * link to a ditto: SetDitto moves the ditto under the drafting view before it stores the link, and
 * going back to texts drops the link. The enhanced settings all pass through EnhancedDisplay,
 * which adds their bloc on first use, for a read as well as for a write.
 */
#include "kinds/QEXTPSNoaImpl.h"

#include "drafting/QEXI2DDetail.h"
#include "drafting/QEXIDftAnnotation.h"
#include "drafting/QEXIDftDitto.h"
#include "drafting/QEXIDftView.h"
#include "drafting/QEXIDrwTextProperties.h"
#include "features/QEXIEarlySpec.h"
#include "features/QEXISpecAttrAccess.h"
#include "kinds/QEXTPSHyperlinkTexts.h"
#include "knowledge/QEXICkeParm.h"
#include "runtime/QEXError.h"
#include "support/QEXTPSAttributeNames.h"
#include "tolerancing/QEXIKEBDrawable.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSFactoryServices.h"
#include "tolerancing/QEXITPSSet.h"

namespace {
// What a note shows.
enum class NoaRepresentation : int { Texts = 1, Ditto = 2 };

constexpr const char* kEnhancedBlocType = "QEXTPSNoaEnhancedData";
constexpr const char* kEnhancedBloc = "NoaEnhancedBloc";
constexpr int kEnhancedBlocDeclaration[] = {1, 0, 1};

// The text property of the drafting text that a note shown as a ditto resets.
constexpr int kDittoAnchorPoint = 0;

// The aggregation of a drafting view that takes a ditto.
constexpr Attribute<QEXISpecObject_var> kAggregated{"_FtrList"};

// A new wide string for the caller; E_FAIL when none could be made.
HRESULT HandOut(const QEXUnicodeString& iText, wchar_t** oText) {
  wchar_t* copy = iText.NewWideCopy();
  if (!copy) return E_FAIL;
  *oText = copy;
  return S_OK;
}
}  // namespace

HRESULT QEXTPSNoaImpl::SetText1(const wchar_t* iText) {
  QEXAttributes attributes = Attributes();
  if (!iText || !attributes.Declares(attr::NoaType)) return E_FAIL;
  return attributes.Write(attr::NoaType, QEXUnicodeString(iText));
}

HRESULT QEXTPSNoaImpl::GetText1(wchar_t** oText) {
  // Reading asks that the object be of the early-spec kind, where SetText1 asks that the attribute
  // be declared.
  if (!oText || !IsBound() || !Object().IsAKindOf("QEXEarlySpecAttr")) return E_FAIL;
  QEXUnicodeString text;
  QEX_TRY(Attributes().Read(attr::NoaType, text));
  return HandOut(text, oText);
}

HRESULT QEXTPSNoaImpl::SetParameterText(const wchar_t* iText) {
  if (!iText || !IsBound()) return E_FAIL;
  QEXISpecObject_var owned;
  QEX_TRY(Attributes().Read(attr::RepresentationText, owned));
  // The attribute holds the parameter object and not its text. A null handle here covers both an
  // empty attribute and an object that is no parameter.
  const QEXICkeParm_var parameter(owned.Get());
  if (!parameter) return E_FAIL;
  // The text goes into the parameter, so the note's link to it is unchanged.
  return parameter->SetValueText(QEXUnicodeString(iText));
}

HRESULT QEXTPSNoaImpl::GetParameterText(wchar_t** oText) {
  if (!oText || !IsBound()) return E_FAIL;
  QEXISpecObject_var owned;
  QEX_TRY(Attributes().Read(attr::RepresentationText, owned));
  const QEXICkeParm_var parameter(owned.Get());
  if (!parameter) return E_FAIL;
  QEXUnicodeString text;
  QEX_TRY(parameter->GetValueText(text));
  return HandOut(text, oText);
}

HRESULT QEXTPSNoaImpl::SetText2(const wchar_t* iText) {
  QEXAttributes attributes = Attributes();
  if (!iText || !attributes.Declares(attr::FlagText)) return E_FAIL;
  return attributes.Write(attr::FlagText, QEXUnicodeString(iText));
}

HRESULT QEXTPSNoaImpl::GetText2(wchar_t** oText) {
  if (!oText || !IsBound()) return E_FAIL;
  QEXUnicodeString text;
  QEX_TRY(Attributes().Read(attr::FlagText, text));
  return HandOut(text, oText);
}

HRESULT QEXTPSNoaImpl::GetHyperlinkCount(int* oCount) {
  return hyperlink_texts::Count(Object(), oCount, QEX_HERE);
}

HRESULT QEXTPSNoaImpl::GetHyperlink(int iIndex, wchar_t** oText) {
  return hyperlink_texts::Text(Object(), iIndex, oText, QEX_HERE);
}

HRESULT QEXTPSNoaImpl::AddHyperlink(const wchar_t* iText) {
  return hyperlink_texts::Add(Object(), iText, QEX_HERE);
}

// The declared mode attribute stands for the presence of the bloc. The defaults are written only
// when the bloc has just been added, so a later call does not overwrite what a setter stored.
QEXAttributes QEXTPSNoaImpl::EnhancedDisplay() const {
  QEXAttributes attributes = Attributes();
  if (attributes.Declares(attr::NoaEnhancedMode)) return attributes;
  const QEX_var<QEXIEarlySpec> blocs(&Target());
  if (!blocs || FAILED(blocs->AddBloc(kEnhancedBlocType, kEnhancedBloc, kEnhancedBlocDeclaration[0],
                                      kEnhancedBlocDeclaration[1], kEnhancedBlocDeclaration[2])))
    return QEXAttributes(nullptr);
  // Placed with its geometry, not in the enhanced mode.
  if (FAILED(attributes.Write(attr::NoaAssocInPosAndOrient, true)) ||
      FAILED(attributes.Write(attr::NoaEnhancedMode, false)))
    return QEXAttributes(nullptr);
  return attributes;
}

HRESULT QEXTPSNoaImpl::SetEnhancedFlag(bool iFlag) {
  QEXAttributes display = EnhancedDisplay();
  if (!display.IsBound()) return E_FAIL;
  return display.Write(attr::NoaAssocInPosAndOrient, iFlag);
}

HRESULT QEXTPSNoaImpl::GetEnhancedFlag(bool* oFlag) {
  if (!oFlag) return E_FAIL;
  // This read can change the note: without the bloc, it is added here and the answer is its
  // default, true.
  const QEXAttributes display = EnhancedDisplay();
  if (!display.IsBound()) return E_FAIL;
  return display.Read(attr::NoaAssocInPosAndOrient, *oFlag);
}

HRESULT QEXTPSNoaImpl::SetEnhancedMode(bool iMode) {
  QEXAttributes display = EnhancedDisplay();
  if (!display.IsBound()) return E_FAIL;
  return display.Write(attr::NoaEnhancedMode, iMode);
}

HRESULT QEXTPSNoaImpl::GetEnhancedMode(bool* oMode) {
  if (!oMode) return E_FAIL;
  // As in GetEnhancedFlag, a missing bloc is added by the read; the mode then answers false.
  const QEXAttributes display = EnhancedDisplay();
  if (!display.IsBound()) return E_FAIL;
  return display.Read(attr::NoaEnhancedMode, *oMode);
}

HRESULT QEXTPSNoaImpl::SetRepresentationType(int iType) {
  // Any integer converts to the enumeration, so the value is checked after the cast: 1 and 2 pass,
  // while 0 or 3 is refused before the drafting text is touched.
  const auto type = static_cast<NoaRepresentation>(iType);
  if ((type != NoaRepresentation::Texts && type != NoaRepresentation::Ditto) || !IsBound()) return E_FAIL;
  if (type == NoaRepresentation::Ditto) {
    // The drafting text now frames a ditto: its anchor goes back to its first point.
    const QEX_var<QEXIKEBDrawable> drawable(&Object());
    QEXIDftAnnotation_var drawn;
    // Resetting the anchor is best effort: a note without a drawable, an annotation or text
    // properties still changes its type.
    if (drawable && SUCCEEDED(drawable->GetAnnotation(drawn.Out())) && drawn)
      if (const QEXIDrwTextProperties_var properties(drawn.Get()); properties)
        properties->SetAnchorPoint(kDittoAnchorPoint);
  }
  QEXAttributes attributes = Attributes();
  if (!attributes.Declares(attr::RepresentationType)) return E_FAIL;
  QEX_TRY(attributes.Write(attr::RepresentationType, iType));
  // The link is dropped after the new type is written, so a failed write keeps the ditto. A change
  // to the ditto type leaves the link alone, and SetDitto has to supply it.
  if (type == NoaRepresentation::Texts) attributes.Unset(attr::RepresentationDitto);
  return S_OK;
}

HRESULT QEXTPSNoaImpl::GetRepresentationType(int* oType) {
  if (!oType || !IsBound()) return E_FAIL;
  return Attributes().Read(attr::RepresentationType, *oType);
}

// The view is reached from the note through its set and the set's factory services. A missing step
// ends the method silently, because SetDitto stores the link whether or not the ditto could be
// moved.
void QEXTPSNoaImpl::PlaceUnderDraftingView(QEXBaseUnknown& iDitto) const {
  const QEX_var<QEXITPS> annotation(&Object());
  QEX_var<QEXITPSSet> set;
  if (!annotation || FAILED(annotation->GetSet(set.Out())) || !set) return;
  const QEXITPSFactoryServices_var services(set.Get());
  QEX_var<QEXIDftView> view;
  if (!services || FAILED(services->GetDraftingView(view.Out())) || !view) return;
  const QEXISpecObject_var ditto(&iDitto);
  if (!ditto) return;
  // GetFather's reference is adopted, so it is released on every way out of the method.
  const auto father = QEXISpecObject_var::Adopt(ditto->GetFather());
  // A ditto that lies nowhere is left there: only one under another father is moved.
  if (!father || father->IsEqual(view.Get())) return;
  // A drafting view that aggregates no features leaves the ditto where it was made.
  QEXAttributes aggregating(view.Get());
  if (!aggregating.Declares(kAggregated)) return;
  // The ditto leaves its former father's list before it enters the view's, so that the two do not
  // list it at once. A father without that list has nothing to remove. An error thrown on the way
  // ends the move but does not reach SetDitto, which goes on to store the link.
  try {
    // Out of the features its father aggregates, into the view's.
    if (const QEX_var<QEXISpecAttrAccess> former(father.Get()); former)
      if (const QEXISpecAttrKey* key = former->GetAttrKey(kAggregated.Name()); key)
        former->RemoveListValue(key, ditto.Get());
    aggregating.Write(kAggregated, ditto);
  } catch (const QEXError&) {
  }
}

HRESULT QEXTPSNoaImpl::SetDitto(QEXBaseUnknown* iDitto) {
  if (!iDitto) return E_FAIL;
  PlaceUnderDraftingView(*iDitto);
  QEXAttributes attributes = Attributes();
  if (!attributes.Declares(attr::RepresentationDitto)) return E_FAIL;
  // An object that is no specification object passes the placement untouched and is refused here.
  const QEXISpecObject_var ditto(iDitto);
  if (!ditto) return E_FAIL;
  return attributes.Write(attr::RepresentationDitto, ditto);
}

// Both GetDitto overloads come here and differ only in the interface they ask for. A note without
// a ditto answers E_FAIL; a ditto that lacks the interface gives the status of its own query.
HRESULT QEXTPSNoaImpl::Ditto(const QEXIID& iIID, void** oDitto) const {
  if (!oDitto || !IsBound()) return E_FAIL;
  QEXISpecObject_var ditto;
  QEX_TRY(Attributes().Read(attr::RepresentationDitto, ditto));
  if (!ditto) return E_FAIL;
  return ditto->QueryInterface(iIID, oDitto);
}

HRESULT QEXTPSNoaImpl::GetDitto(QEXIDftDitto** oDitto) {
  return Ditto(IID_QEXIDftDitto, reinterpret_cast<void**>(oDitto));
}

HRESULT QEXTPSNoaImpl::GetDitto(QEXI2DDitto** oDitto) {
  return Ditto(IID_QEXI2DDitto, reinterpret_cast<void**>(oDitto));
}

void QEXTPSNoaImpl::GetTypeIID(const QEXIID** oIID) {
  // The method returns no status: an unbound note leaves *oIID as it was, so a caller has to set
  // it beforehand to notice.
  if (oIID && IsBound()) *oIID = &IID_QEXITPSNoa;
}

void QEXTPSNoaImpl::GetBaseTypeIID(const QEXIID** oIID) {
  if (oIID && IsBound()) *oIID = &IID_QEXITPSNonSemantic;
}
