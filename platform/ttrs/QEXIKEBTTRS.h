#pragma once

#include "documents/QEXReservedSlot.h"
#include "runtime/QEXBaseUnknown.h"
#include "ttrs/QEXTTRSCodes.h"

// The classification of a TTRS as the annotation rules read it, from its last update. Every operation
// answers E_FAIL on a removed TTRS and leaves its out-arguments as they were. Callers reach the side
// flag by its place, the thirty-second of the interface's own operations.
class QEXIKEBTTRS : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBTTRS, "DCEA15B6-D037-4DE8-8197-0475108E488A");
  // Whether it is made of TTRS, its class, its kind mask (bits of QEXTTRSKindMask) and its surface type.
  virtual HRESULT GetClassification(QEXTTRSComposition& oComposition, QEXTTRSClass& oClass, unsigned& oMask,
                                    QEXTTRSSurfaceType& oSurfaceType) = 0;
  // The configuration code (QEXTTRSConfiguration::Code) of this TTRS with another: E_INVALIDARG for
  // null, E_FAIL when the other is no TTRS of this host or is removed.
  virtual HRESULT GetRelationCode(QEXBaseUnknown* iOther, int& oCode) = 0;
  // An indicator of kind that forbids a projected extension of the TTRS when it is 1. This host knows no
  // such kind: 0.
  virtual HRESULT GetKindIndicator(int& oIndicator) = 0;
  // Places that callers count past to reach the side flag, the thirty-second operation.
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
  // The side of its material: true when its first face's normal points away from what the face turns
  // around (a pin, a ball) or, for a plane, always. Two walls of a tube or a hollow ball differ.
  virtual HRESULT GetSideFlag(bool& oFlag) = 0;
};
QEX_IID(QEXIKEBTTRS);
