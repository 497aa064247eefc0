#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXITPS;
class QEXITPSList;
class QEXITTRS;

// The dimensions that show the size of an annotation (a text, a datum or a tolerance), in order, in
// its "DimensionsVisu" (older data keep one, in "DimVisu"). A plain interface: it derives from the
// interface-query base alone.
class QEXITPSAssociatedDimVisu : public IUnknown {
  QEX_INTERFACE(QEXITPSAssociatedDimVisu, "DD70BC4F-0A8D-459A-A57E-CE92942FE8C9");

  // Appends the dimension, adding the bloc of the list when the annotation has none; older data
  // become a list of their dimension and this one. A dimension listed already is listed again.
  // E_FAIL for null, or when the list cannot be read or written.
  virtual HRESULT AddDimensionVisu(QEXITPS* iDimension) = 0;
  // A new list of them in *oList (what it held before is not released: pass null); S_OK, also empty.
  virtual HRESULT GetDimensionsVisu(QEXITPSList** oList) = 0;
  // Attaches the dimension, when it shows an annotation's size, to the geometry of the TTRS (the first
  // element alone of an elementary TTRS of several). E_INVALIDARG for either null; S_OK otherwise.
  virtual HRESULT AttachDimensionVisu(const QEX_var<QEXITPS>& iDimension, const QEX_var<QEXITTRS>& iTTRS) = 0;
  // Has the annotation framework's services (QEXKEBComponent23::UpdateVisu) show the first dimension
  // listed anew; the others stay as they are. E_FAIL when there is none or the services cannot be
  // made; S_OK otherwise, whatever the update gives.
  virtual HRESULT UpdateDimensionsVisu() = 0;
  // Places the annotation at the end of the dimension's line, its text along it, a leader from it to
  // the line, at the dimension's Z. E_INVALIDARG for either null; S_OK otherwise, also when a drafting
  // object is missing and the placement stops there.
  virtual HRESULT PositionDimensionVisu(const QEX_var<QEXITPS>& iDimension,
                                        const QEX_var<QEXITPS>& iAnnotation) = 0;
};
QEX_IID(QEXITPSAssociatedDimVisu);
using QEXITPSAssociatedDimVisu_var = QEX_var<QEXITPSAssociatedDimVisu>;
