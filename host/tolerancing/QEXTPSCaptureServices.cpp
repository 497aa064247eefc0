#include <vector>

#include "QEXComponentJournal.h"
#include "QEXComponentRegistration.h"
#include "documents/QEXIPrtPart.h"
#include "documents/QEXPathElement.h"
#include "drafting/QEXIDftAnnotation.h"
#include "drafting/QEXIDftView.h"
#include "drafting/QEXIDrwAnnotationFactory.h"
#include "features/QEXFeature.h"
#include "features/QEXIAlias.h"
#include "features/QEXISpecObject.h"
#include "runtime/QEXObject.h"
#include "tolerancing/QEXIKEBCapture.h"
#include "tolerancing/QEXIKEBDrawable.h"
#include "tolerancing/QEXIKEBSet.h"
#include "tolerancing/QEXITPSFactoryServices.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXITPSView.h"
#include "tolerancing/QEXIUnknownList.h"
#include "tolerancing/QEXTPSComponent34.h"

namespace {
// The part instances and bodies of the part a set annotates: a part's one body is the part feature,
// which holds its solid.
HRESULT InstancesAndBodiesOf(IUnknown* iAnnotated, std::vector<QEXBaseUnknown_var>& oItems) {
  QEXBaseUnknown_var part;
  if (!iAnnotated || FAILED(iAnnotated->QueryInterface(IID_QEXBaseUnknown, part.OutVoid()))) return E_FAIL;
  if (QEXIPrtPart_var(part.Get()).IsNull()) return E_FAIL;
  oItems.push_back(part);
  return S_OK;
}

// The drafting view of a capture's 3D-view text: the view that holds its text, else that of the
// annotation view it was captured in.
QEXIDftView_var DraftingViewOf(QEXIKEBCapture& iCapture) {
  QEXIDftView_var drafting;
  if (const QEXIKEBDrawable_var drawable(&iCapture);
      drawable && SUCCEEDED(drawable->GetDftView(drafting.Out())) && drafting)
    return drafting;
  QEX_var<QEXITPSView> view;
  if (FAILED(iCapture.GetActiveView(view.Out())) || !view) return {};
  drafting = nullptr;
  if (FAILED(view->GetDftView(drafting.Out()))) return {};
  return drafting;
}

// Where a new 3D-view text of the capture goes: its drafting view, else the drafting view of no type on
// which its set's drafting annotations live (a capture just made has neither text nor view yet).
QEXIDftView_var TextViewOf(QEXIKEBCapture& iCapture) {
  if (QEXIDftView_var drafting = DraftingViewOf(iCapture); drafting) return drafting;
  QEXIKEBSet_var set;
  if (FAILED(iCapture.GetSet(set.Out())) || !set) return {};
  const QEXITPSFactoryServices_var services(set.Get());
  QEXIDftView_var drafting;
  if (!services || FAILED(services->GetDraftingView(drafting.Out()))) return {};
  return drafting;
}

class QEXTPSCaptureServices final : public QEXObjectWith<QEXTPSComponent34> {
 public:
  QEXTPSCaptureServices() : QEXObjectWith(QEXLateType::Declare("QEXTPSCaptureServices")) {}

  HRESULT ListPartInstancesAndBodies(QEXITPSSet* iSet, QEXIUnknownList** ioList) override {
    if (!iSet || !ioList) return E_INVALIDARG;
    QEX_var<IUnknown> annotated;
    std::vector<QEXBaseUnknown_var> items;
    if (FAILED(iSet->GetPart(annotated.Out())) || FAILED(InstancesAndBodiesOf(annotated.Get(), items)))
      return E_FAIL;
    if (!*ioList) *ioList = QEXCreateQEXIUnknownList();
    for (const QEXBaseUnknown_var& item : items) (*ioList)->InsertItem((*ioList)->GetCount(), item.Get());
    return S_OK;
  }

  HRESULT GetCaptureDraftingView(QEXIKEBCapture* iCapture, QEXBaseUnknown** oView,
                                 QEXMathPlane** oPlane) override {
    if (!oView || !oPlane) return E_INVALIDARG;
    *oView = nullptr;
    *oPlane = nullptr;
    if (!iCapture) return E_FAIL;
    const QEXIDftView_var drafting = DraftingViewOf(*iCapture);
    QEXMathPlane plane;
    if (!drafting || FAILED(drafting->GetPlane(plane))) return E_FAIL;
    *oView = QEXBaseUnknown_var(drafting.Get()).Detach();
    *oPlane = new QEXMathPlane(plane);
    return S_OK;
  }

  HRESULT Create3DViewText(QEXIKEBCapture* iCapture, QEXBaseUnknown** oText) override {
    if (!oText) return E_INVALIDARG;
    *oText = nullptr;
    if (!iCapture) return E_FAIL;
    const QEXIKEBDrawable_var drawable(iCapture);
    const QEXIDrwAnnotationFactory_var factory(TextViewOf(*iCapture).Get());
    if (!drawable || !factory) return E_FAIL;
    const QEXIAlias_var alias(iCapture);
    const QEXUnicodeString name = alias ? alias->GetAlias() : QEXUnicodeString();
    QEXBaseUnknown_var text;
    if (FAILED(factory->CreateText(text.Out(), name, 0.0, 0.0)) || !text) return E_FAIL;
    if (FAILED(drawable->SetAnnotation(text.Get()))) {
      if (QEXFeature* feature = QEXFeature::From(text.Get())) feature->RemoveFromModel(false);
      return E_FAIL;
    }
    *oText = text.Detach();
    return S_OK;
  }

  HRESULT SetCapturePath(QEXPathElement* iPath) override {
    if (!iPath) return E_INVALIDARG;
    iPath->InitToLeafElement();
    QEXRecordComponentNotification(
        {"QEXTPSComponent34::SetCapturePath", {QEXIdentityOf(iPath->NextFatherElement())}, {}});
    return S_OK;
  }
};
}  // namespace

QEX_NUMBERED_COMPONENT(QEXTPSComponentNumber::Captures, QEXTPSCaptureServices);
