/*
 * Finds where a point falls on a surface, either at the feet that the surface's own projection
 * gives or where a line through the point meets it. QEXCGMCreateProjection checks the inputs and
 * reads the point's coordinates; Run then computes and sorts the solutions, and GetSolution reads
 * them, so there is nothing to read before Run. Failures while running are thrown as QEXError,
 * while a bad position gives E_INVALIDARG and unusable inputs give a null projection.
 */
#include "geometry/QEXProjection.h"

#include <GeomAPI_IntCS.hxx>
#include <Geom_Line.hxx>
#include <Geom_Surface.hxx>
#include <gp_Lin.hxx>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "QEXGeometryContainer.h"
#include "QEXGeometryKernel.h"
#include "QEXGeometrySurface.h"
#include "runtime/QEXLog.h"

QEXProjection::~QEXProjection() = default;

namespace {
struct Solution {
  QEXMathPoint2D Parameters;
  QEXMathPoint Point;
};

class Projection final : public QEXProjection {
 public:
  // A null direction selects the orthogonal mode; _direction is then a default value that only
  // AlongDirection would read.
  Projection(QEXSurface* iSurface, const QEXMathPoint& iPoint, const QEXMathDirection* iDirection)
      : _surface(iSurface),
        _point(iPoint),
        _along(iDirection != nullptr),
        _direction(iDirection ? *iDirection : QEXMathDirection()) {}

  void Run() override {
    std::vector<Solution> found = _along ? AlongDirection() : Orthogonal();
    // Nearest first, so solution 1 is the closest to the point; equal distances keep the order in
    // which they were found.
    std::stable_sort(found.begin(), found.end(), [&](const Solution& iFirst, const Solution& iSecond) {
      return _point.DistanceTo(iFirst.Point) < _point.DistanceTo(iSecond.Point);
    });
    // Stored last, so a run that throws leaves earlier solutions as they were.
    _solutions = std::move(found);
  }

  int GetNumberOfSolutions() override { return static_cast<int>(_solutions.size()); }

  HRESULT GetSolution(int iPosition, QEXMathPoint2D& oParameters, QEXMathPoint& oPoint) override {
    // Positions count from 1: with two solutions, 1 and 2 answer, while 0 and 3 are refused and
    // leave the outputs untouched.
    if (iPosition < 1 || iPosition > GetNumberOfSolutions()) return E_INVALIDARG;
    const Solution& solution = _solutions[static_cast<std::size_t>(iPosition - 1)];
    oParameters = solution.Parameters;
    oPoint = solution.Point;
    return S_OK;
  }

 private:
  // The feet of the point, by the surface's own projection.
  std::vector<Solution> Orthogonal() {
    std::vector<QEXMathPoint2D> parameters;
    const HRESULT projected = _surface->Project(_point, parameters);
    if (FAILED(projected)) throw QEXError("the surface could not project the point");
    std::vector<Solution> found;
    for (const QEXMathPoint2D& at : parameters) {
      Solution solution{at, {}};
      if (FAILED(_surface->EvalPoint(at, solution.Point)))
        throw QEXError("the surface could not evaluate a foot");
      found.push_back(solution);
    }
    return found;
  }

  // Where the line through the point along the direction meets the surface.
  std::vector<Solution> AlongDirection() {
    const Geom_Surface* surface = QEXKernelSurfaceOf(_surface.Get());
    if (!surface) throw QEXError("the surface of the projection is removed");
    return QEXKernelCall([&] {
      // Solved about the point, where the coordinates are small: far from the model's origin the
      // kernel's equations of a quadric lose the digits that the answer needs.
      const gp_Vec offset = QEXToKernel(_point - QEXMathPoint());
      const Handle(Geom_Surface) local = Handle(Geom_Surface)::DownCast(surface->Translated(-offset));
      // The line runs both ways from the point, so meetings behind it are solutions too.
      const gp_Lin line(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(_direction.X, _direction.Y, _direction.Z));
      GeomAPI_IntCS intersection(new Geom_Line(line), local);
      if (!intersection.IsDone()) throw QEXError("the kernel could not meet the surface along the direction");
      std::vector<Solution> found;
      for (int i = 1; i <= intersection.NbPoints(); ++i) {
        double u = 0.0;
        double v = 0.0;
        double w = 0.0;
        intersection.Parameters(i, u, v, w);
        // The surface's u and v do not change with the translation and are kept as found; only the
        // point is moved back. With the projected point at (1000, 0, 5), a meeting found at (0, 0,
        // -5) becomes (1000, 0, 0).
        found.push_back({{u, v}, QEXFromKernel(intersection.Point(i).Translated(offset))});
      }
      return found;
    });
  }

  QEXSurface_var _surface;
  QEXMathPoint _point;
  bool _along;
  QEXMathDirection _direction;
  std::vector<Solution> _solutions;
};
}  // namespace

std::unique_ptr<QEXProjection> QEXCGMCreateProjection(QEXGeoFactory* iContainer,
                                                      QEXSoftwareConfiguration* iConfiguration,
                                                      QEXPoint* iPoint, QEXSurface* iSurface,
                                                      const QEXMathDirection* iDirection,
                                                      QEXProjectionLevel iLevel) {
  QEXMathPoint point;
  QEXMathBox2D box;
  // The tests run left to right, so each pointer is tested before it is used. The box is read only
  // to learn whether the surface still answers.
  const bool usable = QEXGeometryContainer::From(iContainer) && iConfiguration && iPoint &&
                      SUCCEEDED(iPoint->GetPoint(point)) && iSurface &&
                      SUCCEEDED(iSurface->GetParameterBox(box)) && iLevel == QEXProjectionLevel::Basic;
  if (!usable) {
    QEXLog::Write(QEXLogLevel::Warning, "QEXCGMCreateProjection: a null or removed input");
    return nullptr;
  }
  return std::make_unique<Projection>(iSurface, point, iDirection);
}
