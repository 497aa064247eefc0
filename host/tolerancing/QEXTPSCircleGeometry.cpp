#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "QEXComponentRegistration.h"
#include "QEXDimensionGeometry.h"
#include "drafting/QEXDrwCoordConverter.h"
#include "drafting/QEXIDrwDimDimension.h"
#include "drafting/QEXIDrwEltInView.h"
#include "drafting/QEXIView.h"
#include "geometry/QEXCell.h"
#include "geometry/QEXCircle.h"
#include "geometry/QEXCylinder.h"
#include "geometry/QEXGeometry.h"
#include "geometry/QEXTolerance.h"
#include "math/QEXMathAxis.h"
#include "runtime/QEXObject.h"
#include "tolerancing/QEXTPSComponent38.h"

namespace {
using CirclePoints = std::array<QEXMathPoint2D, 3>;

struct Round {
  QEXMathAxis Axis;
  double Radius = 0.0;
};

template <class Shape>
std::optional<Round> RoundOf(QEXGeometry* iGeometry) {
  const QEX_var<Shape> shape(iGeometry);
  Round round;
  if (shape.IsNull() || FAILED(shape->GetAxis(round.Axis)) || FAILED(shape->GetRadius(round.Radius)))
    return std::nullopt;
  return round;
}

// The axis and radius of the element: a cylinder, or a circle; none for any other element.
std::optional<Round> RoundElement(QEXBaseUnknown* iElement) {
  const QEXCell_var cell = QEXDimensionElementCell(iElement);
  QEX_var<QEXGeometry> geometry;
  if (cell.IsNull() || FAILED(cell->GetGeometry(geometry.Out())) || geometry.IsNull()) return std::nullopt;
  if (std::optional<Round> cylinder = RoundOf<QEXCylinder>(geometry.Get())) return cylinder;
  return RoundOf<QEXCircle>(geometry.Get());
}

// The view's images of the circle's points at 0, 90 and 180 degrees, when the view sees a circle: the
// images of two perpendicular radii are perpendicular and as long as the radius. None when it sees an
// ellipse or a line.
std::optional<CirclePoints> CircleInView(const Round& iRound, const QEXDrwCoordConverter& iConverter) {
  const QEXMathPoint centre = iRound.Axis.GetOrigin();
  const QEXMathVector first = iRound.Axis.GetFirstDirection() * iRound.Radius;
  const QEXMathVector second = iRound.Axis.GetSecondDirection() * iRound.Radius;
  QEXMathPoint2D centreInView;
  CirclePoints points;
  if (FAILED(iConverter.SpaceToView(centre, centreInView)) ||
      FAILED(iConverter.SpaceToView(centre + first, points[0])) ||
      FAILED(iConverter.SpaceToView(centre + second, points[1])) ||
      FAILED(iConverter.SpaceToView(centre - first, points[2])))
    return std::nullopt;
  const QEXMathVector2D firstInView = points[0] - centreInView;
  const QEXMathVector2D secondInView = points[1] - centreInView;
  const double tolerance = QEXGetDefaultTolerance().Distance;
  if (std::abs(firstInView.Norm() - iRound.Radius) > tolerance ||
      std::abs(secondInView.Norm() - iRound.Radius) > tolerance ||
      std::abs(firstInView.Dot(secondInView)) > tolerance * iRound.Radius)
    return std::nullopt;
  return points;
}

class QEXTPSCircleGeometry final : public QEXObjectWith<QEXTPSComponent38> {
 public:
  QEXTPSCircleGeometry() : QEXObjectWith(QEXLateType::Declare("QEXTPSCircleGeometry")) {}

  HRESULT SetAnnotation(QEXBaseUnknown* iAnnotation) override {
    if (!iAnnotation) return E_INVALIDARG;
    _annotation = iAnnotation;
    return S_OK;
  }

  HRESULT Compute() override {
    _circle.reset();
    const QEXIDrwDimDimension_var dimension(_annotation.Get());
    const QEX_var<QEXIDrwEltInView> element(_annotation.Get());
    if (dimension.IsNull() || element.IsNull()) return E_FAIL;
    QEXBaseUnknown_var view;
    if (element->GetView(view.Out()) != S_OK) return E_FAIL;
    const std::vector<QEXBaseUnknown_var> elements = QEXDimensionElements(*dimension);
    const std::optional<Round> round = elements.empty() ? std::nullopt : RoundElement(elements.front().Get());
    if (round) _circle = CircleInView(*round, QEXDrwCoordConverter(QEXIView_var(view.Get()).Get()));
    return S_OK;
  }

  HRESULT GetResult(bool* oIsCircle) override {
    if (!oIsCircle) return E_INVALIDARG;
    *oIsCircle = _circle.has_value();
    return S_OK;
  }

  HRESULT GetCirclePoints(QEXMathPoint2D& oFirst, QEXMathPoint2D& oSecond, QEXMathPoint2D& oThird) override {
    if (!_circle) return E_FAIL;
    oFirst = (*_circle)[0];
    oSecond = (*_circle)[1];
    oThird = (*_circle)[2];
    return S_OK;
  }

 private:
  ~QEXTPSCircleGeometry() override = default;

  QEXBaseUnknown_var _annotation;
  std::optional<CirclePoints> _circle;
};

QEX_NUMBERED_COMPONENT(QEXTPSComponentNumber::CircleGeometry, QEXTPSCircleGeometry);
}  // namespace
