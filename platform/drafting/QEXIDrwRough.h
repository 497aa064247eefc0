#pragma once

#include "drafting/QEXIDftTextRangeEditor.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The process a roughness symbol calls for, as QEXIDrwRough codes it.
enum class QEXDrwRoughKind { AnyProcess = 1, RemovalRequired = 2, RemovalProhibited = 3 };
// How a roughness symbol is drawn (its four forms), as QEXIDrwRough codes it.
enum class QEXDrwRoughMode { First = 1, Second = 2, Third = 3, Fourth = 4 };
// The direction-of-lay codes of QEXIDrwRough.
enum class QEXDrwRoughLay {
  Unknown = -1,
  Multidirectional = 2,
  Circular = 3,
  Radial = 4,
  Particulate = 5,
  Crossed = 6,
  Parallel = 7,
  Perpendicular = 8
};

// A drafting roughness symbol with six text fields (1 to 6: the roughness value, a second value, the
// machining allowance, the production method, the sampling length, a further requirement), its
// process kind, its drawing mode and its direction of lay. Every operation answers E_FAIL once the
// symbol is removed; codes are written as given.
class QEXIDrwRough : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDrwRough, "5E1D7A30-2C4B-4F8E-A6D3-7B9C0E1F2A0B");
  // The text field at the position (1 to 6), for the caller; S_FALSE and null at another position.
  virtual HRESULT GetTextField(int iPosition, QEXIDftTextRangeEditor** oField) = 0;
  // A QEXDrwRoughKind (0 before one is written).
  virtual HRESULT GetKind(int& oKind) = 0;
  virtual HRESULT SetKind(int iKind) = 0;
  // A QEXDrwRoughMode (0 before one is written).
  virtual HRESULT GetMode(int& oMode) = 0;
  virtual HRESULT SetMode(int iMode) = 0;
  // A QEXDrwRoughLay (Unknown before one is written).
  virtual HRESULT GetLayCode(int& oCode) = 0;
  virtual HRESULT SetLayCode(int iCode) = 0;
};
QEX_IID(QEXIDrwRough);
using QEXIDrwRough_var = QEX_var<QEXIDrwRough>;
