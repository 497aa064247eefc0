#pragma once

#include "math/QEXMathPlane.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

// A drafting view as its annotations see it: its type, its scale, its elements and the box they fill
// in the view's coordinates (millimetres). Every operation answers E_FAIL once the view is removed.
class QEXIDftView : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDftView, "87C921E0-0160-4F64-BE29-7EC741ACAF49");

  // 1: the type code (QEXDrwViewType), 0 until one is given.
  virtual HRESULT GetViewType(int& oCode) = 0;
  // 2: the scale at which the view shows the model, as the whole number n of a scale n:1 (1 when made).
  virtual HRESULT GetScale(int& oScale) = 0;
  // 3: appends the drafting elements of the view (QEXIDftAnnotation), in the order they were made.
  virtual HRESULT GetComponents(QEXListValQEXBaseUnknown_var& ioComponents) = 0;
  // 4: the box of the corners of every element's box. S_FALSE, and all four 0, for a view without
  // elements.
  virtual HRESULT GetBounds(double& oXMin, double& oYMin, double& oXMax, double& oYMax) = 0;
  // 5: the view's plane in the model, as QEXIGenerSpec gives it.
  virtual HRESULT GetPlane(QEXMathPlane& oPlane) = 0;
  // 6: E_INVALIDARG for a scale below 1.
  virtual HRESULT SetScale(int iScale) = 0;
};
QEX_IID(QEXIDftView);
using QEXIDftView_var = QEX_var<QEXIDftView>;
