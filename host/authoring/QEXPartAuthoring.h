#pragma once

#include <string>
#include <vector>

#include "documents/QEXFaceName.h"
#include "documents/QEXPathElement.h"
#include "documents/QEXShapeFeatures.h"
#include "features/QEXISpecObject.h"
#include "geometry/QEXCell.h"
#include "geometry/QEXFace.h"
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
  // The same hole, threaded: its nominal diameter, the thread's pitch and standard.
  QEXISpecObject_var ThreadedHole(const QEXMathPoint& iEntry, const QEXMathVector& iInto, double iDiameter,
                                  double iDepth, double iPitch, const std::string& iStandard = "ISO");
  // A straight slot centred on the point of the entry face, its length along iAlong.
  QEXISpecObject_var Slot(const QEXMathPoint& iCentre, const QEXMathVector& iAlong,
                          const QEXMathVector& iInto, double iLength, double iWidth, double iDepth);
  // Rounds the edges through (or nearest to) the points.
  QEXISpecObject_var Fillet(double iRadius, const std::vector<QEXMathPoint>& iEdgePoints);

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
  // The selection path of the named face: the part feature, then the face.
  QEXPathElement_var Path(const QEXFaceName& iName) const;

  QEXPart& Part() const;

 private:
  QEXISpecObject_var Create(QEXShapeKind iKind, const std::vector<double>& iSizes,
                            const std::vector<double>& iPlacement);
  QEXCell_var CellAt(int iDimension, const QEXMathPoint& iPoint) const;

  QEXPartDocument& _document;
};
