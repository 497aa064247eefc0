#pragma once

#include "features/QEXIContainer.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The most geometric elements a dimension stands on.
inline constexpr int kQEXDimensionMaxElements = 3;

// The constraint behind a drafting dimension: the geometric elements it measures (topological
// selections of faces, edges or vertices, or geometry of a part).
class QEXIDimCst : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDimCst, "5E1D7A30-2C4B-4F8E-A6D3-7B9C0E1F2A0F");
  // The container of the part the first element belongs to (null when it belongs to none), the number
  // of elements (0 to kQEXDimensionMaxElements) and the elements in order, each with a reference for
  // the caller, the others null. Outputs may be null. E_FAIL once the dimension is removed.
  virtual HRESULT GetElements(QEXIContainer** oContainer, int& oCount, QEXBaseUnknown** oFirst,
                              QEXBaseUnknown** oSecond, QEXBaseUnknown** oThird) = 0;
};
QEX_IID(QEXIDimCst);
using QEXIDimCst_var = QEX_var<QEXIDimCst>;
