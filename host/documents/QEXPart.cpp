#include "QEXPart.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "QEXBRepSelection.h"
#include "QEXShapeFeatures.h"
#include "documents/QEXIMechanicalTool.h"
#include "features/QEXAttributes.h"
#include "geometry/QEXDomain.h"
#include "geometry/QEXGeometry.h"
#include "geometry/QEXSolidModeler.h"
#include "geometry/QEXSurface.h"
#include "knowledge/QEXICkeParm.h"
#include "knowledge/QEXUnits.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXError.h"

namespace {
namespace attr {
inline constexpr Attribute<QEXISpecObject_var> FeatureList{"_FtrList"};
inline constexpr Attribute<QEXISpecObject_var> Sizes{"Sizes"};
inline constexpr Attribute<int> SolidVersion{"SolidVersion"};
inline constexpr Attribute<double> Axis{"Axis"};
inline constexpr Attribute<double> EdgePoints{"EdgePoints"};
inline constexpr Attribute<QEXUnicodeString> Edges{"Edges"};
}  // namespace attr

using FaceNames = std::vector<std::vector<QEXFaceName>>;

// A solid of the build with the names of its faces.
struct Stage {
  QEXSolid Solid;
  FaceNames Names;
};

// A failure of the geometry, raised for the build to answer.
void Check(HRESULT iResult) {
  if (FAILED(iResult)) throw QEXError("the geometry failed", iResult);
}

// A point as a message gives it, "(50.000000, 0.500000, 20.000000)", whatever the locale.
std::string PointText(const QEXMathPoint& iPoint) {
  std::string text = "(";
  for (double coordinate : {iPoint.X, iPoint.Y, iPoint.Z}) {
    std::array<char, 352> digits{};
    const auto written =
        std::to_chars(digits.data(), digits.data() + digits.size(), coordinate, std::chars_format::fixed, 6);
    if (text.size() > 1) text.append(", ");
    text.append(digits.data(), written.ptr);
  }
  return text.append(")");
}

// Two directions whose cosine is within this of 1 are one direction for the naming of faces.
constexpr double kParallelCosine = 1.0 - 1e-9;

// A shape feature's data, read for its build.
class Shape {
 public:
  Shape(QEXISpecObject* iFeature, const QEXShapeType& iType)
      : _attributes(iFeature), _name(iFeature->GetName().ConvertToChar()), _type(iType) {}

  const std::string& Name() const { return _name; }
  QEXShapeKind Kind() const { return _type.Kind; }

  // A size, in millimetres; the size at that position of the type's sizes.
  double Size(std::size_t iPosition) const {
    // The type's size names are literals, so their data ends in a null character.
    const Attribute<QEXISpecObject_var> size(_type.Sizes[iPosition].data());
    QEXISpecObject_var parameter;
    double metres = 0.0;
    if (FAILED(_attributes.Read(size, parameter)) || parameter.IsNull() ||
        FAILED(QEXICkeParm_var(parameter)->GetRealValue(metres)))
      throw QEXError(_name + " has no " + std::string(_type.Sizes[iPosition]), E_INVALIDARG);
    return Millimetres(metres);
  }

  // Its axis system: origin, first and third direction, the second making it right-handed.
  QEXMathAxis Axis() const {
    const std::vector<double> numbers = Numbers(attr::Axis);
    if (numbers.size() != 9) throw QEXError(_name + " has no axis system", E_INVALIDARG);
    const QEXMathPoint origin{numbers[0], numbers[1], numbers[2]};
    const QEXMathVector first{numbers[3], numbers[4], numbers[5]};
    const QEXMathVector third{numbers[6], numbers[7], numbers[8]};
    if (first.Cross(third).SquareNorm() == 0.0) throw QEXError(_name + " has no axis system", E_INVALIDARG);
    return {origin, first, third.Cross(first), third};
  }

  // The names of the edges it rounds; none when it holds only points.
  std::vector<QEXCellName> EdgeNames() const {
    std::vector<QEXCellName> names;
    for (int position = 1; position <= _attributes.Size(attr::Edges); ++position) {
      QEXUnicodeString text;
      _attributes.Read(attr::Edges, text, position);
      std::optional<QEXCellName> name = QEXParseCellName(text.ConvertToChar());
      if (!name || name->size() != 2)
        throw QEXError(_name + " names no edge " + text.ConvertToChar(), E_INVALIDARG);
      names.push_back(std::move(*name));
    }
    return names;
  }

  std::vector<QEXMathPoint> EdgePoints() const {
    const std::vector<double> numbers = Numbers(attr::EdgePoints);
    std::vector<QEXMathPoint> points;
    for (std::size_t i = 0; i + 2 < numbers.size(); i += 3)
      points.push_back({numbers[i], numbers[i + 1], numbers[i + 2]});
    return points;
  }

 private:
  std::vector<double> Numbers(const Attribute<double>& iList) const {
    std::vector<double> numbers;
    for (int position = 1; position <= _attributes.Size(iList); ++position) {
      double number = 0.0;
      _attributes.Read(iList, number, position);
      numbers.push_back(number);
    }
    return numbers;
  }

  QEXAttributes _attributes;
  std::string _name;
  const QEXShapeType& _type;
};

// The role of a face of a primitive solid in the axis system it stands in: a plane face by its outward
// normal, any other by its surface.
std::string RoleOf(QEXCell* iFace, const QEXMathAxis& iAxis) {
  QEX_var<QEXGeometry> geometry;
  if (FAILED(iFace->GetGeometry(geometry.Out())) || geometry.IsNull())
    throw QEXError("a face without a surface");
  if (geometry->GetKind() != QEXGeometryKind::Plane) {
    const QEXGeometryKind kind = geometry->GetKind();
    return kind == QEXGeometryKind::Cylinder || kind == QEXGeometryKind::Cone ? "Side" : "Surface";
  }
  QEX_var<QEXFace> face(iFace);
  QEX_var<QEXSurface> surface(geometry);
  QEXMathPoint2D parameters;
  QEXMathPoint point;
  QEXMathDirection normal;
  if (face.IsNull() || surface.IsNull() || FAILED(face->GetInteriorPoint(parameters, point)) ||
      FAILED(surface->EvalNormal(parameters, normal)))
    throw QEXError("a plane face without a normal");
  const struct {
    const QEXMathDirection& Direction;
    const char* Along;
    const char* Against;
  } directions[] = {{iAxis.GetThirdDirection(), "Top", "Bottom"},
                    {iAxis.GetFirstDirection(), "Right", "Left"},
                    {iAxis.GetSecondDirection(), "Back", "Front"}};
  for (const auto& direction : directions) {
    const double cosine = normal.Dot(direction.Direction);
    if (cosine > kParallelCosine) return direction.Along;
    if (cosine < -kParallelCosine) return direction.Against;
  }
  return "Slope";
}

// The names of a primitive's faces: the feature's name and each face's role, a repeated role numbered.
FaceNames NamePrimitive(const QEXSolid& iSolid, const std::string& iFeature, const QEXMathAxis& iAxis) {
  QEXListPtrQEXCell faces;
  Check(iSolid.Body->GetCells(2, faces));
  FaceNames names;
  std::vector<std::string> roles;
  for (const QEXCell_var& face : faces) {
    std::string role = RoleOf(face.Get(), iAxis);
    const auto repeats = std::count(roles.begin(), roles.end(), role);
    roles.push_back(role);
    if (repeats > 0) role.append(".").append(std::to_string(repeats + 1));
    names.push_back({{iFeature, role}});
  }
  return names;
}

// The names of an operation's result: each face takes those of the faces it continues; a face made from
// another cell takes the name that iGenerated gives it, if any.
using Generated = std::function<std::optional<QEXFaceName>(const QEXCellReference&)>;
FaceNames NameResult(const QEXBodyHistory& iHistory, const std::vector<const FaceNames*>& iArguments,
                     const Generated& iGenerated) {
  FaceNames names(static_cast<std::size_t>(iHistory.FaceCount()));
  for (int face = 1; face <= iHistory.FaceCount(); ++face) {
    std::vector<QEXFaceName>& own = names[static_cast<std::size_t>(face - 1)];
    auto add = [&](const QEXFaceName& iName) {
      if (std::find(own.begin(), own.end(), iName) == own.end()) own.push_back(iName);
    };
    for (const QEXBodyHistory::Origin& origin : iHistory.Origins(face)) {
      const QEXCellReference& from = origin.From;
      if (origin.How == QEXFaceOrigin::Modified && from.Dimension == 2) {
        const FaceNames& argument = *iArguments.at(static_cast<std::size_t>(from.Argument - 1));
        for (const QEXFaceName& name : argument.at(static_cast<std::size_t>(from.Position - 1))) add(name);
      } else if (std::optional<QEXFaceName> name = iGenerated(from)) {
        add(*name);
      }
    }
  }
  return names;
}

QEXMathAxis Reversed(const QEXMathAxis& iAxis) {
  return {iAxis.GetOrigin(), iAxis.GetFirstDirection(), -iAxis.GetSecondDirection(),
          -iAxis.GetThirdDirection()};
}

// The faces of a solid that bound the edge.
std::vector<int> FacesAround(QEXCell* iEdge, const QEXListPtrQEXCell& iFaces) {
  std::vector<int> around;
  for (int position = 1; position <= iFaces.Size(); ++position) {
    QEXCell* face = iFaces[position].Get();
    for (int domain = 1; domain <= face->GetDomainCount(); ++domain) {
      QEX_var<QEXDomain> wire;
      QEXListPtrQEXCell edges;
      if (FAILED(face->GetDomain(domain, wire.Out())) || wire.IsNull() || FAILED(wire->GetCells(edges)))
        continue;
      if (edges.Locate(QEXCell_var(iEdge)) > 0) {
        around.push_back(position);
        break;
      }
    }
  }
  return around;
}
// The positions from 1 of the faces that meet at the vertex, in the solid's order: those around an edge
// that ends at it.
std::vector<int> FacesAtVertex(QEXCell* iVertex, const QEXListPtrQEXCell& iEdges,
                               const QEXListPtrQEXCell& iFaces) {
  std::vector<int> at;
  for (const QEXCell_var& edge : iEdges) {
    QEX_var<QEXDomain> ends;
    QEXListPtrQEXCell vertices;
    if (edge->GetDomainCount() < 1 || FAILED(edge->GetDomain(1, ends.Out())) || ends.IsNull() ||
        FAILED(ends->GetCells(vertices)) || vertices.Locate(QEXCell_var(iVertex)) == 0)
      continue;
    for (int face : FacesAround(edge.Get(), iFaces))
      if (std::find(at.begin(), at.end(), face) == at.end()) at.push_back(face);
  }
  std::sort(at.begin(), at.end());
  return at;
}
// The positions from 1 of the faces that bear the name, in the solid's order: every piece for piece 0,
// the one piece otherwise.
std::vector<int> FacesNamed(const FaceNames& iNames, const QEXFaceName& iName) {
  const QEXFaceName whole = iName.Whole();
  std::vector<int> positions;
  int piece = 0;
  for (std::size_t face = 0; face < iNames.size(); ++face) {
    if (std::find(iNames[face].begin(), iNames[face].end(), whole) == iNames[face].end()) continue;
    ++piece;
    if (iName.Piece == 0 || iName.Piece == piece) positions.push_back(static_cast<int>(face) + 1);
  }
  return positions;
}

// A point lies on a cell within this distance, in millimetres.
constexpr double kOnCellDistance = 0.01;

// The cells of that dimension of the body that pass within the distance of the point, in its order.
HRESULT CellsNear(QEXGeoFactory* iGeometry, QEXBody* iBody, int iDimension, const QEXMathPoint& iPoint,
                  double iDistance, QEXListPtrQEXCell& oCells) {
  oCells.RemoveAll();
  QEXListPtrQEXCell cells;
  QEXBody_var vertex;
  if (!iGeometry || !iBody || FAILED(iBody->GetCells(iDimension, cells)) ||
      FAILED(iGeometry->CreateVertex(iPoint, vertex.Out())))
    return E_FAIL;
  HRESULT result = S_OK;
  for (const QEXCell_var& cell : cells) {
    QEXListPtrQEXCell one;
    one.Append(cell);
    QEXBody_var body;
    double distance = 0.0;
    QEXMathPoint onCell, onPoint;
    if (FAILED(iGeometry->CreateBodyFromCells(one, body.Out())) ||
        FAILED(body->GetDistance(vertex.Get(), distance, onCell, onPoint)))
      result = E_FAIL;
    else if (distance <= iDistance)
      oCells.Append(cell);
    if (!body.IsNull()) iGeometry->Remove(body.Get());
    if (FAILED(result)) break;
  }
  iGeometry->Remove(vertex.Get());
  if (FAILED(result)) oCells.RemoveAll();
  return result;
}

// Builds one shape feature over the solid made so far, recording every body it makes.
class Builder {
 public:
  Builder(QEXGeoFactory* iGeometry, std::vector<QEXBody_var>& ioMade)
      : _geometry(iGeometry), _modeler(iGeometry), _made(ioMade) {}

  Stage Base(const Shape& iShape) {
    const QEXMathAxis axis = iShape.Axis();
    QEXSolid solid = Primitive(iShape, axis);
    FaceNames names = NamePrimitive(solid, iShape.Name(), axis);
    return {std::move(solid), std::move(names)};
  }

  Stage Apply(const Shape& iShape, const Stage& iSolid) {
    if (iShape.Kind() == QEXShapeKind::Fillet) return Fillet(iShape, iSolid);
    // A tool's faces are named in an axis system whose third direction points out of the material,
    // so that the floor of a hole or a slot is its "Bottom".
    const QEXMathAxis axis = iShape.Axis();
    const QEXSolid tool = Tool(iShape, axis, Reach(iSolid));
    const FaceNames toolNames = NamePrimitive(tool, iShape.Name(), Reversed(axis));
    QEXSolid result = Made(_modeler.Cut(iSolid.Solid.Body.Get(), tool.Body.Get()));
    FaceNames names = NameResult(result.History, {&iSolid.Names, &toolNames}, NoName);
    // A hole or a slot that misses the solid takes nothing away: refused, as a command would refuse it.
    const bool cuts = std::any_of(names.begin(), names.end(), [&](const std::vector<QEXFaceName>& iFace) {
      return std::any_of(iFace.begin(), iFace.end(),
                         [&](const QEXFaceName& iName) { return iName.Feature == iShape.Name(); });
    });
    if (!cuts) throw QEXError(iShape.Name() + " does not meet the solid", E_INVALIDARG);
    return {std::move(result), std::move(names)};
  }

 private:
  static std::optional<QEXFaceName> NoName(const QEXCellReference&) { return std::nullopt; }

  QEXSolid Made(QEXSolid iSolid) {
    if (!iSolid.Body) throw QEXError("the operation leaves no solid", E_INVALIDARG);
    _made.push_back(iSolid.Body);
    return iSolid;
  }

  QEXSolid Primitive(const Shape& iShape, const QEXMathAxis& iAxis) {
    auto size = [&](std::size_t iPosition) { return iShape.Size(iPosition); };
    switch (iShape.Kind()) {
      case QEXShapeKind::Block:
        return Made(_modeler.Box(iAxis, size(0), size(1), size(2)));
      case QEXShapeKind::Shaft:
        return Made(_modeler.Cylinder(iAxis, size(0), size(1)));
      case QEXShapeKind::Cone:
        return Made(_modeler.Cone(iAxis, size(0), size(1), size(2)));
      case QEXShapeKind::Sphere:
        return Made(_modeler.Sphere(iAxis, size(0)));
      case QEXShapeKind::Torus:
        return Made(_modeler.Torus(iAxis, size(0), size(1)));
      case QEXShapeKind::Wedge:
        return Made(_modeler.Wedge(iAxis, size(0), size(1), size(2), size(3)));
      default:
        throw QEXError(iShape.Name() + " makes no base solid", E_INVALIDARG);
    }
  }

  // A length that crosses the whole solid from anywhere on it: the diameter of its bounding sphere.
  static double Reach(const Stage& iSolid) {
    QEXMathPoint centre;
    double radius = 0.0;
    Check(iSolid.Solid.Body->GetBoundingSphere(centre, radius));
    return 2.0 * radius + 1.0;
  }

  // The solid that a hole or a slot takes away: from outside the solid, through the entry point, to
  // the depth (through the whole solid for a depth of 0).
  QEXSolid Tool(const Shape& iShape, const QEXMathAxis& iAxis, double iReach) {
    const QEXMathDirection& into = iAxis.GetThirdDirection();
    const double depth = iShape.Kind() == QEXShapeKind::Hole ? iShape.Size(1) : iShape.Size(2);
    if (depth < 0.0) throw QEXError(iShape.Name() + " has a negative depth", E_INVALIDARG);
    const auto length = [&](double iDepth) { return iReach + (iDepth == 0.0 ? iReach : iDepth); };
    if (iShape.Kind() == QEXShapeKind::Hole) {
      const QEXMathAxis base{iAxis.GetOrigin() - iReach * into, iAxis.GetFirstDirection(),
                             iAxis.GetSecondDirection(), into};
      return Made(_modeler.Cylinder(base, iShape.Size(0) / 2.0, length(iShape.Size(1))));
    }
    const double slotLength = iShape.Size(0);
    const double width = iShape.Size(1);
    const QEXMathPoint corner = iAxis.GetOrigin() - slotLength / 2.0 * iAxis.GetFirstDirection() -
                                width / 2.0 * iAxis.GetSecondDirection() - iReach * into;
    const QEXMathAxis base{corner, iAxis.GetFirstDirection(), iAxis.GetSecondDirection(), into};
    return Made(_modeler.Box(base, slotLength, width, length(iShape.Size(2))));
  }

  Stage Fillet(const Shape& iShape, const Stage& iSolid) {
    QEXListPtrQEXCell all;
    Check(iSolid.Solid.Body->GetCells(1, all));
    // The positions of the rounded edges among the solid's edges: those of its edges' names, found
    // again wherever an edit moved them; for a fillet that holds only points, the edge through each.
    std::vector<int> positions;
    const std::vector<QEXCellName> edgeNames = iShape.EdgeNames();
    for (const QEXCellName& edgeName : edgeNames)
      for (int position : EdgesNamed(iSolid, all, edgeName, iShape.Name()))
        if (std::find(positions.begin(), positions.end(), position) == positions.end())
          positions.push_back(position);
    if (edgeNames.empty())
      for (const QEXMathPoint& point : iShape.EdgePoints())
        positions.push_back(EdgeThrough(iSolid.Solid.Body.Get(), all, point, iShape.Name()));
    QEXListPtrQEXCell edges;
    for (int position : positions) edges.Append(all[position]);
    if (positions.empty()) throw QEXError(iShape.Name() + " rounds no edge", E_INVALIDARG);
    QEXSolid result = Made(_modeler.Fillet(iSolid.Solid.Body.Get(), edges, iShape.Size(0)));
    const std::string& name = iShape.Name();
    FaceNames names = NameResult(
        result.History, {&iSolid.Names}, [&](const QEXCellReference& iFrom) -> std::optional<QEXFaceName> {
          const auto found = std::find(positions.begin(), positions.end(), iFrom.Position);
          if (iFrom.Dimension != 1 || found == positions.end()) return std::nullopt;
          return QEXFaceName{name, "Round." + std::to_string(found - positions.begin() + 1)};
        });
    return {std::move(result), std::move(names)};
  }

  // The position from 1 of the one edge of the solid that passes through the point. A point on no
  // edge, or on several (a corner), designates no edge: the fillet is refused rather than given
  // another edge than the one meant.
  int EdgeThrough(QEXBody* iSolid, const QEXListPtrQEXCell& iEdges, const QEXMathPoint& iPoint,
                  const std::string& iFillet) {
    QEXListPtrQEXCell through;
    Check(CellsNear(_geometry, iSolid, 1, iPoint, kOnCellDistance, through));
    const std::string where = " at " + PointText(iPoint);
    if (through.Size() != 1)
      throw QEXError(iFillet + (through.IsEmpty() ? " finds no edge" : " finds several edges") + where,
                     E_INVALIDARG);
    return iEdges.Locate(through[1]);
  }

  // The positions from 1 of the solid's edges between a face of each name.
  static std::vector<int> EdgesNamed(const Stage& iSolid, const QEXListPtrQEXCell& iEdges,
                                     const QEXCellName& iName, const std::string& iFillet) {
    QEXListPtrQEXCell faces;
    Check(iSolid.Solid.Body->GetCells(2, faces));
    const std::vector<int> first = FacesNamed(iSolid.Names, iName.front());
    const std::vector<int> second = FacesNamed(iSolid.Names, iName.back());
    const auto meets = [](const std::vector<int>& iAround, const std::vector<int>& iNamed) {
      return std::any_of(iAround.begin(), iAround.end(), [&](int iFace) {
        return std::find(iNamed.begin(), iNamed.end(), iFace) != iNamed.end();
      });
    };
    std::vector<int> positions;
    for (int position = 1; position <= iEdges.Size(); ++position) {
      const std::vector<int> around = FacesAround(iEdges[position].Get(), faces);
      if (meets(around, first) && meets(around, second)) positions.push_back(position);
    }
    if (positions.empty()) throw QEXError(iFillet + " finds no edge " + QEXCellNameText(iName), E_INVALIDARG);
    return positions;
  }

  QEXGeoFactory* _geometry;
  QEXSolidModeler _modeler;
  std::vector<QEXBody_var>& _made;
};
// The solid of a part's feature list, built feature by feature; none for an empty list.
std::optional<Stage> BuildFeatures(const QEXAttributes& iPart, Builder& ioBuilder) {
  std::optional<Stage> current;
  for (int position = 1; position <= iPart.Size(attr::FeatureList); ++position) {
    QEXISpecObject_var feature;
    iPart.Read(attr::FeatureList, feature, position);
    if (feature.IsNull()) continue;  // a removed feature's place
    const QEXShapeType* type = QEXFindShapeType(feature->GetType());
    if (!type) continue;  // what else the part aggregates (its annotation sets) makes no solid
    const Shape shape(feature.Get(), *type);
    if (QEXIsBaseSolid(type->Kind) == current.has_value())
      throw QEXError(shape.Name() + (current ? " makes a second base solid" : " has no solid to change"),
                     E_INVALIDARG);
    current = current ? ioBuilder.Apply(shape, *current) : ioBuilder.Base(shape);
  }
  return current;
}

// Every body that a build makes, removed from the container when the build ends or fails, but the
// one kept as the part's solid.
class Scratch {
 public:
  explicit Scratch(QEXGeoFactory* iGeometry) : _geometry(iGeometry) {}
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  ~Scratch() {
    for (const QEXBody_var& body : _made)
      if (body.Get() != _kept) _geometry->Remove(body.Get());
  }
  std::vector<QEXBody_var>& Made() { return _made; }
  void Keep(const QEXBody* iBody) { _kept = iBody; }

 private:
  QEXGeoFactory* _geometry;
  std::vector<QEXBody_var> _made;
  const QEXBody* _kept = nullptr;
};

}  // namespace

QEXPart* QEXPart::Of(QEXBaseUnknown* iPartFeature) {
  QEX_var<QEXIBuild> build(iPartFeature);
  return dynamic_cast<QEXPart*>(build.Get());
}

QEXPart* QEXPart::Owning(QEXBaseUnknown* iFeature) {
  QEXISpecObject_var feature(iFeature);
  while (!feature.IsNull()) {
    if (QEXPart* part = Of(feature.Get())) return part;
    feature = QEXISpecObject_var::Adopt(feature->GetFather());
  }
  return nullptr;
}

QEXISpecObject_var QEXPart::Feature() const {
  return QEXISpecObject_var(static_cast<QEXIBuild*>(const_cast<QEXPart*>(this)));
}

HRESULT QEXPart::Add(QEXISpecObject* iShape) {
  const QEXShapeType* type = iShape ? QEXFindShapeType(iShape->GetType()) : nullptr;
  if (!type) return E_INVALIDARG;
  QEXAttributes part(Feature().Get());
  QEX_TRY(part.Write(attr::FeatureList, QEXISpecObject_var(iShape)));
  const QEXAttributes shape(iShape);
  for (std::string_view size : type->Sizes) {
    QEXISpecObject_var parameter;
    if (SUCCEEDED(shape.Read(Attribute<QEXISpecObject_var>(size.data()), parameter)) && !parameter.IsNull())
      QEX_TRY(part.Write(attr::Sizes, parameter));
  }
  return S_OK;
}

HRESULT QEXPart::Remove(QEXISpecObject* iShape) {
  QEXISpecObject_var feature = Feature();
  QEXISpecObject_var father = iShape ? QEXISpecObject_var::Adopt(iShape->GetFather()) : QEXISpecObject_var();
  if (father.IsNull() || !father->IsEqual(feature.Get())) return E_INVALIDARG;
  return feature->RemoveComponent(iShape, 0);
}

HRESULT QEXPart::Update() {
  return Feature()->Update();
}

int QEXPart::PositionOf(QEXBaseUnknown* iFace, const QEXListPtrQEXCell& iFaces) const {
  for (int position = 1; position <= iFaces.Size(); ++position)
    if (QEXComCmp(iFaces[position].Get(), iFace)) return position;
  return 0;
}

std::vector<QEXFaceName> QEXPart::NamesOf(QEXBaseUnknown* iFace) const {
  QEXListPtrQEXCell faces;
  if (_solid.IsNull() || !iFace || FAILED(_solid->GetCells(2, faces))) return {};
  const int position = PositionOf(iFace, faces);
  if (position == 0) return {};
  std::vector<QEXFaceName> names = _names[static_cast<std::size_t>(position - 1)];
  for (QEXFaceName& name : names) {
    // The pieces of a name are numbered in the solid's order; a face alone with its name has none.
    const QEXFaceName whole = name;
    int pieces = 0;
    for (std::size_t other = 0; other < _names.size(); ++other) {
      if (std::find(_names[other].begin(), _names[other].end(), whole) == _names[other].end()) continue;
      ++pieces;
      if (other + 1 == static_cast<std::size_t>(position)) name.Piece = pieces;
    }
    if (pieces == 1) name.Piece = 0;
  }
  return names;
}

HRESULT QEXPart::Faces(const QEXFaceName& iName, std::vector<QEXFace_var>& oFaces) const {
  oFaces.clear();
  QEXListPtrQEXCell faces;
  if (_solid.IsNull() || FAILED(_solid->GetCells(2, faces))) return E_FAIL;
  for (int position : FacesNamed(_names, iName)) oFaces.push_back(QEXFace_var(faces[position]));
  return oFaces.empty() ? S_FALSE : S_OK;
}

HRESULT QEXPart::Face(const QEXFaceName& iName, QEXFace_var& oFace) const {
  std::vector<QEXFace_var> faces;
  const HRESULT found = Faces(iName, faces);
  oFace = faces.empty() ? QEXFace_var() : faces.front();
  return found;
}

HRESULT QEXPart::Cells(const QEXCellName& iName, QEXListPtrQEXCell& oCells) const {
  oCells.RemoveAll();
  if (iName.empty()) return E_INVALIDARG;
  std::vector<std::vector<QEXFace_var>> named(iName.size());
  for (std::size_t face = 0; face < iName.size(); ++face) {
    const HRESULT found = Faces(iName[face], named[face]);
    if (found != S_OK) return found;
  }
  if (iName.size() == 1) {
    for (const QEXFace_var& face : named.front()) oCells.Append(QEXCell_var(face));
    return S_OK;
  }
  QEXListPtrQEXCell edges;
  QEXListPtrQEXCell faces;
  if (FAILED(_solid->GetCells(1, edges)) || FAILED(_solid->GetCells(2, faces))) return E_FAIL;
  const auto isAmong = [&](int iPosition, const std::vector<QEXFace_var>& iFaces) {
    return std::any_of(iFaces.begin(), iFaces.end(),
                       [&](const QEXFace_var& iFace) { return PositionOf(iFace.Get(), faces) == iPosition; });
  };
  // The cells around which a face of each name lies.
  const auto aroundAll = [&](const std::vector<int>& iAround) {
    return std::all_of(named.begin(), named.end(), [&](const std::vector<QEXFace_var>& iNamed) {
      return std::any_of(iAround.begin(), iAround.end(), [&](int iFace) { return isAmong(iFace, iNamed); });
    });
  };
  if (iName.size() == 2) {
    for (const QEXCell_var& edge : edges)
      if (aroundAll(FacesAround(edge.Get(), faces))) oCells.Append(edge);
    return oCells.IsEmpty() ? S_FALSE : S_OK;
  }
  QEXListPtrQEXCell vertices;
  if (FAILED(_solid->GetCells(0, vertices))) return E_FAIL;
  for (const QEXCell_var& vertex : vertices)
    if (aroundAll(FacesAtVertex(vertex.Get(), edges, faces))) oCells.Append(vertex);
  return oCells.IsEmpty() ? S_FALSE : S_OK;
}

QEXCellName QEXPart::CellNameOf(QEXBaseUnknown* iCell) const {
  const QEXCell_var cell(iCell);
  if (cell.IsNull() || _solid.IsNull()) return {};
  const int dimension = cell->GetDimension();
  if (dimension == 2) {
    std::vector<QEXFaceName> names = NamesOf(iCell);
    return names.empty() ? QEXCellName{} : QEXCellName{names.front()};
  }
  QEXListPtrQEXCell faces;
  QEXListPtrQEXCell edges;
  if ((dimension != 0 && dimension != 1) || FAILED(_solid->GetCells(2, faces)) ||
      FAILED(_solid->GetCells(1, edges)))
    return {};
  const std::vector<int> around =
      dimension == 1 ? FacesAround(cell.Get(), faces) : FacesAtVertex(cell.Get(), edges, faces);
  QEXCellName name;
  for (int position : around) {
    const std::vector<QEXFaceName> names = NamesOf(faces[position].Get());
    if (!names.empty()) name.push_back(names.front());
  }
  if (dimension == 1) return name.size() == 2 ? name : QEXCellName{};
  // A vertex is named by three faces at least, so that its name is no edge's; the name must give it back.
  if (name.size() < 3) return {};
  QEXListPtrQEXCell named;
  if (Cells(name, named) != S_OK || named.Locate(cell) == 0) return {};
  return name;
}

HRESULT QEXPart::CellsThrough(int iDimension, const QEXMathPoint& iPoint, double iDistance,
                              QEXListPtrQEXCell& oCells) const {
  return CellsNear(_geometry.Get(), _solid.Get(), iDimension, iPoint, iDistance, oCells);
}

QEXISpecObject_var QEXPart::Shape(const std::string& iName, int* oRank) const {
  if (oRank) *oRank = 0;
  const QEXAttributes part(Feature().Get());
  for (int position = 1; position <= part.Size(attr::FeatureList); ++position) {
    QEXISpecObject_var feature;
    part.Read(attr::FeatureList, feature, position);
    if (feature.IsNull() || feature->GetName().ConvertToChar() != iName) continue;
    if (oRank) *oRank = position;
    return feature;
  }
  return {};
}

HRESULT QEXFaceReference::Resolve(QEXFace_var& oFace) const {
  oFace = QEXFace_var();
  const QEXPart* part = Part.IsNull() ? nullptr : QEXPart::Of(Part.Get());
  return part ? part->Face(Name, oFace) : E_FAIL;
}

HRESULT QEXFaceReference::ResolveAll(std::vector<QEXFace_var>& oFaces) const {
  oFaces.clear();
  const QEXPart* part = Part.IsNull() ? nullptr : QEXPart::Of(Part.Get());
  return part ? part->Faces(Name, oFaces) : E_FAIL;
}

std::vector<std::int64_t> QEXPart::InputStamps() const {
  std::vector<std::int64_t> stamps;
  const QEXAttributes part(Feature().Get());
  for (int position = 1; position <= part.Size(attr::FeatureList); ++position) {
    QEXISpecObject_var feature;
    part.Read(attr::FeatureList, feature, position);
    if (!feature.IsNull() && !QEXFindShapeType(feature->GetType())) continue;
    stamps.push_back(feature.IsNull() ? 0 : feature->GetChangeStamp());
  }
  for (int position = 1; position <= part.Size(attr::Sizes); ++position) {
    QEXISpecObject_var size;
    part.Read(attr::Sizes, size, position);
    stamps.push_back(size.IsNull() ? 0 : size->GetChangeStamp());
  }
  return stamps;
}

HRESULT QEXPart::Build() {
  return QEXGuarded("part build", [&] {
    if (_geometry.IsNull()) throw QEXError("the part has no geometry container");
    // An edit of what builds no solid (an axis system, a sketch, a thread) leaves the solid as it is,
    // so that what stands on its faces stays up to date.
    std::vector<std::int64_t> inputs = InputStamps();
    if (!_solid.IsNull() && inputs == _builtFrom) return;
    Scratch scratch(_geometry.Get());
    Builder builder(_geometry.Get(), scratch.Made());
    std::optional<Stage> built = BuildFeatures(QEXAttributes(Feature().Get()), builder);
    if (!built) {
      Keep(QEXBody_var(), {});
      return;
    }
    scratch.Keep(built->Solid.Body.Get());
    Keep(built->Solid.Body, std::move(built->Names));
    _builtFrom = std::move(inputs);
  });
}

void QEXPart::Keep(QEXBody_var iSolid, std::vector<std::vector<QEXFaceName>> iNames) {
  if (!_solid.IsNull() && !_geometry.IsNull()) _geometry->Remove(_solid.Get());
  _solid = std::move(iSolid);
  _names = std::move(iNames);
  // A new solid is an edit of the part: every feature that stands on its faces goes out of date.
  QEXAttributes part(Feature().Get());
  int version = 0;
  part.Read(attr::SolidVersion, version);
  part.Write(attr::SolidVersion, version + 1);
}

void QEXPart::ReleaseCaches() {
  _builtFrom.clear();
  _solid = QEXBody_var();
  _names.clear();
  _geometry = QEXGeoFactory_var();
}

HRESULT QEXPart::GetCells(QEXListPtrQEXCell& oCells) {
  oCells.RemoveAll();
  if (_solid.IsNull() || FAILED(_solid->GetCells(2, oCells))) return E_FAIL;
  return oCells.IsEmpty() ? S_FALSE : S_OK;
}

HRESULT QEXPart::GetBRepAccesses(int iKinds, QEXListValQEXIBRepAccess_var& ioAccesses) {
  QEXListPtrQEXCell faces;
  if (FAILED(GetCells(faces))) return E_FAIL;
  return SelectionsOf(faces, iKinds, ioAccesses);
}

HRESULT QEXPart::SelectionsOf(const QEXListPtrQEXCell& iFaces, int iKinds,
                              QEXListValQEXIBRepAccess_var& ioAccesses) {
  if (_solid.IsNull()) return E_FAIL;
  const QEXISpecObject_var part = Feature();
  if (iKinds & QEXFaceAccesses)
    for (const QEXCell_var& face : iFaces)
      if (QEXCellName name = CellNameOf(face.Get()); !name.empty())
        ioAccesses.Append(QEXBRepSelection::Create(part.Get(), {std::move(name)}));
  if (!(iKinds & QEXEdgeAccesses)) return S_OK;
  QEXListPtrQEXCell edges;
  QEXListPtrQEXCell faces;
  if (FAILED(_solid->GetCells(1, edges)) || FAILED(_solid->GetCells(2, faces))) return E_FAIL;
  std::vector<QEXCellName> named;
  for (const QEXCell_var& edge : edges) {
    const std::vector<int> around = FacesAround(edge.Get(), faces);
    const bool bounds =
        std::any_of(around.begin(), around.end(), [&](int iFace) { return iFaces.Locate(faces[iFace]) > 0; });
    QEXCellName name = CellNameOf(edge.Get());
    // The edges between two faces are one selection: the two halves of a circle.
    if (!bounds || name.empty() || std::find(named.begin(), named.end(), name) != named.end()) continue;
    named.push_back(name);
    ioAccesses.Append(QEXBRepSelection::Create(part.Get(), {std::move(name)}));
  }
  return S_OK;
}

QEX_TIE(QEXPart, QEXIBuild, kQEXPartLateType);
QEX_TIE(QEXPart, QEXIPrtPart, kQEXPartLateType);
QEX_TIE(QEXPart, QEXIMfGeometryAccess, kQEXPartLateType);

// A part's one body of solids is its part feature.
namespace {
class QEXPartBody final : public QEXExtension<QEXIMechanicalTool> {};
}  // namespace
QEX_TIE(QEXPartBody, QEXIMechanicalTool, kQEXPartLateType);
