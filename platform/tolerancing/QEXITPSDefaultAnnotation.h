#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

// A default annotation as the rest of the model reads it: each operation is QEXIKEBDefaultAnnotation's
// of the same name. A plain interface: it derives from the interface-query base alone.
class QEXITPSDefaultAnnotation : public IUnknown {
  QEX_INTERFACE(QEXITPSDefaultAnnotation, "0E5A7C39-2B84-4F61-A9D3-7C1E6B0F4A52");

  virtual HRESULT GetLinkWithGeom(int* oMode) = 0;
  virtual HRESULT GetSearchAlgorithm(int* oAlgorithm, double* oRadius) = 0;
  virtual HRESULT GetAppliedGeometry(QEXListValQEXBaseUnknown_var* ioGeometry) = 0;
  virtual HRESULT IsElementApplied(QEXBaseUnknown* iElement, bool* oApplied,
                                   QEXListValQEXBaseUnknown_var* iAnnotations) = 0;
};
QEX_IID(QEXITPSDefaultAnnotation);
