// Placeholders for the camera and list operations, until QEXTPSCaptureCamera.cpp and
// QEXTPSCaptureLists.cpp define them; this file goes when they do.
#include "captures/QEXTPSCaptureImpl.h"

// Each camera, view and list operation here ends at once with E_NOTIMPL, reading none of its
// arguments and changing nothing in the capture. A caller that tests the HRESULT takes its failure
// path. Out arguments are not even cleared, so a pointer, bool or int keeps whatever the caller
// had put in it and means nothing after the call.
HRESULT QEXTPSCaptureImpl::GetActiveView(QEXITPSView**) {
  return E_NOTIMPL;
}

HRESULT QEXTPSCaptureImpl::SetActiveView(QEXITPSView*) {
  return E_NOTIMPL;
}

HRESULT QEXTPSCaptureImpl::GetActiveViewSaved(bool*) {
  return E_NOTIMPL;
}

HRESULT QEXTPSCaptureImpl::SetActiveViewSaved(bool) {
  return E_NOTIMPL;
}

HRESULT QEXTPSCaptureImpl::GetCamera(QEXI3DCamera**) {
  return E_NOTIMPL;
}

HRESULT QEXTPSCaptureImpl::GetCameraObject(QEXI3DCamera**) {
  return E_NOTIMPL;
}

HRESULT QEXTPSCaptureImpl::SetCamera(QEXI3DCamera*) {
  return E_NOTIMPL;
}

HRESULT QEXTPSCaptureImpl::GetViewPointSaved(bool*) {
  return E_NOTIMPL;
}

HRESULT QEXTPSCaptureImpl::SetViewPointSaved(bool) {
  return E_NOTIMPL;
}

HRESULT QEXTPSCaptureImpl::Get3DView(bool*) {
  return E_NOTIMPL;
}

// Refuses false as well as true: switching the mode off counts as a failure too, not as a step
// with nothing to do.
HRESULT QEXTPSCaptureImpl::Set3DView(bool) {
  return E_NOTIMPL;
}

HRESULT QEXTPSCaptureImpl::Set3DViewFrame(const QEXMathPlane*) {
  return E_NOTIMPL;
}

HRESULT QEXTPSCaptureImpl::SetCameraCache(QEXI3DCamera*) {
  return E_NOTIMPL;
}

HRESULT QEXTPSCaptureImpl::ComputeDisplayCamera(QEXI3DCamera**) {
  return E_NOTIMPL;
}

HRESULT QEXTPSCaptureImpl::ApplyPartInstAndBodyDisplay(QEXIUnknownList**) {
  return E_NOTIMPL;
}

HRESULT QEXTPSCaptureImpl::GetDisplayedObjects(QEXIUnknownList**) {
  return E_NOTIMPL;
}

HRESULT QEXTPSCaptureImpl::GetCapturedObjects(QEXIUnknownList**) {
  return E_NOTIMPL;
}

HRESULT QEXTPSCaptureImpl::IsModelLevelAtLeast8(int*) {
  return E_NOTIMPL;
}

HRESULT QEXTPSCaptureImpl::IsHideShowBodyOnLevel7(bool*) {
  return E_NOTIMPL;
}

HRESULT QEXTPSCaptureImpl::IsModelLevelAtLeast9(int*) {
  return E_NOTIMPL;
}

HRESULT QEXTPSCaptureImpl::GetDocumentModelLevel(int*) {
  return E_NOTIMPL;
}

// The list comes by reference and is neither emptied nor filled, so entries from an earlier use
// are still in it after the failure.
HRESULT QEXTPSCaptureImpl::GetMCXFeatures(QEXListValQEXBaseUnknown_var&) {
  return E_NOTIMPL;
}

HRESULT QEXTPSCaptureImpl::IsVersioningCheckClear(int*) {
  return E_NOTIMPL;
}

HRESULT QEXTPSCaptureImpl::GetAllCapturedRecursively(unsigned, QEXIUnknownList**) {
  return E_NOTIMPL;
}

HRESULT QEXTPSCaptureImpl::GetCapturedBodies(QEXIUnknownList**) {
  return E_NOTIMPL;
}
