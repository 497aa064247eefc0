#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"
#include "ttrs/QEXITTRS.h"

class QEXITTRSList;

// A datum reference frame's axis system, as the annotation model edits it. Every operation answers an
// HRESULT; E_FAIL for a removed frame.
class QEXIKEBReferenceFrame : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBReferenceFrame, "E9C0EC10-F11C-413C-96A0-72DF5BA11E7B");

  // As QEXITPSReferenceFrame::GetAxisSystem.
  virtual HRESULT GetAxisSystem(QEX_var<QEXITTRS>& oAxisSystem) = 0;
  // As QEXITPSReferenceFrame::SetAxisSystem.
  virtual HRESULT SetAxisSystem(QEX_var<QEXITTRS> iAxisSystem) = 0;
  // Appends the axis system's TTRS at the end of the list; the list's own result. E_INVALIDARG for a
  // null list, E_FAIL for a frame without an axis system.
  virtual HRESULT AppendAxisSystem(QEXITTRSList* ioList) = 0;
};
QEX_IID(QEXIKEBReferenceFrame);
using QEXIKEBReferenceFrame_var = QEX_var<QEXIKEBReferenceFrame>;
