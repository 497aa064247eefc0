#pragma once

#include <memory>

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"
#include "ttrs/QEXMathRGE.h"

// A reference geometric element: one face of a part that a TTRS stands on. It answers for the face of
// the part's current solid, which it finds again after every edit. Every operation answers E_FAIL on a
// removed RGE.
class QEXIRGE : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIRGE, "2399008B-E197-48D7-98CC-1F2D21CCCB9D");
  // The face it stands for, as the last update found it: S_OK with the face cell; E_FAIL and null when
  // the face is gone, the RGE is not built or is removed.
  virtual HRESULT GetGeometry(QEXBaseUnknown_var& oGeometry) = 0;
  // A new reference element of its face alone, for the caller; for a surface that no motion keeps,
  // its frame at the face's interior point (QEXMathRGEType::Complex). E_FAIL when it was never
  // classified. The last classification stands while the face is gone.
  virtual HRESULT GetMathRGE(std::unique_ptr<QEXMathRGE>& oRGE) = 0;
  // The feature whose face it stands for: its B-rep element, which designates the face in the part.
  virtual HRESULT GetSupport(QEXBaseUnknown_var& oSupport) = 0;
  // The point, line and plane it was built on, each null when there is none; an RGE of a face was
  // built on none of them. S_OK.
  virtual HRESULT GetSupports(QEXBaseUnknown_var& oPoint, QEXBaseUnknown_var& oLine,
                              QEXBaseUnknown_var& oPlane) = 0;
  // The object that the RGE was made to represent, such as a constructed geometry: S_OK with it,
  // S_FALSE and null when it represents none (an RGE of a part's face).
  virtual HRESULT GetRelatedObject(QEXBaseUnknown_var& oObject) = 0;
  // The object of the product structure through which the RGE reaches its geometry (the occurrence it
  // stands on): S_OK with it; E_FAIL and null for an RGE of a part's own face.
  virtual HRESULT GetProductObject(QEXBaseUnknown_var& oObject) = 0;
};
QEX_IID(QEXIRGE);
