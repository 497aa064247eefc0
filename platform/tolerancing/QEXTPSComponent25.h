#pragma once

#include "documents/QEXReservedSlot.h"
#include "documents/QEXSO.h"
#include "math/QEXMath2D.h"
#include "math/QEXMathTransformation.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// Where an annotation is placed from the geometry it stands on, and whether its leaders are checked
// against that geometry (the annotation model's component QEXTPSComponentNumber::Placement). A
// placement is anchored on a selected TTRS: at the interior point of the first face its RGEs stand on
// now, leading away from the material along the face's normal there. Callers reach its operations by
// position. A new component holds no anchor. Millimetres.
class QEXTPSComponent25 : public QEXBaseUnknown {
  QEX_INTERFACE(QEXTPSComponent25, "6B1E0D47-93A2-4C58-8F1D-2E7A9C3B5E25");

  // 1: anchors the placement on the TTRS of a path of the selection: the path at iPath, counted from
  // 0, or with -1 the first path that holds a TTRS. The transformation takes the TTRS's geometry to
  // where the annotation stands (the identity for an annotation of the TTRS's own part). Held until
  // the next computation. E_INVALIDARG for a null selection or an index below -1; E_FAIL, with no
  // anchor, when the path holds no TTRS or the TTRS stands on no face now.
  virtual HRESULT ComputeAnchor(QEXSO* iSelection, const QEXMathTransformation& iTransformation,
                                int iPath) = 0;
  // 2: the anchor as the annotation's drafting view shows it (the view of its drafting annotation, or
  // else the drafting view of its set's active view): oPoint in the view's coordinates, and the unit
  // direction in which the annotation stands off it, the face's normal as the view sees it (for a face
  // seen face-on, at 45 degrees up and to the right, as leaders are drawn). E_INVALIDARG for a null
  // annotation; E_FAIL, the outputs untouched, without an anchor or a drafting view.
  virtual HRESULT ComputeInView(QEXBaseUnknown* iAnnotation, QEXMathPoint2D& oPoint,
                                QEXMathVector2D& oDirection) = 0;
  QEX_RESERVED_SLOT(3)
  QEX_RESERVED_SLOT(4)
  QEX_RESERVED_SLOT(5)
  // 6: whether the check that the annotation's leaders end on its geometry is to be left out now:
  // while the leaders of its geometry are being processed (the positioning context of its first TTRS,
  // or of its TTRS list for a default annotation, has its flag raised), they are between two places.
  // False otherwise, and for an annotation without TTRS. E_INVALIDARG for a null annotation or output.
  virtual HRESULT IsLeaderCheckSkipped(QEXBaseUnknown* iAnnotation, bool* oSkipped) = 0;
};
QEX_IID(QEXTPSComponent25);
using QEXTPSComponent25_var = QEX_var<QEXTPSComponent25>;
