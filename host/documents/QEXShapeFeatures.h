#pragma once

#include <span>
#include <string_view>

#include "features/QEXISpecObject.h"
#include "math/QEXMathAxis.h"
#include "runtime/QEXExport.h"

// The parametric features from which a part's solid is built, in the order of its feature list: a base
// solid first, then what cuts or rounds it.
enum class QEXShapeKind { Block, Shaft, Cone, Sphere, Torus, Wedge, Hole, Slot, Fillet };

// A shape feature type: its late type and the names of its sizes, each an owned knowledge length
// parameter. Every type but the fillet also holds "Axis", nine millimetre numbers: the origin, the first
// and the third direction of the axis system it stands in (for a hole or a slot, the third direction
// points into the material from the entry point). A fillet holds "EdgePoints", three numbers a point,
// one point on each edge it rounds, and "Edges", the names of those edges (QEXCellNameText), by which
// it finds them again after an edit; a fillet without names rounds the edge through each point.
struct QEXShapeType {
  QEXShapeKind Kind;
  std::string_view LateType;
  std::span<const std::string_view> Sizes;
};

// The type of a kind, and the type of a feature's late type (null for any other late type).
QEX_HOST_API const QEXShapeType& QEXShapeTypeOf(QEXShapeKind iKind);
QEX_HOST_API const QEXShapeType* QEXFindShapeType(std::string_view iLateType);
// Whether the kind makes a part's base solid rather than changing it.
constexpr bool QEXIsBaseSolid(QEXShapeKind iKind) {
  return iKind != QEXShapeKind::Hole && iKind != QEXShapeKind::Slot && iKind != QEXShapeKind::Fillet;
}

// The late type of a part feature: it owns the shape features in "_FtrList" and links their sizes in
// "Sizes", so that writing a size puts the part out of date. Each solid it builds moves its
// "SolidVersion", so that what stands on its faces goes out of date. It is a "MechanicalPart", the kind
// by which extensions of part features reach it; "QEXPart" is the kind of part documents, never of a
// feature. The type is the host's own, so that the library's declaration of a "MechanicalPart" feature
// type stands beside it rather than in its place.
inline constexpr std::string_view kQEXPartLateType = "QEXMechanicalPart";
inline constexpr std::string_view kQEXMechanicalPartLateType = "MechanicalPart";

// The super-types of the shape features, by which the extensions of shape features and of holes
// reach them: every shape type is a "MechanicalShapeFeature", a hole also a "QEXTRHole".
inline constexpr std::string_view kQEXMechanicalShapeLateType = "MechanicalShapeFeature";
inline constexpr std::string_view kQEXHoleResultLateType = "QEXTRHole";

// The late types of what a part holds besides its shape features: a hole's thread, an axis system, a
// sketch and a sketch's element.
inline constexpr std::string_view kQEXThreadLateType = "QEXThread";
inline constexpr std::string_view kQEXAxisSystemLateType = "AxisSystem";
inline constexpr std::string_view kQEXSketchLateType = "Sketch";
inline constexpr std::string_view kQEXSketchElementLateType = "SketchElement";
// A sketch's axis is a sketch element and a kind of "QEXIMfLine", a line of the part's shape: the name
// under which a TTRS request accepts it, while it accepts no other sketch element.
inline constexpr std::string_view kQEXSketchAxisLateType = "SketchAxis";

// The axis system a feature holds in "Axis" (a shape feature, an axis system, a sketch's plane): E_FAIL
// when it holds none, or one whose directions are parallel.
QEX_HOST_API HRESULT QEXReadAxis(QEXISpecObject* iFeature, QEXMathAxis& oAxis);
// Writes it: the origin, the first and the third direction.
QEX_HOST_API HRESULT QEXWriteAxis(QEXISpecObject* iFeature, const QEXMathAxis& iAxis);

// Declares the part's, the shape features' and their companions' types in the feature catalog, once.
QEX_HOST_API void QEXDeclarePartFeatureTypes();
