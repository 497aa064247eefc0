#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The measured kind of a dimension or a basic dimension, as its integer attribute "DimensionType" keeps
// it; types 2 and 6 are the angular ones. A plain interface: it derives from the interface-query base
// alone.
class QEXITPSAdvDim : public IUnknown {
  QEX_INTERFACE(QEXITPSAdvDim, "3C8E1B72-4F09-4D6A-A51E-9B2D7C0F4E63");
  // *oType is 0 first. E_FAIL for null, an unbound annotation, or no valuated "DimensionType".
  virtual HRESULT GetDimensionType(int* oType) = 0;
  // E_FAIL when the current type cannot be read, or is the type given, and nothing is written.
  virtual HRESULT SetDimensionType(int iType) = 0;
};
QEX_IID(QEXITPSAdvDim);
using QEXITPSAdvDim_var = QEX_var<QEXITPSAdvDim>;
