#pragma once

#include "knowledge/QEXICkeParm.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The height of an object along the line of its TTRS's reference element: how far a thread runs.
class QEXITTRSHeigthAlongRGELineDirection : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITTRSHeigthAlongRGELineDirection, "F3089669-EF89-4B8B-838B-61BF7990A7FF");

  // A new volatile length parameter, unnamed, holding the height (its value in metres); E_FAIL when
  // the height cannot be had.
  virtual HRESULT GetHeight(QEXICkeParm_var& oHeight) = 0;
};
QEX_IID(QEXITTRSHeigthAlongRGELineDirection);
using QEXITTRSHeigthAlongRGELineDirection_var = QEX_var<QEXITTRSHeigthAlongRGELineDirection>;
