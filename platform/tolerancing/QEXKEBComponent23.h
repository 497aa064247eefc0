#pragma once

#include "documents/QEXReservedSlot.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXITTRS;

// What the annotation framework's component QEXKEBComponentNumber::ServicesContainers answers beside
// the library's container services: the update of an object's visualisation, and the description of
// a TTRS by what it stands on, which the TTRS matcher (QEXTPSComponent26::CreateMatcher) compares
// with other TTRS, and the object the user works in. Callers reach the visualisation update by its
// position. Stateless.
class QEXKEBComponent23 : public QEXBaseUnknown {
  QEX_INTERFACE(QEXKEBComponent23, "6B1E0D47-93A2-4C58-8F1D-2E7A9C3B5D23");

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
  QEX_RESERVED_SLOT(36)
  QEX_RESERVED_SLOT(37)
  QEX_RESERVED_SLOT(38)
  QEX_RESERVED_SLOT(39)
  QEX_RESERVED_SLOT(40)
  QEX_RESERVED_SLOT(41)
  QEX_RESERVED_SLOT(42)
  QEX_RESERVED_SLOT(43)
  QEX_RESERVED_SLOT(44)
  QEX_RESERVED_SLOT(45)
  QEX_RESERVED_SLOT(46)
  QEX_RESERVED_SLOT(47)
  // 48. Shows the object anew from its model data: its drafting element is redrawn from the
  // annotation (QEXITPSRedraw), then its representation is brought in step and redrawn
  // (QEXITPSVisuUpdate::UpdateVisu(1)). An object with neither is left as it is (S_OK). E_INVALIDARG
  // for null; otherwise the first failure of the two.
  virtual HRESULT UpdateVisu(QEXBaseUnknown* iObject) = 0;
  // A new description of the TTRS as it stands now, with a reference for the caller: a QEXIUnknownList
  // of the faces (cells) its RGEs stand on, at any depth, in order. E_INVALIDARG for a null TTRS or
  // output; E_FAIL, with null, for a TTRS that stands on no face now.
  virtual HRESULT DescribeTTRS(QEXITTRS* iTTRS, QEXBaseUnknown** oDescription) = 0;
  // The object the user works in, for what is made on its behalf (the source views an extraction view
  // rebuilds along its profile): the UI-active object of the current editor, the leaf of its path, with
  // a reference for the caller. iReserved is 0. E_INVALIDARG for a null output; E_FAIL, with null,
  // while no editor is current.
  virtual HRESULT GetCurrentObject(QEXBaseUnknown** oObject, int iReserved) = 0;
};
QEX_IID(QEXKEBComponent23);
using QEXKEBComponent23_var = QEX_var<QEXKEBComponent23>;
