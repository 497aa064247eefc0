/*
 * Relates an annotation view's plane to an axis plane, turns the plane of its drafting view over,
 * and finds the first TTRS in a list that needs new geometry. The three calls share no state, so
 * they can come in any order. ComputeInvertedPlane alone writes to the model; the other two only
 * fill their outputs.
 */
#include "drafting/QEXIDftView.h"
#include "drafting/QEXIGenerSpec.h"
#include "math/QEXMath3x3Matrix.h"
#include "runtime/QEXComponents.h"
#include "runtime/QEXObject.h"
#include "tolerancing/QEXITPSViewModelServices.h"

namespace {
// The matrix whose columns are the plane's first direction, second direction and normal.
QEXMath3x3Matrix FrameOf(const QEXMathPlane& iPlane) {
  return {iPlane.GetFirstDirection(), iPlane.GetSecondDirection(), iPlane.GetNormal()};
}

// Whether the TTRS calls for being pointed at new geometry.
bool MustBeReplaced(QEXITTRS& iTTRS) {
  unsigned status = 0;
  unsigned mask = 0;
  // A TTRS that cannot report its status or mask counts as needing replacement. Otherwise one
  // shared bit is enough: status 6 with mask 4 gives 4, so true; status 2 with mask 4 gives 0, so
  // false.
  if (FAILED(iTTRS.GetStatus(status)) || FAILED(iTTRS.GetTypeMask(mask))) return true;
  return (status & mask) != 0;
}

class QEXTPSViewModelServices final : public QEXObjectWith<QEXITPSViewModelServices> {
 public:
  QEXTPSViewModelServices() : QEXObjectWith(QEXLateType::Declare("QEXTPSViewModelServices")) {}

  HRESULT ComputeTransformation(const QEXMathPlane& iAxisPlane, const QEXMathPlane& iViewPlane,
                                QEXMathTransformation& oTransformation) override {
    const QEXMath3x3Matrix axis = FrameOf(iAxisPlane);
    const QEXMath3x3Matrix view = FrameOf(iViewPlane);
    const QEXMathVector offset = iViewPlane.GetOrigin() - iAxisPlane.GetOrigin();
    // Each matrix entry is the dot product of a view direction and an axis direction. The
    // translation is the offset between the origins measured along the axis plane's directions,
    // not the view's.
    oTransformation = QEXMathTransformation(view.Transposed() * axis, axis.Transposed() * offset);
    return S_OK;
  }

  HRESULT ComputeInvertedPlane(QEXITPSView* iView, const QEXMathPlane* iPlane) override {
    if (!iView || !iPlane) return E_INVALIDARG;
    QEXIDftView_var drafting;
    if (FAILED(iView->GetDftView(drafting.Out()))) return E_FAIL;
    const QEXIGenerSpec_var placement(drafting.Get());
    if (!placement) return E_FAIL;
    // Negating one direction flips the cross product: (1,0,0) and (0,1,0) give (0,0,1), while
    // (-1,0,0) and (0,1,0) give (0,0,-1).
    const QEXMathPlane turned(iPlane->GetOrigin(), -iPlane->GetFirstDirection(),
                              iPlane->GetSecondDirection());
    return placement->SetPlane(turned);
  }

  HRESULT AnalyseTTRSs(QEXITTRSList* iTTRSs, bool* ioUsable, bool* oInvalid, QEXITTRS** oTTRS) override {
    // Both outputs are reset before the arguments are checked, so a refused call leaves no stale
    // result in them.
    if (oInvalid) *oInvalid = false;
    if (oTTRS) *oTTRS = nullptr;
    if (!iTTRSs || !oInvalid || !oTTRS) return E_INVALIDARG;
    for (int position = 0; position < iTTRSs->GetCount() && !*oInvalid; ++position) {
      QEX_var<QEXITTRS> ttrs;
      // An item that cannot be fetched is passed over, not reported. Detach hands the reference to
      // the caller, who must release it.
      if (FAILED(iTTRSs->GetItem(position, ttrs.Out())) || !MustBeReplaced(*ttrs)) continue;
      *oInvalid = true;
      *oTTRS = ttrs.Detach();
    }
    if (ioUsable) *ioUsable = !*oInvalid;
    return S_OK;
  }

 private:
  ~QEXTPSViewModelServices() override = default;
};

[[maybe_unused]] const bool kRegistered = QEXRegisterComponent(
    "QEXTPSViewModelServices",
    []() -> QEXBaseUnknown* { return static_cast<QEXObject*>(new QEXTPSViewModelServices()); });
}  // namespace
