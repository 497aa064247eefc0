#pragma once

#include "behaviours/QEXEBuildAdapt.h"

#include "math/QEXMathPlane.h"
#include "math/QEXMathVector.h"

class QEXIDrwAssociativePosition;

// The build of annotations drawn by a drafting annotation (every kind but dimensions and restricted
// areas): its own step places the drafting annotation in its plane. The associative links of the
// drafting annotation and its leaders are anchored anew, the Z of the plane follows the anchor, a
// note shown as a ditto shows it in its frame, and a datum target takes its form from its geometry.
class QEXEBuildTPS final : public QEXEBuildAdapt {
 public:
  HRESULT BuildSpecifics() override;

 private:
  void ApplyNoaDittoFrame(QEXBaseUnknown& iDraftingAnnotation);
  // Places the drafting annotation by its anchors: re-anchors its links and corrects its Z.
  void Place(QEXBaseUnknown& iDraftingAnnotation);
  // The height of the anchor above the plane of the drafting view, millimetres: the Z of the
  // annotation that the drafting annotation is attached to, or the anchor's own. E_FAIL when it cannot
  // be told.
  HRESULT ComputeZFromPosition(QEXIDrwAssociativePosition& iPosition, double& oZ);
  // The local coordinates of an anchor in the axis system of its TTRS, as its position keeps them
  // ("XLocal", "YLocal", and its height along the third direction); 0 for each that cannot be read.
  static QEXMathVector ReadLocalPosition(QEXIDrwAssociativePosition& iPosition);
  // The coordinates of the point in the plane's axis: along its two directions, then its normal.
  static QEXMathVector ToLocalCoordinates(const QEXMathPoint& iPoint, const QEXMathPlane& iPlane);
};
