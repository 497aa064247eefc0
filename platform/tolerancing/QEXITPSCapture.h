#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXI3DCamera;
class QEXITPSList;
class QEXITPSSet;
class QEXITPSView;
class QEXITPSViewList;
class QEXIUnknownList;

// The older interface of a capture: each operation runs the one of QEXIKEBCapture of the same name,
// with the same arguments and answers, except GetSet, which gives the set as a QEXITPSSet. Every
// operation answers an HRESULT.
class QEXITPSCapture : public IUnknown {
  QEX_INTERFACE(QEXITPSCapture, "4D6B8F02-1E35-4A7C-9B60-2C8E5F1A7D32");

  // E_FAIL for null, an unbound capture or when no set is found.
  virtual HRESULT GetSet(QEXITPSSet** oSet) = 0;
  virtual HRESULT IsCurrent(bool* oCurrent) = 0;
  virtual HRESULT SetCurrent(bool iCurrent) = 0;
  virtual HRESULT GetCapturedTPSs(QEXITPSList** ioList) = 0;
  virtual HRESULT SetCapturedTPSs(QEXITPSList* iList) = 0;
  virtual HRESULT GetCapturedViews(QEXITPSViewList** ioList) = 0;
  virtual HRESULT SetCapturedViews(QEXITPSViewList* iList) = 0;
  virtual HRESULT GetActiveView(QEXITPSView** oView) = 0;
  virtual HRESULT SetActiveView(QEXITPSView* iView) = 0;
  virtual HRESULT GetActiveViewSaved(bool* oSaved) = 0;
  virtual HRESULT SetActiveViewSaved(bool iSaved) = 0;
  virtual HRESULT GetClippingPlaneActive(bool* oActive) = 0;
  virtual HRESULT SetClippingPlaneActive(bool iActive) = 0;
  virtual HRESULT GetCamera(QEXI3DCamera** oCamera) = 0;
  virtual HRESULT SetCamera(QEXI3DCamera* iCamera) = 0;
  virtual HRESULT GetViewPointSaved(bool* oSaved) = 0;
  virtual HRESULT SetViewPointSaved(bool iSaved) = 0;
  virtual HRESULT GetCapturedCGs(QEXIUnknownList** ioList) = 0;
  virtual HRESULT SetCapturedCGs(QEXIUnknownList* iList) = 0;
  virtual HRESULT Get3DView(bool* oState) = 0;
  virtual HRESULT Set3DView(bool iState) = 0;
  // A new string that the caller frees.
  virtual HRESULT GetText(wchar_t** oText) = 0;
  virtual HRESULT SetText(const wchar_t* iText) = 0;
  virtual HRESULT GetCapturedPartInstAndBody(QEXIUnknownList** ioList) = 0;
  virtual HRESULT SetCapturedPartInstAndBody(QEXIUnknownList* iList) = 0;
  virtual HRESULT GetManageHideShowBody(bool* oManage) = 0;
  virtual HRESULT SetManageHideShowBody(bool iManage) = 0;
};
QEX_IID(QEXITPSCapture);
using QEXITPSCapture_var = QEX_var<QEXITPSCapture>;
