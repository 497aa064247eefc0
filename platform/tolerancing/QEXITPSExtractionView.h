#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXISketch;
class QEXITPSViewList;
class QEXMathPlane;

// A view whose annotations are extracted from other views, on one side of a profile. Every operation
// answers an HRESULT.
class QEXITPSExtractionView : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSExtractionView, "9A4E2B61-5C07-4D3F-8E19-6B2D0A7C3F52");

  // The views it extracts from.
  virtual HRESULT GetViews(QEXITPSViewList** ioList) = 0;
  virtual HRESULT SetViews(QEXITPSViewList* iViews) = 0;
  // 0 to 3; any other value is stored as 0.
  virtual HRESULT GetExtractionType(int* oType) = 0;
  virtual HRESULT SetExtractionType(int iType) = 0;
  virtual HRESULT GetSketchProfile(QEXISketch** oSketch) = 0;
  virtual HRESULT SetSketchProfile(QEXISketch* iSketch) = 0;
  virtual HRESULT IsInverted(bool* oInverted) = 0;
  virtual HRESULT ComputeTransformation(QEXBaseUnknown* iObject, void* ioData, QEXMathPlane* ioPlane) = 0;
};
QEX_IID(QEXITPSExtractionView);
using QEXITPSExtractionView_var = QEX_var<QEXITPSExtractionView>;
