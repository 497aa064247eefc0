#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

class QEXI3DCamera;
class QEXIKEBSet;
class QEXITPSCaptureList;
class QEXITPSList;
class QEXITPSView;
class QEXITPSViewList;
class QEXIUnknownList;
class QEXMathPlane;

// A capture: a saved presentation state of an annotation set (what it shows, its camera, its active
// view, its clipping and display modes). Every operation answers an HRESULT. List getters append to
// the caller's list (made when null); the external-link getters also give the stored list's size and
// how many of its items resolved.
class QEXIKEBCapture : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBCapture, "4D6B8F02-1E35-4A7C-9B60-2C8E5F1A7D31");

  virtual HRESULT GetSet(QEXIKEBSet** oSet) = 0;
  virtual HRESULT IsCurrent(bool* oCurrent) = 0;
  virtual HRESULT SetCurrent(bool iCurrent) = 0;
  virtual HRESULT GetCapturedTPSs(QEXITPSList** ioList) = 0;
  virtual HRESULT SetCapturedTPSs(QEXITPSList* iList) = 0;
  virtual HRESULT GetCapturedCaptures(QEXITPSCaptureList** ioList) = 0;
  virtual HRESULT SetCapturedCaptures(QEXITPSCaptureList* iList) = 0;
  virtual HRESULT GetCapturedViews(QEXITPSViewList** ioList) = 0;
  virtual HRESULT SetCapturedViews(QEXITPSViewList* iList) = 0;
  virtual HRESULT GetActiveView(QEXITPSView** oView) = 0;
  virtual HRESULT SetActiveView(QEXITPSView* iView) = 0;
  virtual HRESULT GetActiveViewSaved(bool* oSaved) = 0;
  virtual HRESULT SetActiveViewSaved(bool iSaved) = 0;
  virtual HRESULT GetClippingPlaneActive(bool* oActive) = 0;
  virtual HRESULT SetClippingPlaneActive(bool iActive) = 0;
  virtual HRESULT GetCamera(QEXI3DCamera** oCamera) = 0;
  virtual HRESULT GetCameraObject(QEXI3DCamera** oCamera) = 0;
  virtual HRESULT SetCamera(QEXI3DCamera* iCamera) = 0;
  virtual HRESULT GetViewPointSaved(bool* oSaved) = 0;
  virtual HRESULT SetViewPointSaved(bool iSaved) = 0;
  virtual HRESULT GetCapturedCGs(QEXIUnknownList** ioList) = 0;
  virtual HRESULT SetCapturedCGs(QEXIUnknownList* iList) = 0;
  virtual HRESULT GetCapturedPartInstAndBody(QEXIUnknownList** ioList) = 0;
  virtual HRESULT SetCapturedPartInstAndBody(QEXIUnknownList* iList) = 0;
  virtual HRESULT ApplyPartInstAndBodyDisplay(QEXIUnknownList** ioList) = 0;
  virtual HRESULT GetManageHideShowBody(bool* oManage) = 0;
  virtual HRESULT SetManageHideShowBody(bool iManage) = 0;
  virtual HRESULT Get3DView(bool* oState) = 0;
  virtual HRESULT Set3DView(bool iState) = 0;
  virtual HRESULT Set3DViewFrame(const QEXMathPlane* iPlane) = 0;
  // A new string that the caller frees.
  virtual HRESULT GetText(wchar_t** oText) = 0;
  virtual HRESULT SetText(const wchar_t* iText) = 0;
  virtual HRESULT GetDisplayedObjects(QEXIUnknownList** ioList) = 0;
  virtual HRESULT GetCapturedObjects(QEXIUnknownList** ioList) = 0;
  virtual HRESULT SetCameraCache(QEXI3DCamera* iCamera) = 0;
  virtual HRESULT GetViewModeType(int* oType) = 0;
  virtual HRESULT SetViewModeType(int iType) = 0;
  virtual HRESULT GetManageViewMode(bool* oManage) = 0;
  virtual HRESULT SetManageViewMode(bool iManage) = 0;
  // Not used: S_OK.
  virtual HRESULT Reserved56() = 0;
  virtual HRESULT GetExtLinkCapturedCaptures(QEXIUnknownList** ioList, unsigned* oSize, unsigned* oRead) = 0;
  virtual HRESULT SetExtLinkCapturedCaptures(QEXIUnknownList* iList) = 0;
  virtual HRESULT GetExtLinkCapturedTPSs(QEXIUnknownList** ioList, unsigned* oSize, unsigned* oRead) = 0;
  virtual HRESULT SetExtLinkCapturedTPSs(QEXIUnknownList* iList) = 0;
  virtual HRESULT GetCapturedPartInstAndBodyList(QEXIUnknownList** ioList, unsigned* oSize,
                                                 unsigned* oRead) = 0;
  virtual HRESULT SetCapturedPartInstAndBodyList(QEXIUnknownList* iList) = 0;
  virtual HRESULT GetCapturedZgTPSs(QEXIUnknownList** ioList, unsigned* oSize, unsigned* oRead) = 0;
  virtual HRESULT SetCapturedZgTPSs(QEXIUnknownList* iList) = 0;
  virtual HRESULT GetCapturedZgViews(QEXIUnknownList** ioList, unsigned* oSize, unsigned* oRead) = 0;
  virtual HRESULT SetCapturedZgViews(QEXIUnknownList* iList) = 0;
  virtual HRESULT GetExtLinkCapturedViews(QEXIUnknownList** ioList, unsigned* oSize, unsigned* oRead) = 0;
  virtual HRESULT SetExtLinkCapturedViews(QEXIUnknownList* iList) = 0;
  virtual HRESULT GetExtLinkCapturedCGs(QEXIUnknownList** ioList, unsigned* oSize, unsigned* oRead) = 0;
  virtual HRESULT SetExtLinkCapturedCGs(QEXIUnknownList* iList) = 0;
  virtual HRESULT GetCaptured2DLViews(QEXIUnknownList** ioList) = 0;
  virtual HRESULT SetCaptured2DLViews(QEXIUnknownList* iList) = 0;
  virtual HRESULT IsModelLevelAtLeast8(int* oResult) = 0;
  virtual HRESULT IsHideShowBodyOnLevel7(bool* oResult) = 0;
  virtual HRESULT IsModelLevelAtLeast9(int* oResult) = 0;
  // Accepted and not used.
  virtual HRESULT SetManageFavoriteContext(QEXBaseUnknown* iUnused) = 0;
  virtual HRESULT GetDocumentModelLevel(int* oLevel) = 0;
  // Not used: E_NOTIMPL.
  virtual HRESULT Reserved78() = 0;
  virtual HRESULT GetMCXFeatures(QEXListValQEXBaseUnknown_var& oFeatures) = 0;
  virtual HRESULT IsVersioningCheckClear(int* oResult) = 0;
  virtual HRESULT ComputeDisplayCamera(QEXI3DCamera** oCamera) = 0;
  virtual HRESULT GetAllCapturedRecursively(unsigned iLevel, QEXIUnknownList** ioList) = 0;
  virtual HRESULT GetCapturedBodies(QEXIUnknownList** ioList) = 0;
};
QEX_IID(QEXIKEBCapture);
using QEXIKEBCapture_var = QEX_var<QEXIKEBCapture>;
