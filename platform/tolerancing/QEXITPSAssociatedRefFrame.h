#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXITPSReferenceFrame;

// The reference frame a tolerance is associated with; a tolerance without one has none.
class QEXITPSAssociatedRefFrame : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSAssociatedRefFrame, "0E5A7C39-2B84-4F61-A9D3-7C1E6B0F4A31");

  virtual HRESULT SetReferenceFrame(QEXBaseUnknown* iRefFrame) = 0;
  // With a reference for the caller.
  virtual HRESULT GetReferenceFrame(QEXITPSReferenceFrame** oRefFrame) = 0;
};
QEX_IID(QEXITPSAssociatedRefFrame);
using QEXITPSAssociatedRefFrame_var = QEX_var<QEXITPSAssociatedRefFrame>;
