#pragma once

#include "drafting/QEXIDimCst.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The geometric elements of a drafting dimension, by position from 1 to kQEXDimensionMaxElements.
// Every operation answers E_FAIL once the dimension is removed, E_INVALIDARG for a position out of
// range.
class QEXIDrwDimDimensionMdl : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDrwDimDimensionMdl, "5E1D7A30-2C4B-4F8E-A6D3-7B9C0E1F2A17");
  // The number of elements the dimension stands on.
  virtual HRESULT GetGeometryCount(int& oCount) = 0;
  // The element at the position, for the caller: S_OK; S_FALSE and null when it has none there.
  virtual HRESULT GetGeometry(int iPosition, QEXBaseUnknown** oElement) = 0;
  // Puts the element at the position (1 to the count + 1), replacing what was there: a topological
  // selection of one face, edge or vertex (QEXIBRepAccess), or a cell of a part's solid. E_INVALIDARG for
  // a null element or one of another kind. The value follows at once.
  virtual HRESULT SetGeometry(int iPosition, QEXBaseUnknown* iElement) = 0;
};
QEX_IID(QEXIDrwDimDimensionMdl);
using QEXIDrwDimDimensionMdl_var = QEX_var<QEXIDrwDimDimensionMdl>;
