#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// A cell of dimension 3: the material of a solid, bounded by its shells.
class QEXVolume : public QEXBaseUnknown {
  QEX_INTERFACE(QEXVolume, "9D2B6F40-5C13-4E7A-B8D1-2A4C6E8F1014");
  // In cubic millimetres.
  virtual HRESULT GetVolume(double& oVolume) = 0;
};
QEX_IID(QEXVolume);
using QEXVolume_var = QEX_var<QEXVolume>;
