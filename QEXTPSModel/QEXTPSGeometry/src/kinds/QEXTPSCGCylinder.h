#pragma once

#include "kinds/QEXTPSCGKind.h"
#include "math/QEXMathPoint.h"
#include "tolerancing/QEXIKEBCylinder.h"
#include "tolerancing/QEXITPSCylinder.h"

// A constructed cylinder: around a pattern of holes (GeomType 23, or 24 with the referenced TTRS), or
// the cylinder of a thread (25), stored as the middle and the two ends of its axis segment and its
// diameter. A cylinder whose computation fails or reports it not computable keeps what it holds.
class QEXTPSCGCylinder final : public QEXTPSCGKind<QEXITPSCylinder, QEXITPSCylinder, QEXIKEBCylinder> {
 public:
  HRESULT Build() override;

  // Both interfaces.
  HRESULT GetReferencedTTRS(QEXITTRS** oTTRS, bool* oFound) override;
  HRESULT GetPosition(double oPoint[3]) override;
  HRESULT SetPosition(const double iPoint[3]) override;
  HRESULT GetStartPoint(double oPoint[3]) override;
  HRESULT SetStartPoint(const double iPoint[3]) override;
  HRESULT GetEndPoint(double oPoint[3]) override;
  HRESULT SetEndPoint(const double iPoint[3]) override;
  HRESULT GetDiameter(double* oDiameter) override;

  HRESULT GetThread(QEXIKEBThread** oThread) override;
  HRESULT GetThread(QEXITPSThread** oThread) override;
  HRESULT SetDiameter(const double& iDiameter) override;

  // The TTRS a cylinder kind refers to besides the one it stands for ("ReferencedTTRS"): S_OK with
  // *oFound false when none is stored. Shared with the extended cylinder.
  static HRESULT ReadReferencedTTRS(QEXTPSGeometryBase& iGeometry, QEXITTRS** oTTRS, bool* oFound);

 private:
  // What a computation gives to store, in millimetres; what it does not deliver stays 0.
  struct Axis {
    QEXMathPoint Position;
    QEXMathPoint Start;
    QEXMathPoint End;
    double Diameter = 0.0;
  };

  // The cylinder through the TTRS's elements, with the referenced TTRS as the computation's input.
  HRESULT ComputeCylinder(QEXITTRS& iTTRS, int iGeomType, bool& oComputable, Axis& oAxis);
  // The cylinder of a thread: the axis data of the annotation framework, its start refined on the TTRS.
  HRESULT ComputeThreadCylinder(QEXITTRS& iTTRS, bool& oComputable, Axis& oAxis);
  // Position, then each end, then the diameter, each only when the write before it succeeded.
  void Store(const Axis& iAxis);
};
