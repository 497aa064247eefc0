#pragma once

#include <functional>
#include <string_view>

#include "factory/QEXTPSNewGeometry.h"
#include "runtime/QEXExtension.h"
#include "tolerancing/QEXITPSGeometryFactory.h"

// The creation of constructed geometry on an annotation set. It keeps nothing between calls: each
// creation makes the kind's feature from its start-up in the set's container, registers it with the
// set, writes its first values and hands out the kind's interface.
class QEXETPSGeometryFactory final : public QEXExtension<QEXITPSGeometryFactory> {
 public:
  HRESULT CreatePoint(QEXITTRS* iTTRS, QEXITPSPoint** oPoint, int iGeomType) override;
  HRESULT CreateLine(QEXITTRS* iTTRS, QEXITPSLine** oLine, int iGeomType) override;
  HRESULT CreatePlane(QEXITTRS* iTTRS, QEXITPSPlane** oPlane, int iGeomType,
                      QEXBaseUnknown* iPartThread) override;
  HRESULT CreateCircle(QEXITTRS* iTTRS, QEXBaseUnknown* iAssocPlane, QEXITPSCircle** oCircle,
                       int iGeomType) override;
  HRESULT CreateCylinder(QEXITTRS* iTTRS, QEXBaseUnknown* iReferencedTTRS, QEXITPSCylinder** oCylinder,
                         bool iWithReferencedTTRS, int iGeomType, QEXBaseUnknown* iPartThread) override;
  HRESULT CreateCurve(QEXITTRS* iTTRS, const char* iOperatorName, QEXITPSCurve** oCurve,
                      int iGeomType) override;
  HRESULT CreateThread(QEXITTRS* iTTRS, QEXBaseUnknown* iPartThread, QEXITPSThread** oThread, int iGeomType,
                       QEXBaseUnknown* iComponent1, QEXBaseUnknown* iComponent2,
                       QEXBaseUnknown* iComponent3) override;
  HRESULT CreateExtendedCylinder(QEXITTRS* iTTRS, QEXBaseUnknown* iReferencePlaneTTRS,
                                 QEXIKEBExtendedCylinder** oCylinder) override;

 private:
  // The first values of a kind, written once the kind's interface has been asked for.
  using FirstValues = std::function<void(QEXTPSNewGeometry&)>;

  // The creation all kinds share: instantiation and registration, the query of the kind's interface
  // (its answer is the creation's), then the first values. A platform error on the way gives E_FAIL
  // and no interface.
  template <class Kind>
  HRESULT Create(std::string_view iStartUp, int iGeomType, Kind** oGeometry, const FirstValues& iFirstValues);

  // A new feature from the start-up, registered with the set: the registration's answer.
  HRESULT InstantiateGeometryFeature(int iGeomType, QEXISpecObject_var& oFeature, std::string_view iStartUp);
  // In the set's lists, named, in the current captures and announced to the creation manager.
  HRESULT AddGeometryToSet(QEXISpecObject* iFeature, int iGeomType);
  HRESULT SetDefaultGeometryName(QEXISpecObject* iFeature, int iGeomType);
  HRESULT LoadGeometryCatalog();
  // The parameter factory of the set's container; null without one.
  QEXICkeParmFactory_var ParameterFactory() const;
};
