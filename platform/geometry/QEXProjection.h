#pragma once

#include <memory>

#include "geometry/QEXGeoFactory.h"
#include "geometry/QEXPoint.h"
#include "geometry/QEXSoftwareConfiguration.h"
#include "geometry/QEXSurface.h"
#include "math/QEXMath2D.h"
#include "math/QEXMathDirection.h"
#include "math/QEXMathPoint.h"
#include "runtime/QEXExport.h"

// How thoroughly a projection searches. The modeler has one level so far.
enum class QEXProjectionLevel : int {
  // Every foot of the point on the unbounded surface that the kernel's search finds.
  Basic = 0,
};

// The projection of a point on a surface: made by QEXCGMCreateProjection, run, then asked for its
// solutions. The caller owns the operator.
class QEX_HOST_API QEXProjection {
 public:
  QEXProjection() = default;
  QEXProjection(const QEXProjection&) = delete;
  QEXProjection& operator=(const QEXProjection&) = delete;
  virtual ~QEXProjection();

  // Computes the solutions. Raises QEXError when the geometric kernel fails: run it in a guarded frame
  // (QEXXHContext).
  virtual void Run() = 0;
  // The number of solutions, 0 before the run and when there is none.
  virtual int GetNumberOfSolutions() = 0;
  // Solution iPosition, from 1, nearest the point first: its parameters on the surface and its point
  // there. E_INVALIDARG for a position out of range.
  virtual HRESULT GetSolution(int iPosition, QEXMathPoint2D& oParameters, QEXMathPoint& oPoint) = 0;
};

// The projection of the point on the unbounded surface: orthogonal (the feet of the point: the surface
// points where the normal passes through it) without a direction; along the direction otherwise (where
// the line through the point along it meets the surface). The container and the configuration are those
// of the computation; the point and the surface may belong to any container. No operator for a null
// container, configuration, point or surface, or a removed point or surface.
QEX_HOST_API std::unique_ptr<QEXProjection> QEXCGMCreateProjection(QEXGeoFactory* iContainer,
                                                                   QEXSoftwareConfiguration* iConfiguration,
                                                                   QEXPoint* iPoint, QEXSurface* iSurface,
                                                                   const QEXMathDirection* iDirection,
                                                                   QEXProjectionLevel iLevel);
