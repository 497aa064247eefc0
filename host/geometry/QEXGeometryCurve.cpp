/*
 * Builds the interface object for the curve that lies under an edge. QEXCreateCurve reads the
 * curve, asks a temporary adaptor for its type and makes a line, a circle or a general curve
 * object. All three share one template base, which keeps its own adaptor for evaluation, the kind
 * and the owner; the line and circle classes add their canonical data by reading the same adaptor.
 * Evaluation runs through QEXGeometryGuarded, so a removed object answers E_FAIL and a kernel
 * exception becomes a failure code.
 */
#include "QEXGeometryCurve.h"

#include <BRep_Tool.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_Curve.hxx>
#include <TopoDS_Edge.hxx>
#include <gp_Circ.hxx>
#include <gp_Lin.hxx>

#include <utility>

#include "QEXGeometryKernel.h"
#include "QEXGeometryOwner.h"
#include "geometry/QEXCircle.h"
#include "geometry/QEXCurve.h"
#include "geometry/QEXGeometry.h"
#include "geometry/QEXLine.h"
#include "runtime/QEXObject.h"

namespace {
// A curve of the kernel, placed in the model, answering QEXGeometry, QEXCurve and the canonical
// interfaces it is given.
template <class... Canonical>
class Curve : public QEXObjectWith<QEXGeometry, QEXCurve, Canonical...> {
 public:
  Curve(const QEXLateType& iType, QEXGeometryKind iKind, const Handle(Geom_Curve) & iCurve,
        QEXGeometryOwner iOwner)
      : QEXObjectWith<QEXGeometry, QEXCurve, Canonical...>(iType),
        _kind(iKind),
        _curve(iCurve),
        _owner(std::move(iOwner)) {}

  QEXGeometryKind GetKind() override { return _kind; }
  HRESULT GetContainer(QEXGeoFactory** oContainer) override {
    // The owner needs the removed state because it may hold only a bare pointer to the container,
    // which it must not follow for a removed geometry.
    return _owner.GetContainer(this->IsRemoved(), oContainer);
  }

  HRESULT EvalPoint(double iParameter, QEXMathPoint& oPoint) override {
    return QEXGeometryGuarded(*this, "QEXCurve::EvalPoint",
                              [&] { oPoint = QEXFromKernel(_curve.Value(iParameter)); });
  }

  // The first derivative is handed out as it is, not normalised: its length is 1 on a line but 5
  // on a circle of radius 5.
  HRESULT EvalTangent(double iParameter, QEXMathVector& oTangent) override {
    return QEXGeometryGuarded(*this, "QEXCurve::EvalTangent",
                              [&] { oTangent = QEXFromKernel(_curve.DN(iParameter, 1)); });
  }

 protected:
  const GeomAdaptor_Curve& Adaptor() const { return _curve; }

 private:
  QEXGeometryKind _kind;
  GeomAdaptor_Curve _curve;
  QEXGeometryOwner _owner;
};

const QEXLateType& CurveType(const char* iName) {
  return QEXLateType::Declare(iName, {"QEXCurve", "QEXGeometry"});
}

class Line final : public Curve<QEXLine> {
 public:
  Line(const Handle(Geom_Curve) & iCurve, QEXGeometryOwner iOwner)
      : Curve(Type(), QEXGeometryKind::Line, iCurve, std::move(iOwner)) {}

  HRESULT GetLine(QEXMathLine& oLine) override {
    return QEXGeometryGuarded(*this, "QEXLine::GetLine", [&] {
      // The adaptor raises an exception if its curve is not a line, so this class may only be
      // built for GeomAbs_Line, as QEXCreateCurve does.
      const gp_Lin line = Adaptor().Line();
      oLine = QEXMathLine(QEXFromKernel(line.Location()), QEXFromKernel(line.Direction()));
    });
  }

 private:
  // The static reference makes the declaration run once, at the first line created; later lines
  // share the same type object.
  static const QEXLateType& Type() {
    static const QEXLateType& type = CurveType("QEXLine");
    return type;
  }
};

class Circle final : public Curve<QEXCircle> {
 public:
  Circle(const Handle(Geom_Curve) & iCurve, QEXGeometryOwner iOwner)
      : Curve(Type(), QEXGeometryKind::Circle, iCurve, std::move(iOwner)) {}

  HRESULT GetAxis(QEXMathAxis& oAxis) override {
    return QEXGeometryGuarded(*this, "QEXCircle::GetAxis", [&] {
      const gp_Ax2 position = Adaptor().Circle().Position();
      oAxis = QEXFromKernel(position.Location(), position.Direction(), position.XDirection());
    });
  }

  HRESULT GetRadius(double& oRadius) override {
    return QEXGeometryGuarded(*this, "QEXCircle::GetRadius", [&] { oRadius = Adaptor().Circle().Radius(); });
  }

 private:
  static const QEXLateType& Type() {
    static const QEXLateType& type = CurveType("QEXCircle");
    return type;
  }
};

class OtherCurve final : public Curve<> {
 public:
  OtherCurve(const Handle(Geom_Curve) & iCurve, QEXGeometryOwner iOwner)
      : Curve(Type(), QEXGeometryKind::OtherCurve, iCurve, std::move(iOwner)) {}

 private:
  static const QEXLateType& Type() {
    // Declared directly, since CurveType would list "QEXCurve" as a parent of itself.
    static const QEXLateType& type = QEXLateType::Declare("QEXCurve", {"QEXGeometry"});
    return type;
  }
};
}  // namespace

QEXGeometry* QEXCreateCurve(const TopoDS_Edge& iEdge, QEXGeometryOwner iOwner) {
  double first = 0.0;
  double last = 0.0;
  // The parameter range is read because the call demands it and is then dropped: the object
  // evaluates the whole curve, not just the stretch between the edge's vertices.
  const Handle(Geom_Curve) curve = BRep_Tool::Curve(iEdge, first, last);
  // A degenerated edge, such as the one at a sphere's pole, has no curve in space and ends here.
  if (curve.IsNull()) throw QEXError("an edge without a curve");
  switch (GeomAdaptor_Curve(curve).GetType()) {
    case GeomAbs_Line:
      return new Line(curve, std::move(iOwner));
    case GeomAbs_Circle:
      return new Circle(curve, std::move(iOwner));
    default:
      return new OtherCurve(curve, std::move(iOwner));
  }
}
