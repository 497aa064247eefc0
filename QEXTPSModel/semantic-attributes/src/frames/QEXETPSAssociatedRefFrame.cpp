/*
 * Keeps a link to a reference frame in the attribute attr::ReferenceFrame: the setter stores it as
 * a spec object, and the getter reads it back and asks it for the frame interface.
 */
#include "frames/QEXETPSAssociatedRefFrame.h"

#include "support/QEXTPSAttributeNames.h"
#include "tolerancing/QEXITPSReferenceFrame.h"

HRESULT QEXETPSAssociatedRefFrame::SetReferenceFrame(QEXBaseUnknown* iRefFrame) {
  if (!iRefFrame) return E_FAIL;
  QEXAttributes attributes = Attributes();
  if (!attributes.Declares(attr::ReferenceFrame)) return E_FAIL;
  const QEXISpecObject_var frame(iRefFrame);
  if (!frame) return E_FAIL;
  // A link that is not written is no success: the caller keeps the frame it had.
  return attributes.Write(attr::ReferenceFrame, frame);
}

HRESULT QEXETPSAssociatedRefFrame::GetReferenceFrame(QEXITPSReferenceFrame** oRefFrame) {
  if (!oRefFrame || !IsBound()) return E_FAIL;
  const QEXAttributes attributes = Attributes();
  if (!attributes.Declares(attr::ReferenceFrame)) return E_FAIL;
  QEXISpecObject_var frame;
  attributes.Read(attr::ReferenceFrame, frame);
  // The result of the read is not looked at: an empty link is what counts as failure.
  if (!frame) return E_FAIL;
  // QueryInterface hands out a counted reference, which the caller must release.
  return frame->QueryInterface(IID_QEXITPSReferenceFrame, reinterpret_cast<void**>(oRefFrame));
}
