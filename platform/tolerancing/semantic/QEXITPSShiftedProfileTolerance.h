#pragma once

#include "documents/QEXReservedSlot.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// A profile tolerance whose zone is shifted from the true profile: the shift (the profile value less
// half the tolerance value) and the points that show its side in the model, in the part's coordinates.
// Points are new arrays of three doubles (x, y, z) that the caller frees with delete[].
class QEXITPSShiftedProfileTolerance : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSShiftedProfileTolerance, "50C96D75-882F-4161-B77C-AA540C055FCF");

  QEX_RESERVED_SLOT(1)
  // 2. The shift's magnitude in millimetres; the integer is unused. E_FAIL for a null output or when
  // either value cannot be read.
  virtual HRESULT GetShiftValue(double* oValue, int iUnused) = 0;
  // 3. A point 5 units from the tolerance's first point, on the side of the shift. E_FAIL for a null
  // output, when either value cannot be read or when the tolerance has no point with a direction.
  virtual HRESULT GetShiftSidePoint(double** oPoint) = 0;
  // 4. The tolerance's first point, and 5 units along its direction (unwritten without one). S_OK,
  // both unwritten, when the tolerance has no point; E_FAIL for a null output.
  virtual HRESULT GetShiftPoints(double** oStart, double** oEnd) = 0;
  QEX_RESERVED_SLOT(5)
  QEX_RESERVED_SLOT(6)
};
QEX_IID(QEXITPSShiftedProfileTolerance);
using QEXITPSShiftedProfileTolerance_var = QEX_var<QEXITPSShiftedProfileTolerance>;
