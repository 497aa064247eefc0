#pragma once

#include "math/QEXMathTransformation.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The placement of an instance: the rigid motion from the axes of its reference (a part's model axes)
// to those of its father product, in millimetres. Root products are not movable.
class QEXIMovable : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIMovable, "5D2B8E31-6C4A-4E97-B1F0-2A3C4D5E6F07");

  // The placement in the father product. E_FAIL, oPosition untouched, for a removed instance.
  virtual HRESULT GetPosition(QEXMathTransformation& oPosition) = 0;
  // Moves the instance. E_INVALIDARG, nothing changed, for a motion that is no rotation and
  // translation (a scaling, a shear or a mirror would distort or turn the part inside out); E_FAIL for
  // a removed instance.
  virtual HRESULT SetPosition(const QEXMathTransformation& iPosition) = 0;
  // The placement in the root product: the fathers' placements composed with this one.
  virtual HRESULT GetAbsolutePosition(QEXMathTransformation& oPosition) = 0;
};
QEX_IID(QEXIMovable);
using QEXIMovable_var = QEX_var<QEXIMovable>;
