#include "features/QEXIContainer.h"
#include "runtime/QEXObject.h"
#include "tolerancing/QEXComponentRegistration.h"
#include "tolerancing/QEXIKEBGeometry.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSGeometryFactory.h"
#include "tolerancing/QEXITPSPlane.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXKEBComponent40.h"
#include "tolerancing/QEXTPSComponent40.h"
#include "ttrs/QEXITTRSSetManagementServices.h"

namespace {
// Constructed planes made on a TTRS by the geometry factory of the set an object belongs to.
class QEXTPSGeometryCreation final : public QEXObjectWith<QEXTPSComponent40> {
 public:
  QEXTPSGeometryCreation() : QEXObjectWith(QEXLateType::Declare("QEXTPSGeometryCreation")) {}

  HRESULT CreateGeometry(QEXITTRS* iTTRS, int iGeomType, QEXBaseUnknown* iSet,
                         QEXITPSGeometry** oGeometry) override {
    if (oGeometry) *oGeometry = nullptr;
    if (!iTTRS || !iSet || !oGeometry) return E_INVALIDARG;
    const QEXITPSGeometryFactory_var factory = FactoryOf(iSet);
    QEX_var<QEXITPSPlane> plane;
    if (factory.IsNull() || FAILED(factory->CreatePlane(iTTRS, plane.Out(), iGeomType, nullptr)) ||
        plane.IsNull())
      return E_FAIL;
    QEXITPSGeometry_var geometry(plane.Get());
    if (geometry.IsNull() || FAILED(StandOn(geometry, iTTRS))) return E_FAIL;
    *oGeometry = geometry.Detach();
    return S_OK;
  }

 private:
  ~QEXTPSGeometryCreation() override = default;

  // Builds the new geometry and gives it a TTRS of its own, in the container of the TTRS it is made on,
  // for annotations to stand on.
  static HRESULT StandOn(const QEXITPSGeometry_var& iGeometry, QEXITTRS* iTTRS) {
    const QEXISpecObject_var feature(iGeometry.Get());
    QEXITTRSSetManagementServices_var management;
    QEX_var<QEXIContainer> container;
    QEXKEBComponent40_var services;
    if (feature.IsNull() || FAILED(feature->Update()) ||
        FAILED(CreateQEXITTRSSetManagementServices(management.Out())) || management.IsNull() ||
        FAILED(management->GetTTRSContainerOf(iTTRS, container.Out())) ||
        FAILED(QEXInstantiate(QEXKEBComponentNumber::GeometryServices, services.Out())) || services.IsNull())
      return E_FAIL;
    QEX_var<QEXITTRS> own;
    return services->CreateTTRSOfGeometry(QEXIKEBGeometry_var(iGeometry.Get()).Get(), container.Get(),
                                          own.Out());
  }

  // The geometry factory of the set, or of an annotation's set.
  static QEXITPSGeometryFactory_var FactoryOf(QEXBaseUnknown* iObject) {
    QEXITPSGeometryFactory_var factory(iObject);
    if (!factory.IsNull()) return factory;
    const QEX_var<QEXITPS> annotation(iObject);
    QEX_var<QEXITPSSet> set;
    if (annotation.IsNull() || FAILED(annotation->GetSet(set.Out()))) return factory;
    return QEXITPSGeometryFactory_var(set.Get());
  }
};

QEX_NUMBERED_COMPONENT(QEXTPSComponentNumber::GeometryCreation, QEXTPSGeometryCreation);
}  // namespace
