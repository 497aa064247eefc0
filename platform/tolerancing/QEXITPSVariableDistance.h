#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

// The variable distance ("[DV]") of a group of datums of a reference frame's compartment, written
// after the group in parentheses: (A-B)[DV]. Compartments count from 1 to 3, groups from 1. Every
// operation answers an HRESULT.
class QEXITPSVariableDistance : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSVariableDistance, "03EC105F-3270-437C-8437-BB2EF62A69FC");

  // The number of groups of the compartment; -1 and S_FALSE with fewer than two datums.
  virtual HRESULT GetGroupCount(int iBox, int* oCount) = 0;
  virtual HRESULT GetGroupDatums(int iBox, int iGroup, QEXListValQEXBaseUnknown_var* oDatums) = 0;
  // For the given datums (a run of the compartment's, in order), or for the whole compartment.
  virtual HRESULT SetVariableDistance(int iBox, bool iOn, QEXListValQEXBaseUnknown_var* iDatums) = 0;
  // Of the group (the last one when null).
  virtual HRESULT HasVariableDistance(int iBox, bool* oOn, const int* iGroup) = 0;
};
QEX_IID(QEXITPSVariableDistance);
