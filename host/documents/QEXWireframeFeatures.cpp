#include "QEXWireframeFeatures.h"

#include "QEXShapeFeatures.h"
#include "documents/QEXIGSMFactory.h"
#include "documents/QEXIMechanicalRootFactory.h"
#include "documents/QEXIPrtContainer.h"
#include "documents/QEXIPrtManagement.h"
#include "features/QEXAttributes.h"
#include "features/QEXFeatureCatalog.h"
#include "features/QEXIContainer.h"
#include "features/QEXISpecAttrAccess.h"
#include "math/QEXMathAxis.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXExtension.h"

namespace {
namespace attr {
inline constexpr Attribute<QEXISpecObject_var> GeometricalSets{"GeometricalSets"};
inline constexpr Attribute<QEXISpecObject_var> CurrentGeometricalSet{"CurrentGeometricalSet"};
inline constexpr Attribute<QEXISpecObject_var> Elements{"Elements"};
inline constexpr Attribute<double> Position{"Position"};
}  // namespace attr

constexpr int kPositionNumbers = 3;
constexpr std::string_view kPartContainerType = "QEXPrtCont";

constexpr QEXItemDecl kSetItems[] = {{QEXItemKind::Owned, "GeometricalSets", true},
                                     {QEXItemKind::Owned, "Elements", true}};
constexpr QEXItemDecl kPlaneItems[] = {{QEXItemKind::Double, "Axis", true}};
constexpr QEXItemDecl kPointItems[] = {{QEXItemKind::Double, "Position", true}};

bool IsGeometricalSet(QEXISpecObject* iFeature) {
  return iFeature && iFeature->GetType() == kQEXGeometricalSetLateType;
}

// The part feature of the container a feature lives in; null when there is none.
QEXISpecObject_var PartOf(QEXISpecObject& iFeature) {
  QEXISpecObject_var part;
  const auto container = QEX_var<QEXIContainer>::Adopt(iFeature.GetContainer());
  if (QEXIPrtContainer_var parts(container); !parts || FAILED(parts->GetPart(part))) return {};
  return part;
}

// The part that owns the set, through the sets above it.
QEXISpecObject_var OwningPart(QEXISpecObject* iSet) {
  QEXISpecObject_var current(iSet);
  while (IsGeometricalSet(current.Get())) current = QEXISpecObject_var::Adopt(current->GetFather());
  return current;
}

// The part container's factories of wireframe features and of the geometrical sets that hold them.
class QEXWireframeFactory final : public QEXExtension<QEXIGSMFactory, QEXIMechanicalRootFactory> {
 public:
  HRESULT CreatePlane(const QEXMathPoint& iOrigin, const QEXMathVector& iFirst, const QEXMathVector& iSecond,
                      QEXISpecObject_var& oPlane) override {
    oPlane = QEXISpecObject_var();
    const QEXMathVector normal = iFirst.Cross(iSecond);
    if (iFirst.SquareNorm() == 0.0 || normal.SquareNorm() == 0.0) return E_INVALIDARG;
    const QEXMathDirection first(iFirst);
    const QEXMathDirection third(normal);
    QEXISpecObject_var plane;
    QEX_TRY(Create(kQEXWireframePlaneLateType, "Plane", plane));
    QEX_TRY(QEXWriteAxis(plane.Get(), QEXMathAxis(iOrigin, first, third.Cross(first), third)));
    oPlane = plane;
    return S_OK;
  }

  HRESULT CreatePoint(const QEXMathPoint& iPosition, QEXISpecObject_var& oPoint) override {
    oPoint = QEXISpecObject_var();
    QEXISpecObject_var point;
    QEX_TRY(Create(kQEXWireframePointLateType, "Point", point));
    QEXAttributes attributes(point.Get());
    for (double number : {iPosition.X, iPosition.Y, iPosition.Z})
      QEX_TRY(attributes.Write(attr::Position, number));
    oPoint = point;
    return S_OK;
  }

  HRESULT CreateGeometricalSet(const QEXUnicodeString& iName, QEXISpecObject* iFather,
                               QEXISpecObject_var& oSet, int iPosition) override {
    oSet = QEXISpecObject_var();
    QEXISpecObject_var part;
    if (FAILED(QEXIPrtContainer_var(static_cast<QEXIGSMFactory*>(this))->GetPart(part))) return E_FAIL;
    if (!iFather || !QEXComCmp(OwningPart(iFather).Get(), part.Get())) return E_INVALIDARG;
    QEXISpecObject_var set;
    QEX_TRY(Create(kQEXGeometricalSetLateType, iName, set));
    QEX_TRY(set->SetName(iName));
    QEXAttributes father(iFather);
    const int count = father.Size(attr::GeometricalSets);
    if (iPosition < 1 || iPosition > count) {
      QEX_TRY(father.Write(attr::GeometricalSets, set));
    } else {
      const QEX_var<QEXISpecAttrAccess> access(iFather);
      QEX_TRY(access->InsertListItem(access->GetAttrKey(attr::GeometricalSets.Name()), set.Get(), iPosition));
    }
    oSet = set;
    return S_OK;
  }

 private:
  HRESULT Create(std::string_view iLateType, const QEXUnicodeString& iName, QEXISpecObject_var& oFeature) {
    const QEX_var<QEXIContainer> container(static_cast<QEXIGSMFactory*>(this));
    if (!container) return E_FAIL;
    return container->CreateFeature(std::string(iLateType).c_str(), iName, oFeature.Out());
  }
};

// The part's current geometrical set.
class QEXPartManagement final : public QEXExtension<QEXIPrtManagement> {
 public:
  HRESULT AddGeometricalSet(QEXISpecObject* iSet) override {
    const QEXISpecObject_var part(&Target());
    if (part.IsNull()) return E_FAIL;
    if (!IsGeometricalSet(iSet) || !QEXComCmp(OwningPart(iSet).Get(), part.Get())) return E_INVALIDARG;
    return QEXAttributes(part.Get()).Write(attr::CurrentGeometricalSet, QEXISpecObject_var(iSet));
  }
};

// A wireframe feature's insertion into its part's current set.
class QEXWireframeInsertion final : public QEXExtension<QEXIGSMProceduralView> {
 public:
  HRESULT InsertInProceduralView() override {
    const QEXISpecObject_var feature(&Target());
    if (feature.IsNull()) return E_FAIL;
    if (const auto father = QEXISpecObject_var::Adopt(feature->GetFather()); !father.IsNull()) return S_FALSE;
    const QEXISpecObject_var part = PartOf(*feature);
    QEXISpecObject_var set;
    if (part.IsNull() || FAILED(QEXAttributes(part.Get()).Read(attr::CurrentGeometricalSet, set)) ||
        set.IsNull())
      return E_FAIL;
    return QEXAttributes(set.Get()).Write(attr::Elements, feature);
  }
};
}  // namespace

void QEXDeclareWireframeFeatureTypes() {
  QEXFeatureCatalog::DeclareFeatureType({kQEXGeometricalSetLateType, {}, kSetItems});
  QEXFeatureCatalog::DeclareFeatureType({kQEXWireframePlaneLateType, {}, kPlaneItems});
  QEXFeatureCatalog::DeclareFeatureType({kQEXWireframePointLateType, {}, kPointItems});
}

HRESULT QEXReadPosition(QEXISpecObject* iPoint, QEXMathPoint& oPosition) {
  if (!iPoint) return E_INVALIDARG;
  const QEXAttributes attributes(iPoint);
  if (attributes.Size(attr::Position) != kPositionNumbers) return E_FAIL;
  QEX_TRY(attributes.Read(attr::Position, oPosition.X, 1));
  QEX_TRY(attributes.Read(attr::Position, oPosition.Y, 2));
  return attributes.Read(attr::Position, oPosition.Z, 3);
}

QEX_TIE(QEXWireframeFactory, QEXIGSMFactory, kPartContainerType);
QEX_TIE(QEXWireframeFactory, QEXIMechanicalRootFactory, kPartContainerType);
QEX_TIE(QEXPartManagement, QEXIPrtManagement, kQEXPartLateType);
QEX_TIE(QEXWireframeInsertion, QEXIGSMProceduralView, kQEXWireframeLateTypes);
