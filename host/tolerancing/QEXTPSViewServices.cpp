#include <vector>

#include "QEXComponentRegistration.h"
#include "drafting/QEXIDftAnnotation.h"
#include "drafting/QEXIDftView.h"
#include "drafting/QEXIGenerSpec.h"
#include "drafting/elements/QEXDrwElement.h"
#include "drafting/leaders/QEXDrwLinks.h"
#include "drafting/views/QEXDrwView.h"
#include "features/QEXAttributes.h"
#include "features/QEXISpecObject.h"
#include "runtime/QEXObject.h"
#include "tolerancing/QEXIKEBDrawable.h"
#include "tolerancing/QEXITPSComponent.h"
#include "tolerancing/QEXITPSView.h"
#include "tolerancing/QEXTPSComponent41.h"
#include "tolerancing/QEXTPSLists.h"

namespace {
// The drafting element an annotation is drawn as; null when it is drawn as none.
QEXISpecObject_var DraftingElementOf(QEXBaseUnknown* iAnnotation) {
  const QEXIKEBDrawable_var drawable(iAnnotation);
  QEXIDftAnnotation_var element;
  if (!drawable || FAILED(drawable->GetAnnotation(element.Out())) || !element) return {};
  return QEXISpecObject_var(element.Get());
}

// The drafting view an element lies in; null for none.
QEXISpecObject_var ViewOf(const QEXISpecObject_var& iElement) {
  return QEXDrwViewOf(iElement.Get());
}

bool HoldsElements(const QEXISpecObject_var& iDraftingView) {
  const QEXIDftView_var view(iDraftingView.Get());
  QEXListValQEXBaseUnknown_var elements;
  return view && SUCCEEDED(view->GetComponents(elements)) && elements.Size() > 0;
}

namespace attr {
// The drafting views an annotation view was drawn in before its current one.
inline constexpr Attribute<QEXISpecObject_var> OldDraftingViews{"OldDraftingViews"};
}  // namespace attr

// The drafting view the view left last: the latest of its earlier drafting views, when that is not its
// current one; null when it records none.
QEXISpecObject_var LastLeft(QEXITPSView* iView, const QEXISpecObject_var& iCurrent) {
  const QEXAttributes attributes(iView);
  const int count = attributes.Size(attr::OldDraftingViews);
  if (count == 0) return {};
  QEXISpecObject_var last;
  attributes.Read(attr::OldDraftingViews, last, count);
  if (!last || QEXComCmp(last.Get(), iCurrent.Get())) return {};
  return last;
}

// The view services: an annotation view's new plane given to its drafting view, and annotations
// moved into a view's current drafting view, each drafting element keeping its view coordinates (so
// that it follows the plane).
class QEXTPSViewServices final : public QEXObjectWith<QEXTPSComponent41> {
 public:
  QEXTPSViewServices() : QEXObjectWith(QEXLateType::Declare("QEXTPSViewServices")) {}

  // E_INVALIDARG for a null view or plane; E_FAIL for a view without drafting view.
  HRESULT ApplyViewPlane(QEXITPSView* iView, const QEXMathPlane* iPlane) override {
    if (!iView || !iPlane) return E_INVALIDARG;
    QEXIDftView_var drafting;
    if (FAILED(iView->GetDftView(drafting.Out()))) return E_FAIL;
    const QEXIGenerSpec_var placement(drafting.Get());
    if (!placement) return E_FAIL;
    return placement->SetPlane(*iPlane);
  }

  // Every listed annotation drawn in another drafting view moves, with its drafting element, into the
  // view's current one; an annotation drawn as nothing stays as it is. *oKeptOut := whether the
  // drafting view the view left last (the latest of its earlier ones) still holds elements, loose
  // ones as much as annotations, so that it must not go; for a view that records none, whether a
  // drafting view an annotation left does. Older drafting views the view keeps for what they hold
  // play no part. iMode, iOption and iValue ask for nothing more here. E_INVALIDARG for a null
  // argument; E_FAIL, kept out, for a view without drafting view or an element that would not move.
  HRESULT TransferAnnotations(QEXITPSView* iView, QEXITPSList* iAnnotations, int, bool* oKeptOut, bool,
                              double) override {
    if (!iView || !iAnnotations || !oKeptOut) return E_INVALIDARG;
    *oKeptOut = false;
    QEXIDftView_var drafting;
    if (FAILED(iView->GetDftView(drafting.Out()))) return E_FAIL;
    const QEXISpecObject_var target(drafting.Get());
    HRESULT result = S_OK;
    std::vector<QEXISpecObject_var> left;
    for (int position = 0; position < iAnnotations->GetCount(); ++position) {
      QEX_var<QEXITPSComponent> annotation;
      if (FAILED(iAnnotations->GetItem(position, annotation.Out())) || !annotation) continue;
      const QEXISpecObject_var element = DraftingElementOf(annotation.Get());
      if (!element) continue;
      const QEXISpecObject_var source = ViewOf(element);
      const HRESULT moved = QEXDrwViewTakeElement(target.Get(), element.Get());
      if (FAILED(moved)) result = E_FAIL;
      if (moved == S_OK && source) left.push_back(source);
    }
    if (const QEXISpecObject_var last = LastLeft(iView, target); last)
      *oKeptOut = HoldsElements(last);
    else
      for (const QEXISpecObject_var& source : left)
        if (!QEXComCmp(source.Get(), target.Get()) && HoldsElements(source)) *oKeptOut = true;
    if (FAILED(result)) *oKeptOut = true;
    return result;
  }

 private:
  ~QEXTPSViewServices() override = default;
};
}  // namespace

QEX_NUMBERED_COMPONENT(QEXTPSComponentNumber::ViewServices, QEXTPSViewServices);
