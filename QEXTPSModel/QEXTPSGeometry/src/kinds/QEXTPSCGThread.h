#pragma once

#include "drafting/QEXIDrwConnectorAggregation.h"
#include "kinds/QEXTPSCGKind.h"
#include "tolerancing/QEXGeomType.h"
#include "tolerancing/QEXIKEBThread.h"
#include "tolerancing/QEXITPSThread.h"
#include "ttrs/QEXITTRSHeigthAlongRGELineDirection.h"

// A constructed thread: the axis segment of its TTRS, between the ends of its extent, and its three
// components, an upper thread plane, a lower thread plane and a thread cylinder, which it has rebuilt
// after its own axis. It also keeps the drafting connectors made on it in "_FtrList", and gives how far
// it runs as a volatile length parameter.
//
// The components are found by their GeomType, whatever order the user gave them; a thread whose
// components carry no GeomType reads them by position (1, 2, 3).
class QEXTPSCGThread final
    : public QEXTPSCGKind<QEXITPSThread, QEXIKEBThread, QEXITPSThread, QEXIDrwConnectorAggregation,
                          QEXITTRSHeigthAlongRGELineDirection> {
 public:
  HRESULT Build() override;

  // QEXIKEBThread
  HRESULT GetPosition(double oPoint[3]) override;
  HRESULT SetPosition(const double iPoint[3]) override;
  HRESULT GetStartPoint(double oPoint[3]) override;
  HRESULT SetStartPoint(const double iPoint[3]) override;
  HRESULT GetEndPoint(double oPoint[3]) override;
  HRESULT SetEndPoint(const double iPoint[3]) override;
  HRESULT GetFirstPlane(QEXIKEBPlane** oPlane) override;
  HRESULT GetSecondPlane(QEXIKEBPlane** oPlane) override;
  HRESULT GetCylinder(QEXIKEBCylinder** oCylinder) override;
  HRESULT GetComponents(QEXListValQEXISpecObject_var& oComponents) override;
  HRESULT SetComponents(const QEXListValQEXISpecObject_var& iComponents) override;

  // QEXITPSThread
  HRESULT GetFirstPlane(QEXITPSPlane** oPlane) override;
  HRESULT GetSecondPlane(QEXITPSPlane** oPlane) override;
  HRESULT GetCylinder(QEXITPSCylinder** oCylinder) override;

  // QEXIDrwConnectorAggregation
  HRESULT AddConnector(const QEXBaseUnknown_var& iConnector) override;

  // QEXITTRSHeigthAlongRGELineDirection: the distance from "StartPoint" to "EndPoint".
  HRESULT GetHeight(QEXICkeParm_var& oHeight) override;

 private:
  // The component that stands in the role, asked for the interface into *oComponent.
  HRESULT GetComponent(QEXGeomType iRole, const QEXIID& iIID, void** oComponent);
  // The thread's axis from its TTRS: the ends of its extent, with no overrun.
  void ComputeAxis(QEXITTRS& iTTRS, int iGeomType);
  // Has each component it can reach rebuilt.
  void UpdateComponents();
};
