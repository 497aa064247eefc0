#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEX3DRep;
class QEXIDftView;
class QEXITPSList;
class QEXITPSSet;
class QEXITTRSList;
class QEXMathPlane;

// A view of an annotation set (an annotation plane), with the drafting view that carries its plane
// and the 2D counterparts of its annotations. Every operation answers an HRESULT.
class QEXITPSView : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSView, "83AC740F-1500-11D4-949B-0004AC96129F");

  // The set the view belongs to (its father, or else a set that lists it), with a reference.
  virtual HRESULT GetSet(QEXITPSSet** oSet) = 0;
  // Appends the annotations drawn in the view's drafting views, old and current.
  virtual HRESULT GetTPSs(QEXITPSList** ioList) = 0;
  virtual HRESULT GetDftView(QEXIDftView** oView) = 0;
  virtual HRESULT IsActiveView(bool* oActive) = 0;
  // Writes the TTRS that define the view, position by position.
  virtual HRESULT InitViewBlocks(QEXITTRSList* iTTRS) = 0;
  // A new list of the TTRS that define the view; E_FAIL and null when the view has none recorded.
  virtual HRESULT GetTTRSs(QEXITTRSList** oList) = 0;
  virtual HRESULT IsDefinedByTTRS(bool* oDefined) = 0;
  virtual HRESULT SetDefinedByTTRS(bool iDefined) = 0;
  // A new plane, freed by the caller: the drafting view's sketch, its directions made unit vectors.
  virtual HRESULT GetMathPlane(QEXMathPlane** oPlane) = 0;
  // 0 projection, 1 section view, 2 section cut, 3 axonometric; other views leave *oType as it was.
  virtual HRESULT GetViewType(int* oType) = 0;
  virtual HRESULT ComputeWithViewService(const QEXMathPlane* iPlane) = 0;
  virtual HRESULT Set3DContextValue(double iValue) = 0;
  virtual HRESULT Get3DContextValue(double* oValue) = 0;
  // The view's bounds: (xmin, ymin) and (xmax, ymax).
  virtual HRESULT GetBoundInfo(double oFirst[2], double oSecond[2]) = 0;
  // The annotation sketch of the view and a 3D representation of it; either output may be null.
  virtual HRESULT BuildVisu(QEXBaseUnknown** oSketch, QEX3DRep** oRep) = 0;
  // E_INVALIDARG for an object that is no 2D layout view; S_FALSE when the view keeps no sketch.
  virtual HRESULT Set2DLayoutView(QEXBaseUnknown* iLayoutView) = 0;
};
QEX_IID(QEXITPSView);
using QEXITPSView_var = QEX_var<QEXITPSView>;
