#include "QEXDrwDitto.h"

#include "drafting/QEXDfsDittoServices.h"
#include "drafting/QEXIDftView.h"
#include "drafting/views/QEXDrwView.h"
#include "features/QEXAttributes.h"
#include "features/QEXFeature.h"
#include "features/QEXFeatureCatalog.h"
#include "features/QEXIContainer.h"
#include "runtime/QEXDictionary.h"

namespace {
namespace attr {
inline constexpr Attribute<QEXISpecObject_var> Detail{"Detail"};
inline constexpr Attribute<QEXISpecObject_var> Sketch{"Sketch"};
}  // namespace attr

constexpr QEXItemDecl kDittoItems[] = {{QEXItemKind::Object, attr::Detail.Name()},
                                       {QEXItemKind::Object, attr::Sketch.Name()}};

void DeclareDittoType() {
  static const bool declared = [] {
    QEXFeatureCatalog::DeclareFeatureType({kQEXDrwDittoLateType, {}, kDittoItems});
    return true;
  }();
  (void)declared;
}

// The linked feature as the interface, for the caller; E_FAIL and null once it is gone.
template <class Interface>
HRESULT Linked(QEXBaseUnknown& iDitto, const Attribute<QEXISpecObject_var>& iSlot, Interface** oLinked) {
  if (!oLinked) return E_INVALIDARG;
  *oLinked = nullptr;
  if (!QEXFeature::From(&iDitto)) return E_FAIL;
  QEXISpecObject_var linked;
  QEX_TRY(QEXAttributes(&iDitto).Read(iSlot, linked));
  if (linked.IsNull() || !linked->GetImpl()) return E_FAIL;
  *oLinked = QEX_var<Interface>(linked.Get()).Detach();
  return *oLinked ? S_OK : E_FAIL;
}
}  // namespace

HRESULT QEXDrw2DDetail::GetDetailElements(QEXListValQEXBaseUnknown_var& ioElements) {
  const QEX_var<QEXIDftView> view(&Target());
  if (!view || !view->GetImpl()) return E_FAIL;
  return view->GetComponents(ioElements);
}

HRESULT QEXDrwDitto::GetDetail(QEXI2DDetail** oDetail) {
  return Linked(Target(), attr::Detail, oDetail);
}

HRESULT QEXDrwDitto::GetSketch(QEXISketch** oSketch) {
  return Linked(Target(), attr::Sketch, oSketch);
}

HRESULT QEXDfsDittoServices::CreateDitto(QEXISketch* iSketch, QEXI2DDetail* iDetail, QEXI2DDitto** oDitto) {
  if (!oDitto || !iSketch || !iDetail) return E_INVALIDARG;
  *oDitto = nullptr;
  const QEXISpecObject_var sketch(iSketch);
  const QEXISpecObject_var detail(iDetail);
  if (!sketch || !detail || !sketch->GetImpl() || !detail->GetImpl()) return E_FAIL;
  const auto container = QEX_var<QEXIContainer>::Adopt(sketch->GetOwningContainer());
  if (!container) return E_FAIL;
  DeclareDittoType();
  QEXISpecObject_var ditto;
  QEX_TRY(container->CreateFeature(kQEXDrwDittoLateType.data(), "Ditto", ditto.Out()));
  QEXAttributes attributes(ditto.Get());
  // The ditto lies in the sketch: among the features of the drafting view that is or carries it.
  const QEXISpecObject_var view =
      sketch->GetType() == kQEXDrwViewLateType ? sketch : QEXISpecObject_var::Adopt(sketch->GetFather());
  if (FAILED(attributes.Write(attr::Detail, detail)) || FAILED(attributes.Write(attr::Sketch, sketch)) ||
      FAILED(QEXDrwViewAdopt(view.Get(), ditto.Get()))) {
    QEXFeature::From(ditto.Get())->RemoveFromModel(false);
    return E_FAIL;
  }
  *oDitto = QEX_var<QEXI2DDitto>(ditto.Get()).Detach();
  return *oDitto ? S_OK : E_FAIL;
}

QEX_TIE(QEXDrw2DDetail, QEXI2DDetail, kQEXDrwViewLateType);
QEX_TIE(QEXDrwDitto, QEXI2DDitto, kQEXDrwDittoLateType);
QEX_TIE(QEXDrwDitto, QEXIDftDitto, kQEXDrwDittoLateType);
