#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "math/QEXMath2D.h"
#include "math/QEXMathLine.h"
#include "math/QEXMathPlane.h"
#include "math/QEXMathTransformation.h"
#include "runtime/QEXExtension.h"
#include "tolerancing/QEXITPSTTRSProperties.h"
#include "ttrs/QEXIRGE.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXTTRSCodes.h"

class QEXCell;
class QEXSurface;

// The characteristic geometry of a TTRS, answered on the TTRS itself. It holds no data: each
// operation reads the TTRS it extends anew.
class QEXETPSTTRSProperties final : public QEXExtension<QEXITPSTTRSProperties> {
 public:
  HRESULT GetAxis(QEXMathAxis* oAxis, int iUnused) override;
  HRESULT GetExtent(QEXRawCollPV* oPoints, QEXRawCollPV* oValues) override;
  HRESULT IsComputable(int iKind, bool* oComputable) override;
  HRESULT ComputeGeometry(int iKind, QEXRawCollPV* iParameters, double** oPoint, QEXMathLine** oLine,
                          QEXMathPlane** oPlane, QEXRawCollPV* oValues, bool* oComputable,
                          bool iCreate) override;
  HRESULT FilterKinds(QEXRawCollint* iKinds, QEXRawCollPV* ioFlags) override;
  HRESULT GetFacePointsAndNormals(QEXITTRS* iTTRS, const double* iRefPoint, QEXListPtrQEXMathPoint* oPoints,
                                  QEXListPtrQEXMathDirection* oNormals) override;
  HRESULT GetFaceNormal(QEXIRGE* iRGE, double oNormal[3]) override;
  HRESULT GetElementaryRGEs(QEXListValQEXBaseUnknown_var* ioList) override;

  // What one computation works on.
  using RGEs = std::vector<QEX_var<QEXIRGE>>;
  // The RGEs whose reference element is a point, a line or a plane, in the order of the RGE list.
  struct SortedRGEs {
    RGEs Points;
    RGEs Lines;
    RGEs Planes;
  };
  // The working values of one extent measurement (millimetres): on a line d1, d2 are the least and
  // greatest parameters, p1 and p3 the vertices there, p2 and p4 their feet; on a plane d1, d2 the
  // range of u, d3, d4 that of v, p1 to p4 the corners (d1, d3), (d1, d4), (d2, d3), (d2, d4).
  struct Extent {
    bool First = true;
    double D1 = 0.0;
    double D2 = 0.0;
    double D3 = 0.0;
    double D4 = 0.0;
    QEXMathPoint P1;
    QEXMathPoint P2;
    QEXMathPoint P3;
    QEXMathPoint P4;
  };
  // A range along a line, widened point by point.
  struct LineRange {
    bool First = true;
    double Min = 0.0;
    double Max = 0.0;
  };
  // A range over a plane, widened point by point.
  struct PlaneRange {
    bool First = true;
    double UMin = 0.0;
    double UMax = 0.0;
    double VMin = 0.0;
    double VMax = 0.0;
  };
  // One value a construction gives: a length, a point or a flag.
  using Value = std::variant<double, QEXMathPoint, bool>;
  // What a construction built, before it is handed out.
  struct Geometry {
    std::optional<QEXMathPoint> Point;
    std::optional<QEXMathLine> Line;
    std::optional<QEXMathPlane> Plane;
    std::vector<Value> Values;
  };
  // The TTRS of a computation with its sorted elements and codes.
  struct Preparation {
    QEX_var<QEXITTRS> TTRS;
    QEXListValQEXBaseUnknown_var Elements;
    SortedRGEs Sorted;
    QEXTTRSClass Class = QEXTTRSClass::Unset;
    QEXTTRSSurfaceType SurfaceType = QEXTTRSSurfaceType::Preset;
  };
  // A composite of two: its class and each component's class and surface type.
  struct PairCodes {
    QEXTTRSClass Class = QEXTTRSClass::Unset;
    QEXTTRSClass First = QEXTTRSClass::Unset;
    QEXTTRSClass Second = QEXTTRSClass::Unset;
    QEXTTRSSurfaceType FirstType = QEXTTRSSurfaceType::Preset;
    QEXTTRSSurfaceType SecondType = QEXTTRSSurfaceType::Preset;
  };

 private:
  // Preparation shared by every kind.
  HRESULT CollectElementaryRGEs(QEXITTRS* iTTRS, QEXListValQEXBaseUnknown_var& ioList, QEXITTRS* iExcluded);
  static HRESULT SortRGEsByType(const QEXListValQEXBaseUnknown_var& iList, SortedRGEs& oSorted);
  // Drops what another element already stands for: the points, the lines, the points on lines.
  static HRESULT RemoveDuplicates(SortedRGEs& ioSorted);
  static HRESULT RemoveDuplicatePoints(SortedRGEs& ioSorted);
  static HRESULT RemoveDuplicateLines(SortedRGEs& ioSorted);
  static HRESULT RemovePointsOnLines(SortedRGEs& ioSorted);
  HRESULT Prepare(QEXITTRS* iExcluded, Preparation& oPreparation);
  // A kind on the prepared TTRS: S_OK with the geometry when it is computable, S_OK and none when not.
  HRESULT Compute(int iKind, QEXRawCollPV* iParameters, const Preparation& iPreparation,
                  std::optional<Geometry>& oGeometry);

  // The point, line or plane of the RGE at a position from 1: "TPS Abend" past the end of the list.
  static HRESULT GetPointOfRGE(const RGEs& iList, int iPosition, QEXMathPoint& oPoint);
  static HRESULT GetLineOfRGE(const RGEs& iList, int iPosition, QEXMathLine& oLine);
  static HRESULT GetPlaneOfRGE(const RGEs& iList, int iPosition, QEXMathPlane& oPlane);

  // Constructions on one surface.
  static HRESULT ComputeCentrePoint(const QEXListValQEXBaseUnknown_var& iList, int iSearchType,
                                    QEXMathPoint& oPoint);
  HRESULT ComputeAxisLine(const Preparation& iPreparation, int iSearchType, QEXMathLine& oLine, double& oMin,
                          double& oMax);
  // Constructions that combine elements.
  HRESULT ComputeAxisOrMedianPlane(const Preparation& iPreparation, bool* oAxisComputable, QEXMathLine* oAxis,
                                   bool* oPlaneComputable, QEXMathPlane* oPlane, double* oUMin, double* oUMax,
                                   double* oVMin, double* oVMax);
  HRESULT ComputePassingPlane(const SortedRGEs& iSorted, bool& oComputable, QEXMathPlane& oPlane,
                              PlaneRange& oRange);
  HRESULT ComputeAnglePlaneFromTwoLines(const Preparation& iPreparation, bool& oComputable,
                                        const double* iAngleDegrees, QEXMathPlane* oPlane,
                                        PlaneRange& oRange);
  HRESULT ComputePointOrAnglePlane(const Preparation& iPreparation, bool* oPlaneComputable,
                                   const double* iAngleDegrees, QEXMathPlane* oPlane, bool* oPointComputable,
                                   QEXMathPoint* oPoint, PlaneRange& oRange);
  HRESULT ComputeCirclingCylinder(const Preparation& iPreparation, bool& oComputable, QEXMathPoint& oCentre,
                                  double& oRadius);
  HRESULT ComputeRefCirclingCylinder(const Preparation& iPreparation, QEXITTRS* iReference, bool& oComputable,
                                     QEXMathPoint& oCentre, double& oRadius);
  HRESULT ComputeExtendedCylinder(QEXITTRS* iReference, bool& oComputable, QEXMathPoint& oOrigin,
                                  double& oRadius, QEXMathDirection& oDirection);
  HRESULT ComputeIntersectingCircle(const Preparation& iPreparation, Geometry& oCircle);
  static bool IsLineInPlane(const QEXMathPlane& iPlane, const QEXMathLine& iLine);
  static bool ArePlanesCoplanar(const QEXMathPlane& iFirst, const QEXMathPlane& iSecond,
                                QEXMathPlane* oPlane);
  static HRESULT AreLinesParallel(const RGEs& iLines, bool& oParallel);
  static HRESULT IsOldDataLevel(QEXITTRS* iTTRS, bool& oOld);
  static std::optional<PairCodes> CompositeOfTwo(QEXITTRS* iTTRS);

  // Extents, measured from the vertices of the cells.
  HRESULT AccumulateRGEExtent(QEXIRGE* iRGE, const QEXMathLine* iLine, const QEXMathPlane* iPlane,
                              Extent& ioExtent);
  static HRESULT AccumulateCellExtent(const QEXMathTransformation& iTransformation, QEXCell* iCell,
                                      const QEXMathLine* iLine, const QEXMathPlane* iPlane, Extent& ioExtent);
  static HRESULT AccumulateVertexExtent(const QEXMathTransformation& iTransformation,
                                        const QEXMathPoint& iVertex, const QEXMathLine* iLine,
                                        const QEXMathPlane* iPlane, Extent& ioExtent);
  // Widen a range to take in the parameters of a point's projection on the line or plane.
  static void UpdateLineRange(const QEXMathPoint& iPoint, const QEXMathLine& iLine, LineRange& ioRange);
  static void UpdatePlaneRange(const QEXMathPoint& iPoint, const QEXMathPlane& iPlane, PlaneRange& ioRange);
  HRESULT ComputeExtentOnLine(const RGEs& iPlanes, const QEXMathLine& iLine, double& oMin, double& oMax);
  HRESULT ComputeExtentOnPlane(const RGEs* iPoints, const RGEs* iLines, const RGEs* iPlanes,
                               const QEXMathPlane& iPlane, PlaneRange& oRange);
  HRESULT MeasureExtent(Extent& oExtent);
  HRESULT GetExtentPoints(QEXMathPoint (&oPoints)[4]);
  HRESULT GetExtentFeet(QEXMathPoint& oFoot1, QEXMathPoint& oFoot2, double& oMin, double& oMax);
  // Face points and normals.
  HRESULT GetElementaryFacePoints(QEXITTRS* iTTRS, const QEXMathPoint* iReference,
                                  std::vector<QEXMathPoint>& ioPoints,
                                  std::vector<QEXMathDirection>& ioNormals);
  static HRESULT ProjectPointOnSurface(QEXSurface* iSurface, const QEXMathPoint& iPoint,
                                       QEXMathPoint2D& oParameters);
};
