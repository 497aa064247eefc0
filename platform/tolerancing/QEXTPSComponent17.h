#pragma once

#include "documents/QEXReservedSlot.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"
#include "tolerancing/QEXIUnknownList.h"
#include "ttrs/QEXITTRS.h"

// The TTRS services (the annotation model's component QEXTPSComponentNumber::TTRSServices): the
// reference elements of a TTRS or of a geometry, and the release of a TTRS that an annotation no
// longer uses. Callers reach ReleaseTTRS by position. Stateless.
class QEXTPSComponent17 : public QEXBaseUnknown {
  QEX_INTERFACE(QEXTPSComponent17, "6B1E0D47-93A2-4C58-8F1D-2E7A9C3B5D02");

  // As QEXTPSComponent1::GetElementaryTTRS.
  virtual HRESULT GetElementaryTTRS(QEXITTRS* iTTRS, int iLevel, QEXIUnknownList** ioList,
                                    QEXBaseUnknown* iReserved) = 0;
  // The RGEs that stand on the geometry, appended to *ioList (made when null): those of its part's
  // TTRS set on the same cell (a face, edge or vertex cell, a selection, a B-rep leaf), or the RGEs
  // made to represent it (a constructed geometry), or the geometry itself when it is an RGE. S_OK, also
  // with none; E_INVALIDARG for a null geometry or output.
  virtual HRESULT GetRGEsOfGeometry(QEXBaseUnknown* iGeometry, QEXIUnknownList** ioList) = 0;
  QEX_RESERVED_SLOT(3)
  QEX_RESERVED_SLOT(4)
  QEX_RESERVED_SLOT(5)
  QEX_RESERVED_SLOT(6)
  QEX_RESERVED_SLOT(7)
  QEX_RESERVED_SLOT(8)
  QEX_RESERVED_SLOT(9)
  QEX_RESERVED_SLOT(10)
  QEX_RESERVED_SLOT(11)
  QEX_RESERVED_SLOT(12)
  // Removes the TTRS from its container when no feature points to it any more (no annotation, view,
  // geometry or composite TTRS uses it): S_OK. A TTRS still in use stays, and so does one that is
  // removed already: S_FALSE. E_INVALIDARG for null.
  virtual HRESULT ReleaseTTRS(QEXITTRS* iTTRS) = 0;
};
QEX_IID(QEXTPSComponent17);
using QEXTPSComponent17_var = QEX_var<QEXTPSComponent17>;
