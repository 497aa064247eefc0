#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXISketch;
class QEXITPSViewList;
class QEXMathPlane;

// A view extracted along a profile sketch from other views of its set (its source views): it has no
// drafting view of its own, its annotations are its source views'. Every operation answers an
// HRESULT; E_FAIL for a null argument or an unbound view.
class QEXITPSExtractionView : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSExtractionView, "9A4E2B61-5C07-4D3F-8E19-6B2D0A7C3F52");

  // The source views in order, appended to *ioList (made when null).
  virtual HRESULT GetViews(QEXITPSViewList** ioList) = 0;
  // Replaces the source views; the places of a longer former list are left empty. E_FAIL when an
  // entry could not be written (the others are).
  virtual HRESULT SetViews(QEXITPSViewList* iViews) = 0;
  // 0 to 3 (0 and 2 section views, 1 and 3 section cuts; 2 and 3 on both sides of the profile).
  // E_FAIL, *oType untouched, for any other stored value.
  virtual HRESULT GetExtractionType(int* oType) = 0;
  // Any value but 1, 2 and 3 is stored as 0.
  virtual HRESULT SetExtractionType(int iType) = 0;
  // The profile sketch, with a reference for the caller, whichever document it lies in.
  virtual HRESULT GetSketchProfile(QEXISketch** oSketch) = 0;
  // Links the sketch: directly in the view's document, as a link into another document otherwise;
  // the other link is cleared.
  virtual HRESULT SetSketchProfile(QEXISketch* iSketch) = 0;
  // Whether the extraction side is the other side of the profile. E_FAIL while not stored.
  virtual HRESULT IsInverted(bool* oInverted) = 0;
  // Takes *ioPlane, seen in a source view, onto the extraction view through the transformation that
  // the extraction views' service works out for iObject; ioData and ioPlane must not be null, ioData
  // is handed on. Millimetres.
  virtual HRESULT ComputeTransformation(QEXBaseUnknown* iObject, void* ioData, QEXMathPlane* ioPlane) = 0;
};
QEX_IID(QEXITPSExtractionView);
using QEXITPSExtractionView_var = QEX_var<QEXITPSExtractionView>;
