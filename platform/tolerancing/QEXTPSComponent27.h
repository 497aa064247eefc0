#pragma once

#include "documents/QEXReservedSlot.h"
#include "geometry/QEXBody.h"
#include "geometry/QEXGeoFactory.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"
#include "ttrs/QEXITTRS.h"

// Markups and bodies of annotations (the annotation model's component QEXTPSComponentNumber::Markups).
// Callers reach GetTTRSBody by position; the operations on drafting markups and leaders come with the
// drafting. Stateless.
class QEXTPSComponent27 : public QEXBaseUnknown {
  QEX_INTERFACE(QEXTPSComponent27, "6B1E0D47-93A2-4C58-8F1D-2E7A9C3B5D0A");

  QEX_RESERVED_SLOT(1)
  QEX_RESERVED_SLOT(2)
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
  QEX_RESERVED_SLOT(13)
  QEX_RESERVED_SLOT(14)
  QEX_RESERVED_SLOT(15)
  QEX_RESERVED_SLOT(16)
  QEX_RESERVED_SLOT(17)
  QEX_RESERVED_SLOT(18)
  QEX_RESERVED_SLOT(19)
  QEX_RESERVED_SLOT(20)
  QEX_RESERVED_SLOT(21)
  QEX_RESERVED_SLOT(22)
  QEX_RESERVED_SLOT(23)
  QEX_RESERVED_SLOT(24)
  QEX_RESERVED_SLOT(25)
  QEX_RESERVED_SLOT(26)
  QEX_RESERVED_SLOT(27)
  QEX_RESERVED_SLOT(28)
  QEX_RESERVED_SLOT(29)
  QEX_RESERVED_SLOT(30)
  QEX_RESERVED_SLOT(31)
  QEX_RESERVED_SLOT(32)
  QEX_RESERVED_SLOT(33)
  QEX_RESERVED_SLOT(34)
  QEX_RESERVED_SLOT(35)
  // A new body of the container made of the faces, edges and vertices that the TTRS's RGEs stand on
  // now, at any depth, shared with the part's solid; with a reference for the caller. E_INVALIDARG for
  // a null container, TTRS or output; E_FAIL and null when none of them stands on a cell now (a removed
  // TTRS, faces that are gone).
  virtual HRESULT GetTTRSBody(QEXGeoFactory* iContainer, QEXITTRS* iTTRS, QEXBody** oBody) = 0;
};
QEX_IID(QEXTPSComponent27);
using QEXTPSComponent27_var = QEX_var<QEXTPSComponent27>;
