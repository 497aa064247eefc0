#pragma once

#include "runtime/QEXResult.h"

// A place in an interface's table of operations that callers count by position but never call: it
// keeps the operations around it at their positions and answers E_NOTIMPL.
#define QEX_RESERVED_SLOT(Position)          \
  virtual HRESULT ReservedSlot##Position() { \
    return E_NOTIMPL;                        \
  }
