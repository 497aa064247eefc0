/*
 * Answers for sketches and their elements from the attributes stored on their features. An
 * element's flat list of numbers becomes 2D points, which the plane of its father sketch turns
 * into 3D points and then a line, each step passing on a failure of the one before. No geometry is
 * cached, so an answer follows the attributes as they now stand. The edition count is the only
 * state the extensions hold.
 */
#include <cmath>
#include <vector>

#include "QEXShapeFeatures.h"
#include "documents/QEXISketch.h"
#include "features/QEXAttributes.h"
#include "math/QEXMathConstants.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXExtension.h"

namespace {
namespace attr {
inline constexpr Attribute<QEXISpecObject_var> Elements{"Elements"};
inline constexpr Attribute<int> Kind{"Kind"};
inline constexpr Attribute<double> Points{"Points"};
}  // namespace attr

// A sketch's answers: its plane from "Axis", its elements from "Elements", its editions counted.
class QEXSketchFeature final : public QEXExtension<QEXISketch> {
 public:
  HRESULT OpenEdition(int) override {
    if (Feature().IsNull()) return E_FAIL;
    ++_editions;
    return S_OK;
  }

  HRESULT IsInEdition(bool& oOpen) override {
    if (Feature().IsNull()) return E_FAIL;
    oOpen = _editions > 0;
    return S_OK;
  }

  HRESULT CloseEdition(int, int) override {
    const QEXISpecObject_var sketch = Feature();
    if (sketch.IsNull() || _editions == 0) return E_FAIL;
    // Editions nest: after two opens, the first close takes the count from 2 to 1 and returns, and
    // the second reaches 0 and updates the sketch. A close without an open has already failed, so
    // the count cannot go negative.
    if (--_editions > 0) return S_OK;
    // The count is already 0 here, so the edition is closed even when the update fails.
    return sketch->Update();
  }

  HRESULT GetAbsolutePosition(QEXMathPoint& oOrigin, QEXMathVector& oFirst, QEXMathVector& oSecond) override {
    const QEXISpecObject_var sketch = Feature();
    QEXMathAxis axis;
    if (sketch.IsNull()) return E_FAIL;
    QEX_TRY(QEXReadAxis(sketch.Get(), axis));
    oOrigin = axis.GetOrigin();
    oFirst = axis.GetFirstDirection();
    // The second direction is not stored: QEXReadAxis derives it from the first and the third.
    oSecond = axis.GetSecondDirection();
    return S_OK;
  }

  HRESULT SetAbsolutePosition(const QEXMathPoint& iOrigin, const QEXMathVector& iFirst,
                              const QEXMathVector& iSecond) override {
    const QEXISpecObject_var sketch = Feature();
    if (sketch.IsNull()) return E_FAIL;
    // iSecond need not be perpendicular to iFirst; it only fixes the plane and its side. For
    // (1,0,0) and (1,1,0) the normal is (0,0,1), and the second direction becomes (0,1,0).
    // Parallel directions give a zero normal and are refused.
    const QEXMathVector normal = iFirst.Cross(iSecond);
    if (iFirst.SquareNorm() == 0.0 || normal.SquareNorm() == 0.0) return E_INVALIDARG;
    const QEXMathDirection first(iFirst);
    const QEXMathDirection third(normal);
    return QEXWriteAxis(sketch.Get(), QEXMathAxis(iOrigin, first, third.Cross(first), third));
  }

  // Appends to the caller's list without clearing it. Null elements are skipped, so an index in
  // the list need not match a position in the attribute.
  HRESULT GetElements(QEXListValQEXISpecObject_var& ioElements) override {
    const QEXISpecObject_var sketch = Feature();
    if (sketch.IsNull()) return E_FAIL;
    const QEXAttributes attributes(sketch.Get());
    for (int position = 1; position <= attributes.Size(attr::Elements); ++position) {
      QEXISpecObject_var element;
      attributes.Read(attr::Elements, element, position);
      if (!element.IsNull()) ioElements.Append(element);
    }
    return S_OK;
  }

 private:
  // The sketch, also when another object answers for it by delegation.
  QEXISpecObject_var Feature() const { return QEXISpecObject_var(&Target()); }

  int _editions = 0;
};

// The number of defining points of each kind of element.
int PointCount(QEXSketchElementKind iKind) {
  // A circle's two points are its centre and a point on it, as Redefine writes them.
  return iKind == QEXSketchElementKind::Point ? 1 : 2;
}

// A sketch element's answers, from "Kind" and "Points" and its sketch's plane.
class QEXSketchElementFeature final : public QEXExtension<QEXISketchElement, QEXI2DAxis, QEXI2DCircle> {
 public:
  HRESULT GetSketch(QEXISpecObject_var& oSketch) override {
    const QEXISpecObject_var element = Feature();
    oSketch = element.IsNull() ? QEXISpecObject_var() : QEXISpecObject_var::Adopt(element->GetFather());
    // oSketch is filled before this test, so only S_OK says that the father is a sketch.
    return QEXISketch_var(oSketch).IsNull() ? E_FAIL : S_OK;
  }

  HRESULT GetKind(QEXSketchElementKind& oKind) override {
    const QEXISpecObject_var element = Feature();
    int kind = 0;
    if (element.IsNull()) return E_FAIL;
    QEX_TRY(QEXAttributes(element.Get()).Read(attr::Kind, kind));
    // The range test takes Axis as the largest kind; one added after it would be refused here.
    if (kind < 0 || kind > static_cast<int>(QEXSketchElementKind::Axis)) return E_FAIL;
    oKind = static_cast<QEXSketchElementKind>(kind);
    return S_OK;
  }

  HRESULT GetPoint2D(int iPosition, QEXMathPoint2D& oPoint) override {
    QEXSketchElementKind kind = QEXSketchElementKind::Point;
    QEX_TRY(GetKind(kind));
    if (iPosition < 1 || iPosition > PointCount(kind)) return E_INVALIDARG;
    const QEXAttributes attributes(Feature().Get());
    // The list must hold exactly two numbers a point for its kind, or the positions below could
    // not be relied on.
    if (attributes.Size(attr::Points) != 2 * PointCount(kind)) return E_FAIL;
    // Attribute positions run from 1: the first point is at 1 and 2, the second at 3 and 4.
    QEX_TRY(attributes.Read(attr::Points, oPoint.X, 2 * iPosition - 1));
    return attributes.Read(attr::Points, oPoint.Y, 2 * iPosition);
  }

  HRESULT GetPoint3D(int iPosition, QEXMathPoint& oPoint) override {
    QEXMathPoint2D point;
    QEX_TRY(GetPoint2D(iPosition, point));
    QEXISpecObject_var sketch;
    QEX_TRY(GetSketch(sketch));
    QEXMathPoint origin;
    QEXMathVector first, second;
    QEX_TRY(QEXISketch_var(sketch)->GetAbsolutePosition(origin, first, second));
    // With the origin (10,0,0) and directions along X and Y, the 2D point (2,3) becomes (12,3,0).
    oPoint = origin + point.X * first + point.Y * second;
    return S_OK;
  }

  HRESULT GetLine(QEXMathLine& oLine) override {
    QEXMathPoint start, end;
    QEX_TRY(GetPoint3D(1, start));
    QEX_TRY(GetPoint3D(2, end));
    // Coincident points give no direction for a line.
    if (start == end) return E_FAIL;
    oLine = QEXMathLine(start, end);
    return S_OK;
  }

  // The centre is where the perpendicular bisectors of two chords meet.
  HRESULT Redefine(const QEXMathPoint2D& iFirst, const QEXMathPoint2D& iSecond, const QEXMathPoint2D& iThird,
                   int iMode) override {
    if (iMode != static_cast<int>(QEXCircleRedefinition::ThroughThreePoints)) return E_INVALIDARG;
    const QEXMathVector2D first = iSecond - iFirst;
    const QEXMathVector2D second = iThird - iFirst;
    // Four times the signed area of the triangle of the three points: near zero when they are in
    // line or two coincide, and then no circle passes through them.
    const double cross = 2.0 * (first.X * second.Y - first.Y * second.X);
    // The tolerance is squared because the cross product is a product of two lengths.
    if (std::abs(cross) <= QEXMathLengthTolerance * QEXMathLengthTolerance) return E_INVALIDARG;
    const double firstSquare = first.X * first.X + first.Y * first.Y;
    const double secondSquare = second.X * second.X + second.Y * second.Y;
    // For (0,0), (2,0) and (0,2), cross is 8 and both squares are 4, so the centre is (1,1).
    const QEXMathPoint2D centre{iFirst.X + (second.Y * firstSquare - first.Y * secondSquare) / cross,
                                iFirst.Y + (first.X * secondSquare - second.X * firstSquare) / cross};
    QEXAttributes attributes(Feature().Get());
    // The radius is not stored: it is the distance from the centre to iFirst.
    const double points[] = {centre.X, centre.Y, iFirst.X, iFirst.Y};
    for (int position = 1; position <= 4; ++position)
      QEX_TRY(attributes.Write(attr::Points, points[position - 1], position));
    return S_OK;
  }

 private:
  QEXISpecObject_var Feature() const {
    return QEXISpecObject_var(static_cast<QEXISketchElement*>(const_cast<QEXSketchElementFeature*>(this)));
  }
};

// Reads the kind straight from the attribute; an object that is no feature, or whose kind cannot
// be read, is simply not of the kind.
bool IsOfKind(QEXBaseUnknown* iElement, QEXSketchElementKind iKind) {
  const QEXISpecObject_var element(iElement);
  int kind = -1;
  if (element.IsNull() || FAILED(QEXAttributes(element.Get()).Read(attr::Kind, kind))) return false;
  return kind == static_cast<int>(iKind);
}

// Only a sketch's axis is a 2D axis, only its circle a 2D circle.
int IsAxis(QEXBaseUnknown* iElement, const QEXIID&) {
  return IsOfKind(iElement, QEXSketchElementKind::Axis) ? 1 : 0;
}
int IsCircle(QEXBaseUnknown* iElement, const QEXIID&) {
  return IsOfKind(iElement, QEXSketchElementKind::Circle) ? 1 : 0;
}
}  // namespace

QEX_TIE(QEXSketchFeature, QEXISketch, kQEXSketchLateType);
QEX_TIE(QEXSketchElementFeature, QEXISketchElement, kQEXSketchElementLateType);
// One class implements both 2D interfaces, so these conditions are what keep a point element, for
// instance, from answering as an axis or a circle.
QEX_TIE_IF(QEXSketchElementFeature, QEXI2DAxis, kQEXSketchElementLateType, IsAxis);
QEX_TIE_IF(QEXSketchElementFeature, QEXI2DCircle, kQEXSketchElementLateType, IsCircle);
