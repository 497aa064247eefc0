#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "documents/QEXFaceName.h"
#include "documents/QEXIBRepAccess.h"
#include "documents/QEXISketch.h"
#include "documents/QEXPathElement.h"
#include "documents/QEXShapeFeatures.h"
#include "features/QEXISpecObject.h"
#include "geometry/QEXCell.h"
#include "geometry/QEXFace.h"
#include "math/QEXMath2D.h"
#include "math/QEXMathAxis.h"
#include "math/QEXMathPoint.h"
#include "math/QEXMathVector.h"
#include "runtime/QEXExport.h"

class QEXPart;
class QEXPartDocument;

// What an application's part commands do, for tests and examples. Each creator makes a shape feature
// with its sizes (knowledge length parameters), named after its kind and a number that the part never
// gives twice ("Block.1", "Hole.2"), appends it to the part and updates the part. Sizes and positions
// are millimetres. Every operation raises QEXError on a failure, the part keeping its previous solid.
class QEX_HOST_API QEXPartAuthoring {
 public:
  explicit QEXPartAuthoring(QEXPartDocument& iDocument) : _document(iDocument) {}

  // Base solids, standing in the axis system (the model's axes by default), as QEXSolidModeler makes them.
  QEXISpecObject_var Block(double iLength, double iWidth, double iHeight, const QEXMathAxis& iCorner = {});
  QEXISpecObject_var Shaft(double iRadius, double iHeight, const QEXMathAxis& iBase = {});
  QEXISpecObject_var Cone(double iBaseRadius, double iTopRadius, double iHeight,
                          const QEXMathAxis& iBase = {});
  QEXISpecObject_var Sphere(double iRadius, const QEXMathAxis& iCentre = {});
  QEXISpecObject_var Torus(double iMajorRadius, double iMinorRadius, const QEXMathAxis& iCentre = {});
  QEXISpecObject_var Wedge(double iLength, double iWidth, double iHeight, double iTopLength,
                           const QEXMathAxis& iCorner = {});

  // A hole entering the solid at the point, in the direction, to the depth (0: through the solid).
  QEXISpecObject_var Hole(const QEXMathPoint& iEntry, const QEXMathVector& iInto, double iDiameter,
                          double iDepth = 0.0);
  // The same hole, threaded: its nominal diameter, the thread's pitch (above 0), standard ("ISO", or
  // another name, or empty for a thread of no standard) and length from the entry face (0: the whole
  // hole; a length beyond the hole's stops at its end). The hole owns its thread, "Thread.n".
  QEXISpecObject_var ThreadedHole(const QEXMathPoint& iEntry, const QEXMathVector& iInto, double iDiameter,
                                  double iDepth, double iPitch, const std::string& iStandard = "ISO",
                                  double iThreadLength = 0.0);
  // A straight slot centred on the point of the entry face, its length along iAlong.
  QEXISpecObject_var Slot(const QEXMathPoint& iCentre, const QEXMathVector& iAlong,
                          const QEXMathVector& iInto, double iLength, double iWidth, double iDepth);
  // Rounds the edges through the points, one point an edge: a point on no edge, or on several (a
  // corner), is refused.
  QEXISpecObject_var Fillet(double iRadius, const std::vector<QEXMathPoint>& iEdgePoints);

  // An axis system of the part ("AxisSystem.n"), placed as the axis.
  QEXISpecObject_var AxisSystem(const QEXMathAxis& iAxis = {});
  // A sketch of the part ("Sketch.n") in the plane of the axis's first two directions, and an element
  // of it ("Point.n", "Segment.n", "Circle.n", "Axis.n") with its 2D points (a point one, the others two).
  QEXISpecObject_var Sketch(const QEXMathAxis& iPlane = {});
  QEXISpecObject_var SketchElement(const QEXISpecObject_var& iSketch, QEXSketchElementKind iKind,
                                   const std::vector<QEXMathPoint2D>& iPoints);

  // Writes a size of a shape feature ("Length", "Diameter" ...) and updates the part.
  void SetSize(const QEXISpecObject_var& iShape, const char* iSize, double iMillimetres);
  // A size of a shape feature.
  double Size(const QEXISpecObject_var& iShape, const char* iSize) const;
  // Removes a shape feature from the part and updates it.
  void Remove(const QEXISpecObject_var& iShape);

  // The name of the face that a feature made in that role.
  static QEXFaceName NameOf(const QEXISpecObject_var& iShape, const char* iRole);
  // The current face of that name; raises when it is gone.
  QEXFace_var Face(const QEXFaceName& iName) const;
  QEXFace_var Face(const QEXISpecObject_var& iShape, const char* iRole) const {
    return Face(NameOf(iShape, iRole));
  }
  // The name of the solid's face, or the edge, on which the point lies; raises when none lies there.
  QEXFaceName FaceAt(const QEXMathPoint& iPoint) const;
  QEXCell_var EdgeAt(const QEXMathPoint& iPoint) const;
  // The selection of the named cells: faces by their names, edges by the two faces they bound.
  QEXIBRepAccess_var Select(const std::vector<QEXCellName>& iNames) const;
  // The selection path of the named face: the part feature, then the face.
  QEXPathElement_var Path(const QEXFaceName& iName) const;

  QEXPart& Part() const;
  QEXPartDocument& Document() const { return _document; }

 private:
  // A new shape feature with its sizes and placement, completed before it is appended to the part.
  QEXISpecObject_var Create(QEXShapeKind iKind, const std::vector<double>& iSizes,
                            const std::vector<double>& iPlacement,
                            const std::function<void(const QEXISpecObject_var&)>& iComplete = {});
  // Writes a threaded hole's designation from its sizes; nothing for another feature.
  void WriteDesignation(const QEXISpecObject_var& iHole);
  // The name of the next feature a command makes: "Hole.3".
  std::string NextName(std::string_view iCommand);
  // A new feature of the part container, named by its command.
  QEXISpecObject_var NewFeature(std::string_view iLateType, std::string_view iCommand);
  // Gives a feature its sizes, each a new knowledge length parameter (0 for a size not given).
  void GiveSizes(const QEXISpecObject_var& iFeature, std::span<const std::string_view> iNames,
                 const std::vector<double>& iSizes);
  // Appends a feature that builds no solid to a list of the part ("AxisSystems", "Sketches").
  void Attach(const char* iList, const QEXISpecObject_var& iFeature);
  // Appends a shape feature to the part and updates it; a part that does not build takes it back.
  void Commit(const QEXISpecObject_var& iShape);
  QEXCell_var CellAt(int iDimension, const QEXMathPoint& iPoint) const;

  QEXPartDocument& _document;
};
