#pragma once

#include "QEXTPSGeometryBase.h"
#include "features/QEXIBuild.h"
#include "features/QEXISpecAttrAccess.h"
#include "kinds/QEXTPSCGBuild.h"
#include "kinds/QEXTPSCGPoints.h"
#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXITPSComponent.h"
#include "tolerancing/QEXITPSGeometry.h"
#include "tolerancing/QEXITPSPrivateAccess.h"
#include "tolerancing/QEXITPSThread.h"

// The base of the constructed-geometry kinds: the feature's build, the annotation-model marker, the
// type identifiers (TypeInterface, in the family of QEXITPSGeometry) and the kind's data interfaces.
// It holds nothing; every value lives in the feature's attributes.
template <class TypeInterface, class... DataInterfaces>
class QEXTPSCGKind
    : public QEXFeatureExtension<QEXIBuild, QEXITPSComponent, QEXITPSPrivateAccess, DataInterfaces...>,
      public QEXTPSGeometryBase {
 public:
  // QEXITPSPrivateAccess: nothing written once the feature is gone.
  void GetTypeIID(const QEXIID** oIID) override {
    if (oIID && this->IsBound()) *oIID = &TypeInterface::kIID;
  }
  void GetBaseTypeIID(const QEXIID** oIID) override {
    if (oIID && this->IsBound()) *oIID = &QEXITPSGeometry::kIID;
  }

 protected:
  QEXBaseUnknown* GeometryFeature() const override { return this->IsBound() ? &this->Target() : nullptr; }

  // The object every interface of this geometry is asked through.
  QEXBaseUnknown& Geometry() { return *static_cast<QEXIBuild*>(this); }
  // The common build with the kind's computation and writes.
  HRESULT RunBuild(const QEXTPSCGCompute& iCompute) { return QEXTPSCGBuild(Geometry(), *this, iCompute); }

  // The thread that holds this geometry as a component (the first feature pointing at it that is a
  // thread), asked for the interface, with a reference for the caller. E_FAIL, *oThread null, when the
  // geometry is gone or no thread holds it.
  HRESULT HoldingThread(const QEXIID& iIID, void** oThread) const {
    if (!oThread) return E_FAIL;
    *oThread = nullptr;
    const QEX_var<QEXISpecAttrAccess> access(GeometryFeature());
    if (!access) return E_FAIL;
    const auto threads = access->ListPointingObjects(QEXITPSThread::kIID);
    if (!threads || threads->Size() < 1) return E_FAIL;
    const QEXBaseUnknown_var& first = (*threads)[1];
    return first ? first->QueryInterface(iIID, oThread) : E_FAIL;
  }

  HRESULT ReadPoint(const Attribute<double>& iName, double oPoint[3]) const {
    return QEXTPSCGReadPointAttribute(GeometryFeature(), iName, oPoint);
  }
  HRESULT WritePoint(const Attribute<double>& iName, const double iPoint[3]) const {
    return QEXTPSCGWritePointAttribute(GeometryFeature(), iName, iPoint);
  }
  HRESULT ReadPoint(const Attribute<double>& iName, QEXMathPoint& oPoint) const {
    double coordinates[3] = {};
    QEX_TRY(ReadPoint(iName, coordinates));
    oPoint = QEXTPSCGPointOf(coordinates);
    return S_OK;
  }
  HRESULT WritePoint(const Attribute<double>& iName, const QEXMathPoint& iPoint) const {
    double coordinates[3] = {};
    QEXTPSCGCopyPoint(iPoint, coordinates);
    return WritePoint(iName, coordinates);
  }
};
