/*
 * Builds interface objects for the surfaces of faces and for planes given by their frame. Both
 * creation functions fill a Placement with the surface, its sense, its parameter box and its
 * owner, and move it into an object whose class follows the kernel's surface type. A shared
 * template base evaluates points and normals and projects points, while the derived classes read
 * canonical data from the base's adaptor. QEXKernelSurfaceOf goes the other way, from an interface
 * pointer back to the kernel surface.
 */
#include "QEXGeometrySurface.h"

#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <GeomLProp_SLProps.hxx>
#include <Geom_Plane.hxx>
#include <Geom_Surface.hxx>
#include <Precision.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Cone.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Pln.hxx>
#include <gp_Sphere.hxx>
#include <gp_Torus.hxx>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "QEXGeometryKernel.h"
#include "QEXGeometryOwner.h"
#include "geometry/QEXCone.h"
#include "geometry/QEXCylinder.h"
#include "geometry/QEXGeometry.h"
#include "geometry/QEXPlane.h"
#include "geometry/QEXSphere.h"
#include "geometry/QEXSurface.h"
#include "geometry/QEXTorus.h"
#include "math/QEXMathConstants.h"
#include "runtime/QEXObject.h"

namespace {
// A surface of the kernel, placed in the model, with a sense (reversed for a face whose normal is the
// opposite of its surface's) and the box of parameters it covers.
struct Placement {
  Handle(Geom_Surface) Surface;
  // The kernel surface itself is never flipped; the sense is applied when a normal or a plane is
  // handed out.
  bool Reversed = false;
  QEXMathBox2D Parameters;
  QEXGeometryOwner Owner;
};

// The kernel marks infinity by huge finite numbers, which would look like real bounds to a caller.
// A bound of -2e100 becomes -QEXMathInfinite, while 6.28 passes unchanged.
double Bounded(double iParameter) {
  return Precision::IsInfinite(iParameter) ? std::copysign(QEXMathInfinite, iParameter) : iParameter;
}

// Takes the bounds in the order in which the kernel returns them, both of U and then both of V,
// and regroups them into a low and a high corner.
QEXMathBox2D Box(double iLowU, double iHighU, double iLowV, double iHighV) {
  return {{Bounded(iLowU), Bounded(iLowV)}, {Bounded(iHighU), Bounded(iHighV)}};
}

// The sense of the face applied to a normal of its surface.
QEXMathDirection Oriented(const QEXMathDirection& iNormal, bool iReversed) {
  return iReversed ? -iNormal : iNormal;
}

// What every surface answers to the geometry area: its kernel surface.
class KernelSurface {
 public:
  virtual const Handle(Geom_Surface) & Kernel() const = 0;

 protected:
  // Protected and not virtual: nobody can delete an object through this interface, whose lifetime
  // belongs to the QEXObject side.
  ~KernelSurface() = default;
};

template <class... Canonical>
class Surface : public QEXObjectWith<QEXGeometry, QEXSurface, Canonical...>, public KernelSurface {
 public:
  // Returns a reference to the stored handle, which is valid only as long as this object lives.
  const Handle(Geom_Surface) & Kernel() const override { return _placement.Surface; }

  Surface(const QEXLateType& iType, QEXGeometryKind iKind, Placement iPlacement)
      : QEXObjectWith<QEXGeometry, QEXSurface, Canonical...>(iType),
        _kind(iKind),
        _placement(std::move(iPlacement)),
        _adaptor(_placement.Surface) {}

  QEXGeometryKind GetKind() override { return _kind; }
  HRESULT GetContainer(QEXGeoFactory** oContainer) override {
    return _placement.Owner.GetContainer(this->IsRemoved(), oContainer);
  }

  HRESULT GetParameterBox(QEXMathBox2D& oBox) override {
    if (this->IsRemoved()) return E_FAIL;
    oBox = _placement.Parameters;
    return S_OK;
  }

  // The parameters are not compared with the parameter box, so a point of the surface outside the
  // face can be evaluated too.
  HRESULT EvalPoint(const QEXMathPoint2D& iParameters, QEXMathPoint& oPoint) override {
    return QEXGeometryGuarded(*this, "QEXSurface::EvalPoint",
                              [&] { oPoint = QEXFromKernel(_adaptor.Value(iParameters.X, iParameters.Y)); });
  }

  HRESULT EvalNormal(const QEXMathPoint2D& iParameters, QEXMathDirection& oNormal) override {
    return QEXGeometryGuarded(*this, "QEXSurface::EvalNormal", [&]() -> HRESULT {
      // One order of derivatives is enough for a normal. The last argument is the length below
      // which a derivative counts as null.
      GeomLProp_SLProps properties(_placement.Surface, iParameters.X, iParameters.Y, 1,
                                   Precision::Confusion());
      // At a singular point, such as the apex of a cone, there is no normal; the call fails and
      // leaves oNormal untouched.
      if (!properties.IsNormalDefined()) return E_FAIL;
      oNormal = Oriented(QEXFromKernel(properties.Normal()), _placement.Reversed);
      return S_OK;
    });
  }

  // Gives the parameters of every solution the kernel finds, nearest first. The whole surface is
  // searched, so a solution may lie outside the parameter box of the face.
  HRESULT Project(const QEXMathPoint& iPoint, std::vector<QEXMathPoint2D>& oParameters) override {
    return QEXGeometryGuarded(*this, "QEXSurface::Project", [&]() -> HRESULT {
      oParameters.clear();
      GeomAPI_ProjectPointOnSurf projection(QEXToKernel(iPoint), _placement.Surface);
      std::vector<int> order(static_cast<std::size_t>(projection.NbPoints()));
      // The kernel numbers its solutions from 1, so the indices start there and not at 0.
      std::iota(order.begin(), order.end(), 1);
      // Sorts the solution numbers, not the solutions: distances 4, 1 and 3 give the order 2, 3,
      // 1. Solutions at equal distance keep the kernel's order.
      std::stable_sort(order.begin(), order.end(), [&](int iFirst, int iSecond) {
        return projection.Distance(iFirst) < projection.Distance(iSecond);
      });
      for (int solution : order) {
        double u = 0.0;
        double v = 0.0;
        projection.Parameters(solution, u, v);
        oParameters.push_back({u, v});
      }
      // Finding no solution is not a failure: S_FALSE is a success code, so a caller that needs a
      // point must also check the list.
      return oParameters.empty() ? S_FALSE : S_OK;
    });
  }

 protected:
  const GeomAdaptor_Surface& Adaptor() const { return _adaptor; }
  bool IsReversed() const { return _placement.Reversed; }

 private:
  QEXGeometryKind _kind;
  // Must stay declared before _adaptor: members are initialised in this order, and the adaptor is
  // built from the surface stored here, after the constructor's argument has been moved from.
  Placement _placement;
  GeomAdaptor_Surface _adaptor;
};

// Every surface here is the kernel's, which inverts a point into its parameters itself (Project): its
// type is a kind of "QEXElement", the type by which callers know that they may ask it to.
const QEXLateType& SurfaceType(const char* iName) {
  return QEXLateType::Declare(iName, {"QEXSurface", "QEXElement", "QEXGeometry"});
}

class Plane final : public Surface<QEXPlane> {
 public:
  // iMade is the frame the plane was made from, or null for a plane read from a face. It is
  // copied, so it need not outlive the call.
  Plane(Placement iPlacement, const QEXMathPlane* iMade)
      : Surface(Type(), QEXGeometryKind::Plane, std::move(iPlacement)),
        _made(iMade ? *iMade : QEXMathPlane()),
        _isMade(iMade != nullptr) {}

  HRESULT GetPlane(QEXMathPlane& oPlane) override {
    // A made plane returns its frame exactly as given, without the trip through the kernel, which
    // carries only the normal and the first direction. A removed plane skips this branch and gets
    // E_FAIL from the guard below.
    if (_isMade && !IsRemoved()) {
      oPlane = _made;
      return S_OK;
    }
    return QEXGeometryGuarded(*this, "QEXPlane::GetPlane", [&] {
      const gp_Ax3 position = Adaptor().Plane().Position();
      // Negating the second direction is what turns the normal for a reversed face: x (1,0,0) and
      // y (0,1,0) give (0,0,1), while x and -y give (0,0,-1). The first direction and the origin
      // stay the same.
      const QEXMathVector second = QEXFromKernel(position.YDirection());
      // The surface's normal is x cross y, whichever hand the kernel's frame has.
      oPlane = QEXMathPlane(QEXFromKernel(position.Location()), QEXFromKernel(position.XDirection()),
                            IsReversed() ? -second : second);
    });
  }

 private:
  static const QEXLateType& Type() {
    static const QEXLateType& type = SurfaceType("QEXPlane");
    return type;
  }
  QEXMathPlane _made;
  bool _isMade;
};

class Cylinder final : public Surface<QEXCylinder> {
 public:
  explicit Cylinder(Placement iPlacement)
      : Surface(Type(), QEXGeometryKind::Cylinder, std::move(iPlacement)) {}

  // Only the main and x directions are passed on and the second is computed from them, so the
  // result is right-handed even where the kernel's frame is not. The sense of the face plays no
  // part: a hole and a shaft answer alike, and only EvalNormal tells them apart.
  HRESULT GetAxis(QEXMathAxis& oAxis) override {
    return QEXGeometryGuarded(*this, "QEXCylinder::GetAxis", [&] {
      const gp_Ax3 position = Adaptor().Cylinder().Position();
      oAxis = QEXFromKernel(position.Location(), position.Direction(), position.XDirection());
    });
  }
  HRESULT GetRadius(double& oRadius) override {
    return QEXGeometryGuarded(*this, "QEXCylinder::GetRadius",
                              [&] { oRadius = Adaptor().Cylinder().Radius(); });
  }

 private:
  static const QEXLateType& Type() {
    static const QEXLateType& type = SurfaceType("QEXCylinder");
    return type;
  }
};

class Cone final : public Surface<QEXCone> {
 public:
  explicit Cone(Placement iPlacement) : Surface(Type(), QEXGeometryKind::Cone, std::move(iPlacement)) {}

  HRESULT GetAxis(QEXMathAxis& oAxis) override {
    return QEXGeometryGuarded(*this, "QEXCone::GetAxis", [&] {
      // Kept in a local because the position below is a reference into it; the adaptor returns the
      // cone by value.
      const gp_Cone cone = Adaptor().Cone();
      const gp_Ax3& position = cone.Position();
      // The radius grows along the kernel's axis for a positive angle, against it for a negative one.
      const gp_Dir opening = cone.SemiAngle() > 0.0 ? position.Direction() : position.Direction().Reversed();
      // The origin is the apex, not the location of the kernel's frame, which lies at the cone's
      // reference circle.
      oAxis = QEXFromKernel(cone.Apex(), opening, position.XDirection());
    });
  }
  // The absolute value belongs with the flipped axis in GetAxis: a semi-angle of -0.5 is answered
  // as 0.5 about the reversed direction, which describes the same cone. Changing one without the
  // other would describe a different cone.
  HRESULT GetHalfAngle(double& oHalfAngle) override {
    return QEXGeometryGuarded(*this, "QEXCone::GetHalfAngle",
                              [&] { oHalfAngle = std::abs(Adaptor().Cone().SemiAngle()); });
  }

 private:
  static const QEXLateType& Type() {
    static const QEXLateType& type = SurfaceType("QEXCone");
    return type;
  }
};

class Sphere final : public Surface<QEXSphere> {
 public:
  explicit Sphere(Placement iPlacement) : Surface(Type(), QEXGeometryKind::Sphere, std::move(iPlacement)) {}

  HRESULT GetAxis(QEXMathAxis& oAxis) override {
    return QEXGeometryGuarded(*this, "QEXSphere::GetAxis", [&] {
      // The location of a sphere's frame is its centre, so the axis also tells where the sphere
      // is.
      const gp_Ax3 position = Adaptor().Sphere().Position();
      oAxis = QEXFromKernel(position.Location(), position.Direction(), position.XDirection());
    });
  }
  HRESULT GetRadius(double& oRadius) override {
    return QEXGeometryGuarded(*this, "QEXSphere::GetRadius", [&] { oRadius = Adaptor().Sphere().Radius(); });
  }

 private:
  static const QEXLateType& Type() {
    static const QEXLateType& type = SurfaceType("QEXSphere");
    return type;
  }
};

class Torus final : public Surface<QEXTorus> {
 public:
  explicit Torus(Placement iPlacement) : Surface(Type(), QEXGeometryKind::Torus, std::move(iPlacement)) {}

  HRESULT GetAxis(QEXMathAxis& oAxis) override {
    return QEXGeometryGuarded(*this, "QEXTorus::GetAxis", [&] {
      const gp_Ax3 position = Adaptor().Torus().Position();
      oAxis = QEXFromKernel(position.Location(), position.Direction(), position.XDirection());
    });
  }
  // Measured from the axis to the centre of the tube: with a major radius of 10 and a minor radius
  // of 2, the torus reaches from 8 to 12 away from its axis.
  HRESULT GetMajorRadius(double& oRadius) override {
    return QEXGeometryGuarded(*this, "QEXTorus::GetMajorRadius",
                              [&] { oRadius = Adaptor().Torus().MajorRadius(); });
  }
  HRESULT GetMinorRadius(double& oRadius) override {
    return QEXGeometryGuarded(*this, "QEXTorus::GetMinorRadius",
                              [&] { oRadius = Adaptor().Torus().MinorRadius(); });
  }

 private:
  static const QEXLateType& Type() {
    static const QEXLateType& type = SurfaceType("QEXTorus");
    return type;
  }
};

class OtherSurface final : public Surface<> {
 public:
  explicit OtherSurface(Placement iPlacement)
      : Surface(Type(), QEXGeometryKind::OtherSurface, std::move(iPlacement)) {}

 private:
  static const QEXLateType& Type() {
    static const QEXLateType& type = QEXLateType::Declare("QEXSurface", {"QEXGeometry"});
    return type;
  }
};

// The type is read before the placement is moved into the chosen class. That class relies on the
// choice, because the adaptor raises when asked for canonical data of another type.
QEXGeometry* Create(Placement iPlacement) {
  switch (GeomAdaptor_Surface(iPlacement.Surface).GetType()) {
    case GeomAbs_Plane:
      // No made frame here, so GetPlane will derive it from the kernel surface and the sense.
      return new Plane(std::move(iPlacement), nullptr);
    case GeomAbs_Cylinder:
      return new Cylinder(std::move(iPlacement));
    case GeomAbs_Cone:
      return new Cone(std::move(iPlacement));
    case GeomAbs_Sphere:
      return new Sphere(std::move(iPlacement));
    case GeomAbs_Torus:
      return new Torus(std::move(iPlacement));
    default:
      // Takes whatever is not one of the five kinds above, such as a B-spline surface; it can
      // still be evaluated and projected on.
      return new OtherSurface(std::move(iPlacement));
  }
}
}  // namespace

// Returns a borrowed pointer that lives no longer than the surface object, or null for a null
// argument or an object that is not one of the surfaces here.
const Geom_Surface* QEXKernelSurfaceOf(QEXBaseUnknown* iSurface) {
  QEXObject* object = iSurface ? iSurface->GetImpl() : nullptr;
  // KernelSurface is not related to QEXObject by inheritance, only joined with it in the Surface
  // template, so the cast has to be dynamic. It passes a null object through as null.
  const auto* surface = dynamic_cast<const KernelSurface*>(object);
  return surface ? surface->Kernel().get() : nullptr;
}

QEXGeometry* QEXCreateSurface(const TopoDS_Face& iFace, QEXGeometryOwner iOwner) {
  Placement placement;
  placement.Owner = std::move(iOwner);
  placement.Surface = BRep_Tool::Surface(iFace);
  if (placement.Surface.IsNull()) throw QEXError("a face without a surface");
  // A reversed face uses the same surface as a forward one, so its orientation must be recorded
  // apart from it.
  placement.Reversed = iFace.Orientation() == TopAbs_REVERSED;
  double lowU = 0.0;
  double highU = 0.0;
  double lowV = 0.0;
  double highV = 0.0;
  // These are the bounds of the face, not of its surface: a patch of a plane gets a finite box,
  // although the plane has none.
  BRepTools::UVBounds(iFace, lowU, highU, lowV, highV);
  placement.Parameters = Box(lowU, highU, lowV, highV);
  return Create(std::move(placement));
}

QEXObject* QEXCreatePlaneSurface(const QEXMathPlane& iPlane, QEXGeometryOwner iOwner) {
  Placement placement;
  placement.Owner = std::move(iOwner);
  placement.Surface = new Geom_Plane(QEXToKernel(iPlane));
  double lowU = 0.0;
  double highU = 0.0;
  double lowV = 0.0;
  double highV = 0.0;
  // A plane has no natural bounds, so the kernel returns its infinite values and Box turns them
  // into plus and minus QEXMathInfinite. The sense keeps its default, not reversed.
  placement.Surface->Bounds(lowU, highU, lowV, highV);
  placement.Parameters = Box(lowU, highU, lowV, highV);
  return new Plane(std::move(placement), &iPlane);
}
