#include <cmath>
#include <optional>
#include <vector>

#include "QEXComponentRegistration.h"
#include "QEXDimensionGeometry.h"
#include "math/QEXMathConstants.h"
#include "runtime/QEXObject.h"
#include "tolerancing/QEXTPSComponent7.h"

namespace {
// A dimension is seen at its true size when what it measures is parallel to the plane to within this
// angle (radians): that of the drafting measures.
constexpr double kAngularTolerance = QEXMathAngularTolerance;

// Whether an angle between the two planes is seen at its true size: the plane's normal is parallel to
// the line where they meet.
bool AngleSeenIn(const std::vector<QEXBaseUnknown_var>& iElements, const QEXMathDirection& iNormal) {
  if (iElements.size() < 2) return false;
  const std::optional<QEXMathDirection> first = QEXDimensionElementNormal(iElements[0].Get());
  const std::optional<QEXMathDirection> second = QEXDimensionElementNormal(iElements[1].Get());
  if (!first || !second) return false;
  return first->Cross(*second).IsParallel(iNormal, kAngularTolerance);
}

// Whether a segment of some length lies parallel to the plane of that normal.
bool SegmentSeenIn(const QEXDrwMeasured& iMeasured, const QEXMathDirection& iNormal) {
  const QEXMathVector segment = iMeasured.To - iMeasured.From;
  const double length = segment.Norm();
  if (length == 0.0) return false;
  return std::abs(segment.Dot(iNormal)) <= length * std::sin(kAngularTolerance);
}

class QEXTPSDimensionPlane final : public QEXObjectWith<QEXTPSComponent7> {
 public:
  QEXTPSDimensionPlane() : QEXObjectWith(QEXLateType::Declare("QEXTPSDimensionPlane")) {}

  HRESULT SetAnnotation(QEXBaseUnknown* iAnnotation) override {
    const QEXIDrwDimDimension_var dimension(iAnnotation);
    if (dimension.IsNull()) return E_INVALIDARG;
    _dimension = dimension;
    _seen = false;
    return S_OK;
  }

  HRESULT GetMeasureMiddle(QEXMathPoint& ioMiddle) override {
    const std::optional<QEXDrwMeasured> measured = Measure();
    if (!measured) return E_FAIL;
    ioMiddle = measured->From + (measured->To - measured->From) * 0.5;
    return S_OK;
  }

  HRESULT GetMeasureDirection(int, QEXMathDirection& ioDirection) override {
    const std::optional<QEXDrwMeasured> measured = Measure();
    if (!measured || measured->Type == QEXDrwDimensionType::Angle) return E_FAIL;
    const QEXMathVector segment = measured->To - measured->From;
    if (segment.Norm() == 0.0) return E_FAIL;
    ioDirection = QEXMathDirection(segment);
    return S_OK;
  }

  HRESULT SetPlane(const QEXMathPlane& iPlane, int) override {
    _plane = iPlane;
    _seen = false;
    return S_OK;
  }

  HRESULT Compute() override {
    _seen = false;
    const std::optional<QEXDrwMeasured> measured = Measure();
    if (!_plane || !measured) return E_FAIL;
    const QEXMathDirection& normal = _plane->GetNormal();
    switch (measured->Type) {
      case QEXDrwDimensionType::Angle:
        _seen = AngleSeenIn(QEXDimensionElements(*_dimension), normal);
        break;
      // Every plane holds a direction across a round element, along which its size shows whole.
      case QEXDrwDimensionType::Radius:
      case QEXDrwDimensionType::Diameter:
        _seen = true;
        break;
      default:
        _seen = SegmentSeenIn(*measured, normal);
    }
    return S_OK;
  }

  HRESULT IsSeenInPlane(bool* oSeen) override {
    if (!oSeen) return E_INVALIDARG;
    *oSeen = _seen;
    return S_OK;
  }

 private:
  ~QEXTPSDimensionPlane() override = default;

  std::optional<QEXDrwMeasured> Measure() const {
    return _dimension.IsNull() ? std::nullopt : QEXDimensionMeasure(*_dimension);
  }

  QEXIDrwDimDimension_var _dimension;
  std::optional<QEXMathPlane> _plane;
  bool _seen = false;
};

QEX_NUMBERED_COMPONENT(QEXTPSComponentNumber::DimensionPlane, QEXTPSDimensionPlane);
}  // namespace
