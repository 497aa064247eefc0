#pragma once

#include <optional>
#include <vector>

#include "geometry/QEXGeometry.h"
#include "geometry/QEXTolerance.h"
#include "math/QEXMathAxis.h"
#include "math/QEXMathLine.h"
#include "math/QEXMathPlane.h"
#include "math/QEXMathPoint.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXList.h"
#include "runtime/QEXResult.h"
#include "ttrs/QEXTTRSCodes.h"

// The canonical geometry of one element of a TTRS: a vertex, an edge or a face of a body, or a point,
// curve or surface. Lengths are millimetres, angles radians.
struct QEXTTRSElement {
  // The canonical axis system: a point's position, a line's origin with its direction third, a circle's
  // centre and normal, a plane's origin and normal, the axis of a cylinder, the apex of a cone and its
  // axis towards the opening, the centre of a sphere or a torus; for a face of another surface, its
  // interior point with the outward normal third.
  QEXMathAxis Axis;
  // The radius of a circle, a cylinder or a sphere; a torus's major radius.
  double Radius = 0.0;
  double MinorRadius = 0.0;
  double HalfAngle = 0.0;
  // For a face: whether its normal points away from its axis or centre (a pin, a ball), or for a plane
  // the outward normal in the axis's third direction. Geometry without a face has no side.
  bool HasSide = false;
  bool Outward = false;
  // For a cylinder: whether it carries a thread. Read leaves it false, since a face's geometry does not
  // tell; whoever knows the face is threaded sets it.
  bool Threaded = false;
  // Its kind; last, beside the flags, so that no padding lies between the members.
  QEXGeometryKind Kind = QEXGeometryKind::OtherSurface;
};

// The reference element of a TTRS (its math RGE): the geometry that the motions of its class keep.
struct QEXTTRSReference {
  QEXMathRGEType Type = QEXMathRGEType::Point;
  // The point; the centre or apex on the axis of a LineWithPoint.
  QEXMathPoint Point;
  // The axis; the direction of translation of a PlaneWithLine, lying in its plane.
  QEXMathLine Line;
  QEXMathPlane Plane;
};

// The class of an element with its reference element: what the motions of the class keep. A complex
// element has a frame (QEXMathRGEType::Complex) when its members give one; an unset class has none.
struct QEXTTRSInvariance {
  QEXTTRSClass Class = QEXTTRSClass::Unset;
  std::optional<QEXTTRSReference> Reference;
};

// Numbers of independent translations and rotations.
struct QEXTTRSDegrees {
  int Translations = 0;
  int Rotations = 0;
};

// The codes of a TTRS, with what composing it with others needs.
struct QEXTTRSClassification {
  QEXTTRSClass Class = QEXTTRSClass::Unset;
  QEXTTRSComposition Composition = QEXTTRSComposition::Elementary;
  QEXTTRSSurfaceType SurfaceType = QEXTTRSSurfaceType::Preset;
  // Bits of QEXTTRSKindMask.
  unsigned Mask = QEXBits(QEXTTRSKindMask::Preset);
  // Of a composite of two members; unknown otherwise.
  QEXTTRSConfiguration Configuration;
  // A frame for a complex class; none for an unset class, or a complex one of curves with no axis.
  std::optional<QEXTTRSReference> Reference;
  // The elements it stands on: an elementary TTRS's, on one surface; the members' of a composite.
  std::vector<QEXTTRSElement> Elements;
  // The distance between the planes of a pair of parallel planes.
  double Width = 0.0;

  QEXTTRSInvariance Invariance() const { return {Class, Reference}; }
};

// Classifies the elements of TTRS from their geometry, to the tolerances of the modeler: two positions
// are one within its distance value, two directions parallel or perpendicular within its angle value,
// two radii equal within its length value. It keeps no state.
class QEX_HOST_API QEXTTRSClassifier {
 public:
  explicit QEXTTRSClassifier(const QEXTolerance& iTolerance = QEXGetDefaultTolerance());

  // The canonical geometry of an element: a vertex, edge or face cell, or a QEXGeometry. E_INVALIDARG for
  // a null or removed element, or one of another kind (a volume); E_FAIL when its geometry cannot be read.
  HRESULT Read(QEXBaseUnknown* iElement, QEXTTRSElement& oElement) const;
  // The canonical data of a straight line of the model that is no cell (a sketch's axis).
  static QEXTTRSElement LineElement(const QEXMathLine& iLine);

  // The TTRS of the elements, read as Read does. Elements on one surface make an elementary TTRS; those
  // of several surfaces make the composite of one elementary member a surface, in the order in which
  // the surfaces first come. E_INVALIDARG for no element; otherwise as Read.
  HRESULT Classify(const QEXListValQEXBaseUnknown_var& iElements, QEXTTRSClassification& oTTRS) const;
  HRESULT Classify(const std::vector<QEXTTRSElement>& iElements, QEXTTRSClassification& oTTRS) const;

  // The reference element of an elementary TTRS on the element, which its tolerances do not change;
  // none for a curve of another kind, or another surface without a side.
  static std::optional<QEXTTRSReference> ReferenceOf(const QEXTTRSElement& iElement);

  // The composite TTRS of the members, in order (two at least); E_INVALIDARG for fewer.
  HRESULT Compose(const std::vector<QEXTTRSClassification>& iMembers, QEXTTRSClassification& oTTRS) const;

  // What two elements keep in common: the class of the motions that leave both unchanged, and the
  // reference element of that class. Unset when either is unset.
  QEXTTRSInvariance Common(const QEXTTRSInvariance& iFirst, const QEXTTRSInvariance& iSecond) const;

  // The configuration code of two TTRS: their class digits, the lower first, and how their reference
  // elements stand; unknown when either has an unset class.
  QEXTTRSConfiguration Relate(const QEXTTRSInvariance& iFirst, const QEXTTRSInvariance& iSecond) const;
  QEXTTRSConfiguration Relate(const QEXTTRSClassification& iFirst,
                              const QEXTTRSClassification& iSecond) const;

  // How many of the translations and of the rotations that move the toleranced element the reference
  // element fixes: the directions of translation and axes of rotation that move both elements. A point
  // with a plane gives one translation, with a line two, with a point three; a line with a plane normal
  // to it no translation and two rotations, with a plane along it one of each.
  QEXTTRSDegrees Fixes(const QEXTTRSInvariance& iToleranced, const QEXTTRSInvariance& iReference) const;
  // How many independent translations and rotations keep the element: 0 and 3 for a point, 1 and 1 for
  // a line, 2 and 1 for a plane, 1 and 0 for a prismatic element, 0 and 1 for an axis with its point,
  // none for a complex element.
  static QEXTTRSDegrees FreedomOf(const QEXTTRSInvariance& iElement);

  // Whether two elements lie on one surface: the same canonical geometry, faces on the same side.
  bool OnOneSurface(const QEXTTRSElement& iFirst, const QEXTTRSElement& iSecond) const;

  // The search type of a kind of geometry; none for a kind that no search finds (a plane, a line).
  static std::optional<QEXRGESearchType> SearchTypeOf(QEXGeometryKind iKind);
  // The search type that a search of iSearched (a search type or a combination of their bits) finds on
  // the element; none when it finds nothing.
  static std::optional<QEXRGESearchType> Find(const QEXTTRSElement& iElement, int iSearched);

 private:
  // The mask and surface type of a composite of the members, and its width when it is a pair of walls.
  void Describe(const std::vector<QEXTTRSClassification>& iMembers, QEXTTRSClassification& ioComposite) const;
  // The surface type of elementary members, more than two, that are the walls of a hole: an oblong hole
  // (two parallel walls and the two round ends between them), a rectangular hole (two pairs of walls
  // across each other) and one with its corners rounded (equal cylinders along its walls); mixed for
  // any other members.
  QEXTTRSSurfaceType WallsTypeOf(const std::vector<QEXTTRSClassification>& iMembers) const;

  QEXTolerance _tolerance;
};
