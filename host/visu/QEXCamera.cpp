/*
 * Builds cameras, and sets up and reframes the viewpoints they can be made from. Both keep an up
 * direction perpendicular to the sight, which Perpendicular ensures whatever direction the caller
 * gives. Reframe moves a viewpoint so that a bounding sphere fits its window, and
 * QEXCreateCameraFromViewpoint copies the viewpoint's placement, angle, zoom and projection into a
 * new camera through the camera's own checked setters.
 */
#include <cmath>

#include "knowledge/QEXUnits.h"
#include "math/QEXMathConstants.h"
#include "runtime/QEXObject.h"
#include "visu/QEX3DViewpoint.h"
#include "visu/QEXFrm3DCamera.h"
#include "visu/QEXI3DCamera.h"

namespace {
// The up direction made perpendicular to the sight; when it is parallel to it, the perpendicular that
// lies nearest to the axis least aligned with the sight.
QEXMathDirection Perpendicular(const QEXMathDirection& iUp, const QEXMathDirection& iSight) {
  // Takes away the part of the up direction that lies along the sight; this relies on the sight
  // having length 1.
  const QEXMathVector up = iUp - iSight * iUp.Dot(iSight);
  if (up.SquareNorm() > QEXMathAngularTolerance) return QEXMathDirection(up);
  // The axis chosen cannot be parallel to the sight. With |X| below 0.5 the square norm left of
  // the X axis is above 0.75; otherwise Y squared is at most 0.75, which leaves at least 0.25 of
  // the Y axis.
  const QEXMathVector axis =
      std::abs(iSight.X) < 0.5 ? QEXMathVector{1.0, 0.0, 0.0} : QEXMathVector{0.0, 1.0, 0.0};
  return QEXMathDirection(axis - iSight * axis.Dot(iSight));
}

class QEXHostCamera final : public QEXObjectWith<QEXFrm3DCamera, QEXI3DCamera, QEXICamera> {
 public:
  QEXHostCamera(const QEXUnicodeString& iName, const QEXMathPoint& iOrigin,
                const QEXMathDirection& iDirection, const QEXMathDirection& iZenith)
      : QEXObjectWith(QEXLateType::Declare("QEXFrm3DCamera")),
        _name(iName),
        _origin(iOrigin),
        _direction(iDirection),
        _zenith(Perpendicular(iZenith, iDirection)),
        _target(iOrigin + iDirection * QEX3DViewpoint::kDefaultFocusDistance) {}

  // QEXFrm3DCamera
  void SetTarget(const QEXMathPoint& iTarget) override { _target = iTarget; }
  HRESULT SetType(int iType) override {
    const auto type = static_cast<QEXCameraType>(iType);
    if (type != QEXCameraType::Conic && type != QEXCameraType::Cylindric) return E_INVALIDARG;
    _type = type;
    return S_OK;
  }
  HRESULT SetViewAngle(double iDegrees) override {
    // Written as a negated range so that a NaN, for which both comparisons are false, is refused
    // too.
    if (!(iDegrees > 0.0 && iDegrees < 180.0)) return E_INVALIDARG;
    _viewAngle = iDegrees;
    return S_OK;
  }
  HRESULT SetZoom(double iZoom) override {
    if (!(iZoom > 0.0)) return E_INVALIDARG;
    _zoom = iZoom;
    return S_OK;
  }
  // QEXI3DCamera
  QEXMathPoint GetOrigin() override { return _origin; }
  QEXMathDirection GetDirection() override { return _direction; }
  QEXMathDirection GetZenith() override { return _zenith; }
  QEXMathPoint GetTarget() override { return _target; }
  double GetViewAngle() override { return _viewAngle; }
  double GetZoom() override { return _zoom; }
  int GetType() override { return static_cast<int>(_type); }
  // QEXICamera
  QEXUnicodeString GetName() override { return _name; }

 private:
  ~QEXHostCamera() override = default;

  QEXUnicodeString _name;
  QEXMathPoint _origin;
  QEXMathDirection _direction;
  QEXMathDirection _zenith;
  QEXMathPoint _target;
  double _viewAngle = QEX3DViewpoint::kDefaultViewAngle;
  double _zoom = 1.0;
  QEXCameraType _type = QEXCameraType::Conic;
};
}  // namespace

void QEX3DViewpoint::Set(const QEXMathPoint& iOrigin, const QEXMathDirection& iSight,
                         const QEXMathDirection& iUp) {
  // Focus distance, view angle and zoom are left as they were.
  _origin = iOrigin;
  _sight = iSight;
  _up = Perpendicular(iUp, iSight);
}

HRESULT QEX3DViewpoint::Reframe(double iWidth, double iHeight, double iMillimetresPerUnit, double iRatio,
                                const QEX3DBoundingSphere& iSphere) {
  // Every argument is checked before the first assignment, so a refused call leaves the viewpoint
  // unchanged.
  if (iSphere.Empty || !(iSphere.Radius > 0.0)) return E_INVALIDARG;
  if (!(iWidth > 0.0 && iHeight > 0.0 && iMillimetresPerUnit > 0.0 && iRatio > 0.0)) return E_INVALIDARG;
  const double windowRatio = iWidth / iHeight;
  // The half height to show grows when the window is too narrow for iRatio. With radius 50 and
  // ratio 1, a window of 800 by 400 keeps 50; one of 400 by 800 has a window ratio of 0.5 and
  // needs 100, so that its half width still covers 50.
  const double halfHeight = iSphere.Radius * std::max(1.0, iRatio / windowRatio);
  _origin = iSphere.Centre - _sight * _focusDistance;
  // Angle and zoom describe the same half height. For 100 at a focus distance of 100 the angle is
  // 90 degrees; a window 800 units high at 0.25 mm per unit gives a zoom of 1.
  _viewAngle = Degrees(2.0 * std::atan(halfHeight / _focusDistance));
  _zoom = iHeight * iMillimetresPerUnit * 0.5 / halfHeight;
  return S_OK;
}

QEXFrm3DCamera* QEXFrm3DCamera::Create(const QEXUnicodeString& iName, const QEXMathPoint& iOrigin,
                                       const QEXMathDirection& iDirection, const QEXMathDirection& iZenith) {
  return new QEXHostCamera(iName, iOrigin, iDirection, iZenith);
}

HRESULT QEXCreateCameraFromViewpoint(const QEX3DViewpoint& iViewpoint, QEXICamera** oCamera) {
  if (!oCamera) return E_INVALIDARG;
  auto* camera = new QEXHostCamera("Camera", iViewpoint.Origin(), iViewpoint.Sight(), iViewpoint.Up());
  // Replaces the default target, which the constructor puts at the default focus distance along
  // the sight.
  camera->SetTarget(iViewpoint.Target());
  camera->SetViewAngle(iViewpoint.ViewAngle());
  camera->SetZoom(iViewpoint.Zoom());
  camera->SetType(static_cast<int>(iViewpoint.Projection()));
  *oCamera = camera;
  return S_OK;
}
