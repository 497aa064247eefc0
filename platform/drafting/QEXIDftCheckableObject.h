#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The check mark that the drafting infrastructure shows beside an object of its trees.
class QEXIDftCheckableObject : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDftCheckableObject, "B91B213D-9180-44D6-AE2B-B693505DFC49");

  // Marks and unmarks the object: S_OK, also when it already was. An object starts unmarked.
  virtual HRESULT Check() = 0;
  virtual HRESULT Uncheck() = 0;
  virtual bool IsChecked() = 0;
};
QEX_IID(QEXIDftCheckableObject);
