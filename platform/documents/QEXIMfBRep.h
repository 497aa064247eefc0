#pragma once

#include "documents/QEXIBRepAccess.h"
#include "geometry/QEXCell.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// A B-rep feature: what stands for a topological selection among features (the leaf of a selection
// path, the geometry of a reference element). It answers what its selection answers.
class QEXIMfBRep : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIMfBRep, "3A0F7C21-64B8-4E19-9D2A-51C7E8B04A11");
  virtual HRESULT GetBRepKind(QEXBRepKind& oKind) = 0;
  // As QEXIBRepAccess::GetCells.
  virtual HRESULT GetCells(QEXListPtrQEXCell& oCells) = 0;
  // The selection it stands for, for the caller.
  virtual HRESULT GetBRepAccess(QEXIBRepAccess_var& oAccess) = 0;
};
QEX_IID(QEXIMfBRep);
using QEXIMfBRep_var = QEX_var<QEXIMfBRep>;
