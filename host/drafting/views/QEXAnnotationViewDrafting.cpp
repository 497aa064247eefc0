// What the drafting side answers on the annotation views of the model: the value it keeps for each in
// its 3D context, the bounds of the drafting view behind each, and that drafting view's name, type and
// placement as the annotation view's own.
#include <cstdlib>
#include <string_view>

#include "drafting/QEXDrwViewType.h"
#include "drafting/QEXIDft3DViewContext.h"
#include "drafting/QEXIDftView.h"
#include "drafting/QEXIView.h"
#include "drafting/QEXViewTableSlots.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXExtension.h"
#include "tolerancing/QEXITPSView.h"
#include "tolerancing/QEXITPSViewBoundInfo.h"

namespace {
constexpr std::string_view kAnnotationView = "QEXTPSView";

// Kept in memory for the view's life.
class QEXAnnotationView3DContext final : public QEXExtension<QEXIDft3DViewContext> {
 public:
  HRESULT SetValue(double iValue) override {
    _value = iValue;
    return S_OK;
  }
  double GetValue() override { return _value; }

 private:
  double _value = 0.0;
};

// Read anew at each call from the view's current drafting view.
class QEXAnnotationViewBounds final : public QEXExtension<QEXITPSViewBoundInfo> {
 public:
  HRESULT GetBounds(double** oBounds) override {
    if (!oBounds) return E_INVALIDARG;
    *oBounds = nullptr;
    QEX_var<QEXITPSView> view(&Object());
    QEXIDftView_var drafting;
    if (!view || FAILED(view->GetDftView(drafting.Out()))) return E_FAIL;
    double box[4] = {};
    if (FAILED(drafting->GetBounds(box[0], box[1], box[2], box[3]))) return E_FAIL;
    auto* bounds = static_cast<double*>(std::malloc(sizeof box));
    if (!bounds) return E_OUTOFMEMORY;
    for (int index = 0; index < 4; ++index) bounds[index] = box[index];
    *oBounds = bounds;
    return S_OK;
  }
};

// The drafting view the annotation view stands for, read anew at each call: its current one.
class QEXAnnotationViewAsDrafting final : public QEXViewTableSlots<QEXExtension<QEXIView>> {
 public:
  QEXUnicodeString GetViewNameText() override {
    const QEXIView_var view = Drafting();
    return view ? view->GetViewNameText() : QEXUnicodeString();
  }
  QEXIGenerSpec_var GetGenerSpec() override {
    const QEXIView_var view = Drafting();
    return view ? view->GetGenerSpec() : QEXIGenerSpec_var();
  }
  int GetViewTypeCode() override {
    const QEXIView_var view = Drafting();
    return view ? view->GetViewTypeCode() : static_cast<int>(QEXDrwViewType::Unknown);
  }
  void SetViewTypeCode(int& ioCode) override {
    if (const QEXIView_var view = Drafting(); view) view->SetViewTypeCode(ioCode);
  }
  QEXIViewName_var GetViewName() override {
    const QEXIView_var view = Drafting();
    return view ? view->GetViewName() : QEXIViewName_var();
  }
  void UpdateViewName() override {
    if (const QEXIView_var view = Drafting(); view) view->UpdateViewName();
  }
  QEXISpecObject_var GetNameObject() override {
    const QEXIView_var view = Drafting();
    return view ? view->GetNameObject() : QEXISpecObject_var();
  }
  QEXISketch_var GetSketch() override {
    const QEXIView_var view = Drafting();
    return view ? view->GetSketch() : QEXISketch_var();
  }

 private:
  QEXIView_var Drafting() {
    QEX_var<QEXITPSView> view(&Object());
    QEXIDftView_var drafting;
    if (!view || FAILED(view->GetDftView(drafting.Out()))) return {};
    return QEXIView_var(drafting.Get());
  }
};
}  // namespace

QEX_TIE(QEXAnnotationViewAsDrafting, QEXIView, kAnnotationView);
QEX_TIE(QEXAnnotationView3DContext, QEXIDft3DViewContext, kAnnotationView);
QEX_TIE(QEXAnnotationViewBounds, QEXITPSViewBoundInfo, kAnnotationView);
