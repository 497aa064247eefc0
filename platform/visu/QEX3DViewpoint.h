#pragma once

#include "math/QEXMathDirection.h"
#include "math/QEXMathPoint.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXResult.h"
#include "visu/QEX3DRep.h"
#include "visu/QEXI3DCamera.h"

// Where the viewer looks from: an eye point, a sight and an up direction, the focus distance to what is
// looked at, a projection with its view angle, and a zoom. A new viewpoint looks along -Z from (0, 0, focus),
// with Y up, at the origin.
class QEX_HOST_API QEX3DViewpoint {
 public:
  // Millimetres and degrees.
  static constexpr double kDefaultFocusDistance = 1000.0;
  static constexpr double kDefaultViewAngle = 30.0;

  QEX3DViewpoint() = default;

  // The eye point and the two directions; the up direction is made perpendicular to the sight (any
  // perpendicular when it is parallel to it). The focus distance stays.
  void Set(const QEXMathPoint& iOrigin, const QEXMathDirection& iSight, const QEXMathDirection& iUp);
  // Makes the sphere fill the height of a window of iWidth x iHeight support units, each
  // iMillimetresPerUnit wide: the target becomes the sphere's centre, the eye stays the focus distance
  // back along the sight, the view angle opens to the half height seen there, and the zoom is the scale
  // at which that height fills the window. A window narrower than iRatio (width over height) shows more
  // height, so that the sphere's width fits too. E_INVALIDARG for an empty sphere, or a size, a unit
  // or a ratio that is not above 0, nothing changed.
  HRESULT Reframe(double iWidth, double iHeight, double iMillimetresPerUnit, double iRatio,
                  const QEX3DBoundingSphere& iSphere);

  const QEXMathPoint& Origin() const { return _origin; }
  const QEXMathDirection& Sight() const { return _sight; }
  const QEXMathDirection& Up() const { return _up; }
  double FocusDistance() const { return _focusDistance; }
  // One focus distance ahead of the eye.
  QEXMathPoint Target() const { return _origin + _sight * _focusDistance; }
  double ViewAngle() const { return _viewAngle; }
  // The scale of the picture: window millimetres per model millimetre.
  double Zoom() const { return _zoom; }
  QEXCameraType Projection() const { return _projection; }

 private:
  QEXMathPoint _origin{0.0, 0.0, kDefaultFocusDistance};
  QEXMathDirection _sight{0.0, 0.0, -1.0};
  QEXMathDirection _up{0.0, 1.0, 0.0};
  double _focusDistance = kDefaultFocusDistance;
  double _viewAngle = kDefaultViewAngle;
  double _zoom = 1.0;
  QEXCameraType _projection = QEXCameraType::Conic;
};

// A new camera named "Camera" that sees what the viewpoint sees, with a reference for the caller; it
// answers QEXI3DCamera and QEXFrm3DCamera. E_INVALIDARG for a null output.
QEX_HOST_API HRESULT QEXCreateCameraFromViewpoint(const QEX3DViewpoint& iViewpoint, QEXICamera** oCamera);
