#include "QEXDrwView.h"

#include "features/QEXAttributes.h"
#include "features/QEXFeature.h"
#include "features/QEXFeatureCatalog.h"
#include "features/QEXFeatureContainer.h"
#include "runtime/QEXDictionary.h"

namespace {
namespace attr {
// The plane: origin, first direction, second direction, three coordinates each, in millimetres.
inline constexpr Attribute<double> Plane{"Plane"};
}  // namespace attr

constexpr int kPlaneValues = 9;
constexpr QEXItemDecl kViewItems[] = {{QEXItemKind::Double, attr::Plane.Name(), true}};

bool IsView(QEXBaseUnknown* iView) {
  const QEXISpecObject_var view(iView);
  return !view.IsNull() && QEXFeature::From(view.Get()) && view->GetType() == kQEXDrwViewLateType;
}

// Only the drafting container has the drafting factory.
int IsDraftingContainer(QEXBaseUnknown* iContainer, const QEXIID&) {
  QEXFeatureContainer* container = QEXFeatureContainer::From(iContainer);
  return container && std::string_view(container->ClassName()) == kQEXDrwContainerClass ? 1 : 0;
}
}  // namespace

void QEXDeclareDrwViewType() {
  static const bool declared = [] {
    QEXFeatureCatalog::DeclareFeatureType({kQEXDrwViewLateType, {}, kViewItems});
    return true;
  }();
  (void)declared;
}

HRESULT QEXDrwViewPlane(QEXBaseUnknown* iView, QEXMathPlane& oPlane) {
  if (!IsView(iView)) return E_INVALIDARG;
  const QEXAttributes attributes(iView);
  if (attributes.Size(attr::Plane) != kPlaneValues) {
    oPlane = QEXMathPlane();
    return S_OK;
  }
  double values[kPlaneValues] = {};
  for (int position = 1; position <= kPlaneValues; ++position)
    QEX_TRY(attributes.Read(attr::Plane, values[position - 1], position));
  oPlane = QEXMathPlane(QEXMathPoint{values[0], values[1], values[2]},
                        QEXMathVector{values[3], values[4], values[5]},
                        QEXMathVector{values[6], values[7], values[8]});
  return S_OK;
}

HRESULT QEXSetDrwViewPlane(QEXBaseUnknown* iView, const QEXMathPlane& iPlane) {
  if (!IsView(iView)) return E_INVALIDARG;
  const QEXMathPoint& origin = iPlane.GetOrigin();
  const QEXMathDirection& first = iPlane.GetFirstDirection();
  const QEXMathDirection& second = iPlane.GetSecondDirection();
  const double values[kPlaneValues] = {origin.X, origin.Y, origin.Z, first.X, first.Y,
                                       first.Z,  second.X, second.Y, second.Z};
  QEXAttributes attributes(iView);
  for (int position = 1; position <= kPlaneValues; ++position)
    QEX_TRY(attributes.Write(attr::Plane, values[position - 1], position));
  return S_OK;
}

HRESULT QEXDrwFactory::CreateDrwView(const QEXIID& iIID, void** oView) {
  if (!oView) return E_INVALIDARG;
  *oView = nullptr;
  QEXFeatureContainer* container = QEXFeatureContainer::From(&Target());
  if (!container) return E_FAIL;
  QEXDeclareDrwViewType();
  QEXISpecObject_var view;
  QEX_TRY(container->CreateFeature(kQEXDrwViewLateType.data(), "DrwView", view.Out()));
  const HRESULT answered = view->QueryInterface(iIID, oView);
  if (FAILED(answered)) {
    QEXFeature::From(view.Get())->RemoveFromModel(false);
    return E_NOINTERFACE;
  }
  return S_OK;
}

QEX_TIE_IF(QEXDrwFactory, QEXIDrwFactory, kQEXContainerLateType, IsDraftingContainer);
