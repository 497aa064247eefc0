#pragma once

#include <vector>

#include "geometry/QEXGeoFactory.h"
#include "geometry/QEXIBasicBodyFactory.h"
#include "runtime/QEXObject.h"

class BRepTools_History;
class QEXGeometryBody;
class TopoDS_Edge;
class TopoDS_Shape;
class TopoDS_Vertex;

// A geometry container of the kernel's bodies and surfaces. It holds one reference on each object it
// made until the object is removed or the container closes.
class QEXGeometryContainer final : public QEXObjectWith<QEXGeoFactory, QEXIBasicBodyFactory> {
 public:
  explicit QEXGeometryContainer(double iTolerance);

  // The container behind an interface pointer; null for anything else, or a closed container.
  static QEXGeometryContainer* From(QEXBaseUnknown* iContainer);

  // The shape with each closed edge of its faces divided in two, at its seam vertex and at the opposite
  // point, so that no face is bounded by a closed edge; the division is merged into the history when
  // one is given.
  static TopoDS_Shape DivideClosedEdges(const TopoDS_Shape& iShape, BRepTools_History* ioHistory);

  // The vertex of an argument that must be a body of one vertex: raises QEXError (E_INVALIDARG) for
  // anything else.
  static TopoDS_Vertex VertexOf(QEXBaseUnknown* iBody);
  // The wire of one edge.
  static TopoDS_Shape WireOf(const TopoDS_Edge& iEdge);
  // Whether a shape has no cell at all: an empty result.
  static bool IsEmpty(const TopoDS_Shape& iShape);

  double Tolerance() const { return _tolerance; }
  // A new body of the shape, its closed edges divided, held by the container, with one reference for
  // the caller.
  QEXBody_var Hold(const TopoDS_Shape& iShape);
  // The same for a shape whose closed edges are divided already.
  QEXBody_var HoldDivided(const TopoDS_Shape& iShape);
  // Removes and releases everything the container holds; it answers nothing more.
  void Close();

  // QEXGeoFactory
  HRESULT CreatePlane(const QEXMathPlane& iPlane, QEXPlane** oPlane) override;
  HRESULT CreateCartesianPoint(const QEXMathPoint& iPoint, QEXPoint** oPoint) override;
  HRESULT CreateVertex(const QEXMathPoint& iPoint, QEXBody** oVertex) override;
  HRESULT CreateSkin(QEXPlane* iPlane, const QEXMathBox& iBox, QEXBody** oSkin) override;
  HRESULT Assemble(const QEXListPtrQEXBody& iBodies, QEXBody** oCompound) override;
  HRESULT CreateBodyFromCells(const QEXListPtrQEXCell& iCells, QEXBody** oBody) override;
  HRESULT Intersect(QEXBody* iFirst, QEXBody* iSecond, QEXBody** oIntersection) override;
  HRESULT Transform(QEXBody* iBody, const QEXMathTransformation& iMotion, QEXBody** oImage) override;
  HRESULT Remove(QEXBaseUnknown* iObject, int iMode = 1) override;
  HRESULT GetAngularResolution(double& oRadians) override;
  double GetLengthResolution(int iScale) override;

  // QEXIBasicBodyFactory
  QEXBody* CreateWire(QEXTopData* iTopData, int iType, int iCount, QEXBody* iFirst, QEXBody* iSecond,
                      QEXBody* iThird, QEXBaseUnknown* iFirstSupport, QEXBaseUnknown* iSecondSupport,
                      const double* iStart, const double* iEnd, short iSense, int iMode,
                      void* iReserved) override;

 private:
  ~QEXGeometryContainer() override;
  // Runs an operation that makes a body: its out-argument is emptied first; a null body that the
  // operation hands back is an empty result (S_FALSE).
  template <class Operation>
  HRESULT Make(const char* iWhere, QEXBody** oBody, Operation&& iOperation);
  // The segment between two vertex bodies, and the arc through three over a range.
  TopoDS_Shape Segment(QEXBody* iStart, QEXBody* iEnd) const;
  TopoDS_Shape Arc(QEXBody* iFirst, QEXBody* iSecond, QEXBody* iThird, double iStart, double iEnd) const;

  double _tolerance;
  std::vector<QEXObject*> _members;  // in the order made, one reference each
};
