#pragma once

#include "documents/QEXReservedSlot.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXGeoFactory;
class QEXIKEBGeometry;
class QEXISpecObject;
class QEXITTRS;
class QEXPathElement;

// The constructed geometries' services of the annotation framework (its component
// QEXKEBComponentNumber::GeometryServices): threads made on TTRS, the TTRS of a geometry, the container
// and axis data of a geometry's body. Callers reach its operations by position; each answers an
// HRESULT, and a failure leaves the outputs null.
class QEXKEBComponent40 : public QEXBaseUnknown {
  QEX_INTERFACE(QEXKEBComponent40, "6B1E0D47-93A2-4C58-8F1D-2E7A9C3B5D40");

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
  // A constructed thread of the part's thread feature (may be null) on the TTRS, made in the
  // container, with a reference for the caller in *oGeometry (it answers QEXITPSThread). A thread
  // plane that lies on a planar face of the part bounding the TTRS's cylinder is built on that face's
  // TTRS (QEXIKEBGeometry::GetTTRS); one that ends inside the material is built on none. The two last
  // values are carried: the TTRS factory passes 0 and 0.
  virtual HRESULT CreateThread(QEXISpecObject* iThread, QEXITTRS* iTTRS, QEXBaseUnknown* iContainer,
                               QEXBaseUnknown** oGeometry, int iGeomType, int iFirstOption,
                               int iSecondOption) = 0;
  QEX_RESERVED_SLOT(13)
  QEX_RESERVED_SLOT(14)
  QEX_RESERVED_SLOT(15)
  QEX_RESERVED_SLOT(16)
  QEX_RESERVED_SLOT(17)
  QEX_RESERVED_SLOT(18)
  // The geometric container in which the geometry's body is computed, and its companion value, each
  // with a reference for the caller.
  virtual HRESULT GetContainer(QEXIKEBGeometry* iGeometry, QEXGeoFactory** oContainer,
                               QEXBaseUnknown** oCompanion) = 0;
  // The axis of a geometry built on the TTRS, in millimetres: its diameter and length, its centre, its
  // direction (ioDirection, preset by the caller to (1, 0, 0), is kept when none can be had) and its
  // two ends, A = centre - direction * length / 2 and B = centre + direction * length / 2. A geometry
  // of a part's thread runs as far as that thread (from the face it starts on, into the material); any
  // other as far as the TTRS's cells. ioFurther, preset to 0.0, is carried.
  virtual HRESULT GetAxisData(QEXIKEBGeometry* iGeometry, QEXITTRS* iTTRS, double* oDiameter, double* oLength,
                              double* ioFurther, double oCentre[3], double ioDirection[3], double oPointA[3],
                              double oPointB[3]) = 0;
  QEX_RESERVED_SLOT(21)
  QEX_RESERVED_SLOT(22)
  // The older geometry type code of a GeomType in *ioType, which the caller presets to 100 (undefined).
  virtual HRESULT ConvertGeomType(int& iGeomType, int* ioType) = 0;
  // A TTRS for the geometry, made in the container, with a reference for the caller.
  virtual HRESULT CreateTTRSOfGeometry(QEXIKEBGeometry* iGeometry, QEXBaseUnknown* iContainer,
                                       QEXITTRS** oTTRS) = 0;
  QEX_RESERVED_SLOT(25)
  // The thread of a selection path, with a reference for the caller in *oThread, and a second object,
  // also with a reference, that callers release unread.
  virtual HRESULT GetThread(QEXPathElement* iPath, QEXBaseUnknown** oThread, QEXBaseUnknown** oSecond) = 0;
  // Whether a thread's circle is drawn whole (else three quarters of a turn): *ioFull, preset to false
  // by the caller.
  virtual HRESULT GetFullCircle(bool* ioFull, QEXIKEBGeometry* iGeometry) = 0;
};
QEX_IID(QEXKEBComponent40);
using QEXKEBComponent40_var = QEX_var<QEXKEBComponent40>;
