#pragma once

#include "drafting/QEXIView.h"
#include "math/QEXMath2D.h"
#include "math/QEXMathPoint.h"
#include "runtime/QEXExport.h"
#include "runtime/QEX_var.h"

// Takes points between a drafting view's coordinates and the model (millimetres both), through the
// view's plane as it stands at each call.
class QEX_HOST_API QEXDrwCoordConverter {
 public:
  // On the view (held for the converter's life); a null view makes every conversion fail.
  explicit QEXDrwCoordConverter(QEXIView* iView) : _view(iView) {}

  // The model point at the view's point. E_FAIL for no view or a removed one.
  HRESULT ViewToSpace(const QEXMathPoint2D& iPoint, QEXMathPoint& oPoint) const;
  // The view's point of the model point's projection on the view's plane. E_FAIL as above.
  HRESULT SpaceToView(const QEXMathPoint& iPoint, QEXMathPoint2D& oPoint) const;

 private:
  QEXIView_var _view;
};
