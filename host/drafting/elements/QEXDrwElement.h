#pragma once

#include <span>
#include <string_view>

#include "drafting/QEXIAnn3DPosition.h"
#include "drafting/QEXIDftAnnotation.h"
#include "drafting/QEXIDftElementWithLeader.h"
#include "drafting/QEXIDrwAnnotation.h"
#include "drafting/QEXIDrwAnnotationComponent.h"
#include "drafting/QEXIDrwEltInView.h"
#include "drafting/QEXIDrwMarkupable.h"
#include "drafting/views/QEXDrwView.h"
#include "features/QEXAttributes.h"
#include "features/QEXFeatureCatalog.h"
#include "features/QEXIBuild.h"
#include "features/QEXISpecObject.h"
#include "math/QEXMath2D.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXExtension.h"
#include "runtime/QEXUnicodeString.h"

// Drafting elements are features of a document's drafting container ("QEXDrwCont"), each in one
// drafting view of that container. Every kind of element (a text, a tolerance frame, a datum ...) is a
// late type whose super-type is "QEXDrwElement": what every element does (its place and box in the
// view, its associative links, its leaders) is registered once on that super-type, and a kind adds its
// own interfaces on its own late type. The feature modeler gives them removal (an element owns its
// leaders and links), links indexed both ways, update and stamps.
inline constexpr std::string_view kQEXDrwElementLateType = "QEXDrwElement";

// The attributes every element declares, before those of its kind. Lengths are millimetres in the
// view's coordinates, angles degrees.
namespace drw::attr {
// The first corner of its box, when it has no associative position.
inline constexpr Attribute<double> X{"X"};
inline constexpr Attribute<double> Y{"Y"};
inline constexpr Attribute<double> Angle{"Angle"};
// The height above the view's plane.
inline constexpr Attribute<double> Z{"Z"};
// The box's size, which the kind's extent gives at each refresh.
inline constexpr Attribute<double> Width{"Width"};
inline constexpr Attribute<double> Height{"Height"};
inline constexpr Attribute<int> PlacementMode{"PlacementMode"};
// A QEXDrwLeaderIndicator.
inline constexpr Attribute<int> LeaderIndicator{"LeaderIndicator"};
// The owned associative links (see host/drafting/leaders).
inline constexpr Attribute<QEXISpecObject_var> Position{"Position"};
inline constexpr Attribute<QEXISpecObject_var> Orientation{"Orientation"};
// The owned leaders, 2D and 3D, each in the order they were added.
inline constexpr Attribute<QEXISpecObject_var> Leaders{"Leaders"};
inline constexpr Attribute<QEXISpecObject_var> Leaders3D{"Leaders3D"};
}  // namespace drw::attr

// The size of a kind's box from the element's content, in millimetres: S_OK with it, or a failure
// that leaves the box as it was.
using QEXDrwExtent = HRESULT (*)(QEXISpecObject& iElement, double& oWidth, double& oHeight);

// A kind of drafting element: its late type, the attributes of its own (added after every element's;
// their names must differ from those above) and its extent (null: the box keeps the size it is given).
struct QEXDrwElementKind {
  std::string_view LateType;
  std::span<const QEXItemDecl> Attributes;
  QEXDrwExtent Extent = nullptr;
};

// Declares the kind in the feature catalog with "QEXDrwElement" as its super-type. A kind is declared
// once; declaring it again changes nothing. The names are kept as given: pass literals.
QEX_HOST_API void QEXDeclareDrwElementKind(const QEXDrwElementKind& iKind);

// A new element of a declared kind in the drafting view, its box's first corner at the point (view
// coordinates, millimetres), angle 0, with the leader indicator Plain, refreshed. E_INVALIDARG for a
// null view or one that is no drafting view, or a kind that was not declared; E_FAIL for a removed
// view.
QEX_HOST_API HRESULT QEXCreateDrwElement(QEXBaseUnknown* iView, std::string_view iLateType,
                                         const QEXUnicodeString& iName, const QEXMathPoint2D& iPosition,
                                         QEXISpecObject_var& oElement);

// What every drafting element answers, whatever its kind. Its build gives the box the kind's extent;
// its associative links are its inputs, so that they follow their geometry first.
class QEX_HOST_API QEXDrwElement final
    : public QEXExtension<QEXIDftAnnotation, QEXIDrwAnnotation, QEXIDrwAnnotationComponent, QEXIDrwEltInView,
                          QEXIDftElementWithLeader, QEXIDrwMarkupable, QEXIAnn3DPosition, QEXIBuild> {
 public:
  // QEXIDrwAnnotation
  HRESULT GetPosition(double& oX, double& oY) override;
  HRESULT SetPosition(double iX, double iY) override;
  HRESULT GetAssociativePosition(QEXIDrwAssociativePosition** oPosition) override;
  HRESULT GetAssociativeOrientation(QEXIDrwAssociativeOrientation** oOrientation) override;
  HRESULT AttachPosition(QEXBaseUnknown* iElement) override;
  HRESULT AttachOrientation(QEXBaseUnknown* iElement) override;
  HRESULT DetachPosition() override;
  HRESULT DetachOrientation() override;
  HRESULT GetStandardData(QEXBaseUnknown** oData) override;
  // QEXIDrwAnnotationComponent
  HRESULT Move(double iDeltaX, double iDeltaY) override;
  HRESULT GetAngle(double& oDegrees) override;
  HRESULT SetAngle(double iDegrees) override;
  HRESULT SetPlacementMode(int iMode) override;
  HRESULT GetPlacementMode(int& oMode) override;
  HRESULT Refresh() override;
  HRESULT GetCorners(QEXMathPoint2D& oFirst, QEXMathPoint2D& oSecond, QEXMathPoint2D& oThird,
                     QEXMathPoint2D& oFourth) override;
  // QEXIDrwEltInView
  HRESULT GetView(QEXBaseUnknown** oView) override;
  // QEXIDftElementWithLeader
  HRESULT GetLeaderCount(int& oCount) override;
  HRESULT GetLeader(int iIndex, QEXBaseUnknown** oLeader) override;
  HRESULT GetLeaderIndicator(int& oIndicator) override;
  HRESULT SetLeaderIndicator(int iIndicator) override;
  // QEXIAnn3DPosition
  HRESULT SetZ(double iZ) override;
  HRESULT GetZ(double& oZ) override;
  // QEXIBuild
  HRESULT Build() override;

 private:
  // The element's feature; null once it is removed.
  QEXISpecObject_var Feature() const;
};
