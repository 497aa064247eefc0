/*
 * Finds and makes the text annotation that shows a view's name, for annotation views and
 * extraction views alike. The base class holds the common path: it takes the base view, goes to
 * its drafting view, and recognises the annotation by its link to the drafting text there.
 * Creation makes the annotation first, then the drafting text, then links the two, and deletes the
 * annotation when a later step fails. The derived classes supply the base view, the check before
 * creation and the way the drafting text is made. The condition function at the end decides which
 * objects get this service.
 */
#include "views/QEXETPSViewTextAccess.h"

#include "drafting/QEXDrwViewType.h"
#include "drafting/QEXIDftAnnotation.h"
#include "drafting/QEXIDrwAnnotationFactory.h"
#include "drafting/QEXIViewNameOwner.h"
#include "features/QEXIAlias.h"
#include "features/QEXISpecAttrAccess.h"
#include "messages/QEXMsgCatalog.h"
#include "support/ReportAssertionFailure.h"
#include "tolerancing/QEXIKEBConsumable.h"
#include "tolerancing/QEXIKEBDrawable.h"
#include "tolerancing/QEXIKEBMCXCreationManager.h"
#include "tolerancing/QEXIKEBServicesContainers.h"
#include "tolerancing/QEXIKEBSet.h"
#include "tolerancing/QEXITPSExtractionView.h"
#include "tolerancing/QEXITPSFactory.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXTPSBaseComponent45.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "views/QEXETPSViewNameOwner.h"
#include "views/QEXTPSViewDrafting.h"
#include "visu/QEXITPSVisuUpdate.h"

namespace {
constexpr const char* kNameCatalog = "QEXTPSSearchNls";
constexpr const char* kNameKey = "QEXTPSViewText";
// Every view text is the first of its name.
constexpr int kViewTextNumber = 1;

// The name of a view text: the catalog's word, "." and its number.
QEXUnicodeString ViewTextName() {
  // If the catalog gives "Text", the name becomes "Text.1".
  QEXUnicodeString name = QEXMsgCatalog::BuildMessage(kNameCatalog, kNameKey, {}, QEXUnicodeString());
  name.Append(QEXUnicodeString("."));
  name.Append(QEXUnicodeString::BuildFromNum(kViewTextNumber));
  return name;
}

// The first view an extraction view is drawn from; null without one.
QEX_var<QEXITPSView> FirstSourceView(QEXBaseUnknown* iExtractionView) {
  const QEX_var<QEXITPSExtractionView> extraction(iExtractionView);
  QEX_var<QEXITPSViewList> views;
  // The count is tested before the first item is asked for; this list counts from 0, unlike the
  // one in TextDrawnBy.
  if (!extraction || FAILED(extraction->GetViews(views.Out())) || !views || views->GetCount() == 0) return {};
  QEX_var<QEXITPSView> first;
  if (FAILED(views->GetItem(0, first.Out()))) return {};
  return first;
}

// The annotation that the drafting text draws, as a text; null when none does.
QEX_var<QEXITPSText> TextDrawnBy(const QEXBaseUnknown_var& iDraftingText) {
  const QEX_var<QEXISpecAttrAccess> access(iDraftingText.Get());
  if (!access) return {};
  // The link is followed backwards: the drafting text is asked which text annotations point at it,
  // the link that LinkText makes through SetAnnotation.
  const auto pointing = access->ListPointingObjects(IID_QEXITPSText);
  if (!pointing || pointing->Size() == 0) return {};
  // This list counts from 1, and if several annotations point at the drafting text, the first one
  // is taken.
  return QEX_var<QEXITPSText>((*pointing)[1].Get());
}

// Links the new text annotation to its new drafting text, and brings it to the set's registers and
// display; the drafting text goes again when the link fails.
HRESULT LinkText(QEXITPSText& iText, QEXBaseUnknown* iDraftingText, QEXITPSSet& iSet,
                 QEXIKEBServicesContainers& iServices) {
  const QEX_var<QEXIKEBDrawable> drawable(&iText);
  if (!drawable) return E_UNEXPECTED;
  const HRESULT linked = drawable->SetAnnotation(QEXIDftAnnotation_var(iDraftingText).Get());
  // Without the link no annotation would be found from this drafting text, so it is deleted here,
  // while the caller deletes the annotation.
  if (FAILED(linked)) {
    iServices.DeleteFeature(iDraftingText);
    return linked;
  }
  // From here on the link stands. Registering and displaying the text are extras: if an interface
  // or the manager is missing, the step is passed over and the result stays that of the link.
  if (const QEXIKEBSet_var set(&iSet); set) {
    QEX_var<QEXIKEBMCXCreationManager> manager;
    if (SUCCEEDED(set->GetMCXCreationManager(manager.OutVoid())) && manager)
      manager->AddCreatedFeature(QEXBaseUnknown_var(&iText).Get());
  }
  if (const QEXITPSVisuUpdate_var visu(&iText); visu) {
    visu->PrepareVisu(nullptr, 0);
    visu->RebuildVisu();
  }
  return linked;
}
}  // namespace

int QEXTPSViewTextAccessBase::GetViewText(QEXBaseUnknown_var& oText) {
  // Clearing the output first means that every early return below leaves it null.
  oText = nullptr;
  const QEX_var<QEXITPSView> view = BaseView();
  const QEXIDrwViewTextAccess_var drafting(DraftingViewOf(view.Get()).Get());
  if (!drafting) return 1;
  QEXBaseUnknown_var draftingText;
  if (drafting->GetViewText(draftingText) != 0 || !draftingText) return 1;
  oText = QEXBaseUnknown_var(TextDrawnBy(draftingText).Get());
  // A drafting text that no annotation draws counts as no view text, so CreateViewText goes on to
  // make one in that case.
  return oText ? 0 : 1;
}

HRESULT QEXTPSViewTextAccessBase::GetViewText(QEXITPSText** oText) {
  if (!oText) return E_UNEXPECTED;
  *oText = nullptr;
  QEXBaseUnknown_var found;
  if (GetViewText(found) != 0) return S_FALSE;
  *oText = QEX_var<QEXITPSText>(found.Get()).Detach();
  return *oText ? S_OK : S_FALSE;
}

HRESULT QEXTPSViewTextAccessBase::CreateViewText() {
  QEXBaseUnknown_var existing;
  // A second call ends here with S_FALSE, so a view that has its text gets no other.
  if (GetViewText(existing) == 0) return S_FALSE;
  // The derived class can refuse here, before anything has been made that would need deleting.
  if (const HRESULT creatable = CanCreate(); FAILED(creatable)) return creatable;
  const QEX_var<QEXITPSView> base = BaseView();
  QEX_var<QEXIKEBServicesContainers> services;
  QEX_var<QEXITPSSet> set;
  QEXIDftView_var drafting;
  // The drafting view is looked for first, so that a view without one is left no text.
  if (!base || FAILED(QEXInstantiate(QEXKEBComponentNumber::ServicesContainers, services.Out())) ||
      FAILED(base->GetSet(set.Out())) || !set || FAILED(base->GetDftView(drafting.Out())) || !drafting)
    return E_UNEXPECTED;
  const QEX_var<QEXITPSFactory> factory(set.Get());
  QEX_var<QEXITPSText> text;
  // The annotation exists once this succeeds, so no later step may return directly: each failure
  // has to reach the deletion at the end.
  if (!factory || FAILED(factory->CreateText(text.Out())) || !text) return E_UNEXPECTED;

  if (const QEXIAlias_var alias(text.Get()); alias) alias->SetAlias(ViewTextName());
  // This value stands when the drafting text cannot be made; otherwise the result of LinkText
  // replaces it.
  HRESULT result = E_UNEXPECTED;
  QEXBaseUnknown_var draftingText;
  if (SUCCEEDED(CreateDraftingText(drafting.Get(), draftingText)) && draftingText)
    result = LinkText(*text, draftingText.Get(), *set, *services);
  if (const QEX_var<QEXIKEBConsumable> consumable(text.Get()); consumable) consumable->SetConsumable(false);
  // Only the annotation is deleted here, because LinkText deals with the drafting text when the
  // link fails.
  if (FAILED(result)) services->DeleteFeature(QEXBaseUnknown_var(text.Get()).Get());
  return result;
}

QEX_var<QEXITPSView> QEXETPSViewTextAccess::BaseView() {
  return QEX_var<QEXITPSView>(&Object());
}

HRESULT QEXETPSViewTextAccess::CreateDraftingText(QEXBaseUnknown* iDraftingView, QEXBaseUnknown_var& oText) {
  const QEXIDrwViewTextAccess_var drafting(iDraftingView);
  if (!drafting || FAILED(drafting->CreateViewText())) return E_UNEXPECTED;
  // GetViewText answers 0 for found and is no HRESULT, so it is compared with 0 and not tested
  // with SUCCEEDED.
  return drafting->GetViewText(oText) == 0 ? S_OK : E_UNEXPECTED;
}

QEX_var<QEXITPSView> QEXETPSExtractionViewTextAccess::BaseView() {
  return FirstSourceView(&Object());
}

int QEXETPSExtractionViewTextAccess::TextKind() {
  const QEXIView_var view(&Object());
  // An object that is no drafting view takes the unknown type and so ends with the plain view
  // title, like each type that is neither section view nor section cut.
  const int type = view ? view->GetViewTypeCode() : static_cast<int>(QEXDrwViewType::Unknown);
  if (type == static_cast<int>(QEXDrwViewType::SectionView))
    return static_cast<int>(QEXDrwViewTitle::SectionView);
  if (type == static_cast<int>(QEXDrwViewType::SectionCut))
    return static_cast<int>(QEXDrwViewTitle::SectionCut);
  return static_cast<int>(QEXDrwViewTitle::View);
}

// Tests what CreateDraftingText and TextKind will need, so that a view without a name parameter or
// a known type fails before an annotation is made for it.
HRESULT QEXETPSExtractionViewTextAccess::CanCreate() {
  const QEXIViewNameOwner_var owner(&Object());
  if (!check::Handle(owner, QEX_HERE)) return E_UNEXPECTED;
  if (!check::Handle(owner->GetViewNameAsLiteral(), QEX_HERE)) return E_UNEXPECTED;
  const QEXIView_var view(&Object());
  if (!check::Handle(view, QEX_HERE)) return E_UNEXPECTED;
  // TextKind would give an unknown type the plain view title, so the type has to be refused here.
  if (!check::Condition(view->GetViewTypeCode() != static_cast<int>(QEXDrwViewType::Unknown), QEX_HERE))
    return E_UNEXPECTED;
  return S_OK;
}

HRESULT QEXETPSExtractionViewTextAccess::CreateDraftingText(QEXBaseUnknown* iDraftingView,
                                                            QEXBaseUnknown_var& oText) {
  const QEXIDrwAnnotationFactory_var factory(iDraftingView);
  const QEXIViewNameOwner_var owner(&Object());
  const QEXICkeParm_var literal = owner ? owner->GetViewNameAsLiteral() : QEXICkeParm_var();
  if (!factory || !literal) return E_UNEXPECTED;
  // The title kind follows this extraction view and the name's parameter is passed itself, not its
  // present value, although the text is made in the source view's drafting view.
  return factory->CreateViewNameText(TextKind(), literal.Get(), nullptr, oText.Out());
}

namespace {
// Whether views are placed from the view: the text of such a view belongs to its chain.
bool HeadsAViewChain(QEXITPSView* iView) {
  QEX_var<QEXTPSBaseComponent45> services;
  // If the service is not available, the view counts as heading no chain and keeps its view text
  // access.
  if (FAILED(QEXInstantiate(QEXTPSBaseComponentNumber::ExtractionViews, services.Out())) || !services)
    return false;
  QEX_var<QEXTPSViewChain> chain;
  return SUCCEEDED(services->GetViewChain(iView, chain.Out())) && chain;
}
}  // namespace

extern "C" QEX_LIBRARY_API int QEXTPSConditionTPSViewTextAccess(QEXBaseUnknown* iObject, const QEXIID&) {
  if (!iObject || QEXTPSViewTextsSwitchedOff()) return 0;
  if (QEXTPSDataBeforeViewTexts(iObject)) return 0;
  // Extraction views are tested first because they can answer as annotation views too, and the
  // chain test below would then decide for them.
  if (const QEX_var<QEXITPSExtractionView> extraction(iObject); extraction) return 1;
  if (const QEX_var<QEXITPSView> view(iObject); view) return HeadsAViewChain(view.Get()) ? 0 : 1;
  return 1;
}
