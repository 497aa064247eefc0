#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// Which coordinates a coordinate dimension shows.
enum class QEXDftCoordMode { Planar = 0, Spatial = 1 };

// A drafting coordinate dimension: the coordinates of the point it stands on (its geometric element:
// a vertex or a point), read anew at each call, in millimetres in the model's axes.
class QEXIDftCoordDimension : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDftCoordDimension, "5E1D7A30-2C4B-4F8E-A6D3-7B9C0E1F2A19");
  // The mode (QEXDftCoordMode) and the coordinates; in Planar mode x and y are the point's on its
  // view's plane, and z is 0. E_FAIL once the dimension is removed or while its point cannot be read.
  virtual HRESULT GetCoordinates(int& oMode, double& oX, double& oY, double& oZ) = 0;
  // E_INVALIDARG for a mode that is no QEXDftCoordMode.
  virtual HRESULT SetMode(int iMode) = 0;
};
QEX_IID(QEXIDftCoordDimension);
using QEXIDftCoordDimension_var = QEX_var<QEXIDftCoordDimension>;
