#include "QEXShapeFeatures.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "QEXWireframeFeatures.h"
#include "features/QEXAttributes.h"
#include "features/QEXFeatureCatalog.h"

namespace {
constexpr std::string_view kBlockSizes[] = {"Length", "Width", "Height"};
constexpr std::string_view kShaftSizes[] = {"Radius", "Height"};
constexpr std::string_view kConeSizes[] = {"BaseRadius", "TopRadius", "Height"};
constexpr std::string_view kSphereSizes[] = {"Radius"};
constexpr std::string_view kTorusSizes[] = {"MajorRadius", "MinorRadius"};
constexpr std::string_view kWedgeSizes[] = {"Length", "Width", "Height", "TopLength"};
// A depth of 0 makes a through hole; a pitch of 0 an unthreaded one.
constexpr std::string_view kHoleSizes[] = {"Diameter", "Depth", "Pitch"};
constexpr std::string_view kSlotSizes[] = {"Length", "Width", "Depth"};
constexpr std::string_view kFilletSizes[] = {"Radius"};

constexpr std::array kShapeTypes = {
    QEXShapeType{QEXShapeKind::Block, "QEXBlock", kBlockSizes},
    QEXShapeType{QEXShapeKind::Shaft, "QEXShaft", kShaftSizes},
    QEXShapeType{QEXShapeKind::Cone, "QEXConeSolid", kConeSizes},
    QEXShapeType{QEXShapeKind::Sphere, "QEXSphereSolid", kSphereSizes},
    QEXShapeType{QEXShapeKind::Torus, "QEXTorusSolid", kTorusSizes},
    QEXShapeType{QEXShapeKind::Wedge, "QEXWedge", kWedgeSizes},
    QEXShapeType{QEXShapeKind::Hole, "QEXHole", kHoleSizes},
    QEXShapeType{QEXShapeKind::Slot, "QEXSlot", kSlotSizes},
    QEXShapeType{QEXShapeKind::Fillet, "QEXFillet", kFilletSizes},
};

// Every shape feature is a mechanical shape feature; a hole also its own technological result.
constexpr std::string_view kPartSuperTypes[] = {kQEXMechanicalPartLateType};
constexpr std::string_view kSketchAxisSuperTypes[] = {kQEXSketchElementLateType, "QEXIMfLine"};
constexpr std::string_view kShapeSuperTypes[] = {kQEXMechanicalShapeLateType};
constexpr std::string_view kHoleSuperTypes[] = {kQEXMechanicalShapeLateType, kQEXHoleResultLateType};
// A threaded hole owns its thread.
constexpr QEXItemDecl kHoleExtras[] = {{QEXItemKind::Owned, "Thread"}};
// A thread: the name of its standard, its designation, a string parameter, and its length, a length
// parameter.
constexpr QEXItemDecl kThreadItems[] = {
    {QEXItemKind::String, "Standard"}, {QEXItemKind::Owned, "Designation"}, {QEXItemKind::Owned, "Length"}};
// An axis system: "Axis" as a shape feature's. A sketch: its plane's "Axis" and its elements; an element
// its kind and its 2D points, in millimetres in the sketch's plane.
constexpr QEXItemDecl kAxisSystemItems[] = {{QEXItemKind::Double, "Axis", true}};
constexpr QEXItemDecl kSketchItems[] = {{QEXItemKind::Double, "Axis", true},
                                        {QEXItemKind::Owned, "Elements", true}};
constexpr QEXItemDecl kSketchElementItems[] = {{QEXItemKind::Integer, "Kind"},
                                               {QEXItemKind::Double, "Points", true}};
// "SolidVersion" counts the solids the part has built: each is an edit of the part, which puts what
// stands on its faces out of date.
// The part also owns its axis systems, sketches and geometrical sets, which build no solid.
constexpr QEXItemDecl kPartItems[] = {
    {QEXItemKind::Integer, "SolidVersion"},        {QEXItemKind::Owned, "_FtrList", true},
    {QEXItemKind::Object, "Sizes", true},          {QEXItemKind::Owned, "AxisSystems", true},
    {QEXItemKind::Owned, "Sketches", true},        {QEXItemKind::Owned, "GeometricalSets", true},
    {QEXItemKind::Object, "CurrentGeometricalSet"}};

inline constexpr Attribute<double> kAxis{"Axis"};
constexpr int kAxisNumbers = 9;

void Declare(const QEXShapeType& iType) {
  // The catalog keeps the declaration's items for good.
  static std::vector<std::vector<QEXItemDecl>> items;
  std::vector<QEXItemDecl>& declared = items.emplace_back();
  for (std::string_view size : iType.Sizes) declared.push_back({QEXItemKind::Owned, size});
  const bool isFillet = iType.Kind == QEXShapeKind::Fillet;
  declared.push_back({QEXItemKind::Double, isFillet ? "EdgePoints" : "Axis", true});
  if (isFillet) declared.push_back({QEXItemKind::String, "Edges", true});
  if (iType.Kind == QEXShapeKind::Hole)
    declared.insert(declared.end(), std::begin(kHoleExtras), std::end(kHoleExtras));
  const bool isHole = iType.Kind == QEXShapeKind::Hole;
  const std::span<const std::string_view> supers = isHole
                                                       ? std::span<const std::string_view>(kHoleSuperTypes)
                                                       : std::span<const std::string_view>(kShapeSuperTypes);
  QEXFeatureCatalog::DeclareFeatureType({iType.LateType, supers, declared});
}
}  // namespace

const QEXShapeType& QEXShapeTypeOf(QEXShapeKind iKind) {
  return kShapeTypes[static_cast<std::size_t>(iKind)];
}

const QEXShapeType* QEXFindShapeType(std::string_view iLateType) {
  const auto found = std::find_if(kShapeTypes.begin(), kShapeTypes.end(),
                                  [&](const QEXShapeType& iType) { return iType.LateType == iLateType; });
  return found == kShapeTypes.end() ? nullptr : &*found;
}

void QEXDeclarePartFeatureTypes() {
  static const bool declared = [] {
    QEXFeatureCatalog::DeclareFeatureType({kQEXPartLateType, kPartSuperTypes, kPartItems});
    for (const QEXShapeType& type : kShapeTypes) Declare(type);
    QEXFeatureCatalog::DeclareFeatureType({kQEXThreadLateType, {}, kThreadItems});
    QEXFeatureCatalog::DeclareFeatureType({kQEXAxisSystemLateType, {}, kAxisSystemItems});
    QEXFeatureCatalog::DeclareFeatureType({kQEXSketchLateType, {}, kSketchItems});
    QEXFeatureCatalog::DeclareFeatureType({kQEXSketchElementLateType, {}, kSketchElementItems});
    QEXFeatureCatalog::DeclareFeatureType(
        {kQEXSketchAxisLateType, kSketchAxisSuperTypes, kSketchElementItems});
    QEXDeclareWireframeFeatureTypes();
    return true;
  }();
  (void)declared;
}

HRESULT QEXReadAxis(QEXISpecObject* iFeature, QEXMathAxis& oAxis) {
  if (!iFeature) return E_INVALIDARG;
  const QEXAttributes attributes(iFeature);
  if (attributes.Size(kAxis) != kAxisNumbers) return E_FAIL;
  double numbers[kAxisNumbers] = {};
  for (int position = 1; position <= kAxisNumbers; ++position)
    QEX_TRY(attributes.Read(kAxis, numbers[position - 1], position));
  const QEXMathVector first{numbers[3], numbers[4], numbers[5]};
  const QEXMathVector third{numbers[6], numbers[7], numbers[8]};
  if (first.Cross(third).SquareNorm() == 0.0) return E_FAIL;
  oAxis = QEXMathAxis({numbers[0], numbers[1], numbers[2]}, first, third.Cross(first), third);
  return S_OK;
}

HRESULT QEXWriteAxis(QEXISpecObject* iFeature, const QEXMathAxis& iAxis) {
  if (!iFeature) return E_INVALIDARG;
  const QEXMathPoint& origin = iAxis.GetOrigin();
  const QEXMathDirection& first = iAxis.GetFirstDirection();
  const QEXMathDirection& third = iAxis.GetThirdDirection();
  const double numbers[kAxisNumbers] = {origin.X, origin.Y, origin.Z, first.X, first.Y,
                                        first.Z,  third.X,  third.Y,  third.Z};
  QEXAttributes attributes(iFeature);
  // A written axis is rewritten in place; a new one appended.
  const bool rewrite = attributes.Size(kAxis) == kAxisNumbers;
  for (int position = 1; position <= kAxisNumbers; ++position)
    QEX_TRY(attributes.Write(kAxis, numbers[position - 1], rewrite ? position : 0));
  return S_OK;
}
