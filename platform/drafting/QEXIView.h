#pragma once

#include "documents/QEXISketch.h"
#include "documents/QEXReservedSlot.h"
#include "drafting/QEXIGenerSpec.h"
#include "drafting/QEXIViewName.h"
#include "features/QEXISpecObject.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// A drafting view of the drafting container: its type code, its name and its placement. Callers count
// its operations by position; E_NOTIMPL at a reserved position.
class QEXIView : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIView, "F054D58E-133C-499F-8F60-864E232A57E8");

  // 1: the name as shown ("A", "A.1"); empty without a name or once the view is removed.
  virtual QEXUnicodeString GetViewNameText() = 0;
  QEX_RESERVED_SLOT(2)
  // 3: where the view lies, with a reference for the caller; null once it is removed.
  virtual QEXIGenerSpec_var GetGenerSpec() = 0;
  QEX_RESERVED_SLOT(4)
  QEX_RESERVED_SLOT(5)
  QEX_RESERVED_SLOT(6)
  QEX_RESERVED_SLOT(7)
  QEX_RESERVED_SLOT(8)
  // 9: the type code (QEXDrwViewType); Unknown (12) once the view is removed.
  virtual int GetViewTypeCode() = 0;
  // 10: gives the view that type code (any code is kept); the code is taken by reference and left as
  // it is.
  virtual void SetViewTypeCode(int& ioCode) = 0;
  // 11: the view name; null once the view is removed.
  virtual QEXIViewName_var GetViewName() = 0;
  // 12: as QEXIViewNameOwner::UpdateViewName.
  virtual void UpdateViewName() = 0;
  // 13: the parameter that holds the whole name (a feature); null once the view is removed.
  virtual QEXISpecObject_var GetNameObject() = 0;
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
  // 27: the sketch that carries the view's plane (its absolute position), with a reference for the
  // caller; null once the view is removed.
  virtual QEXISketch_var GetSketch() = 0;
};
QEX_IID(QEXIView);
using QEXIView_var = QEX_var<QEXIView>;
