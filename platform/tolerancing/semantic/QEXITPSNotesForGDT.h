#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// The three note texts of a tolerance frame (0 above it, 1 in the middle, 2 below it) and the
// automatic display position of the notes. Every operation answers E_FAIL where the attribute is
// missing (an older tolerance) or not valuated, and for a note index other than 0, 1 and 2.
class QEXITPSNotesForGDT : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSNotesForGDT, "DE5B7D98-5F32-4911-B7BC-EBC79B41B3D1");

  // 1, 2. The write's result; S_OK.
  virtual HRESULT SetAutoDisplayPosition(int iPosition) = 0;
  virtual HRESULT GetAutoDisplayPosition(int* oPosition) = 0;
  // 3, 4. The write's result; S_OK.
  virtual HRESULT SetNoteText(int iIndex, const QEXUnicodeString& iText) = 0;
  virtual HRESULT GetNoteText(int iIndex, QEXUnicodeString& oText) = 0;
};
QEX_IID(QEXITPSNotesForGDT);
using QEXITPSNotesForGDT_var = QEX_var<QEXITPSNotesForGDT>;
