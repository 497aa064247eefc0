#pragma once

#include "kinds/QEXTPSCGKind.h"
#include "math/QEXMathPoint.h"
#include "tolerancing/QEXIKEBExtendedCylinder.h"
#include "tolerancing/QEXITPSExtendedCylinder.h"

// The extended cylinder of a hole: the hole's cylinder carried on from the plane it opens in, from
// "Offset" past that plane for "Length", along the plane's outward normal. It is rebuilt whatever its
// major-version flag, and only while both its TTRS, the hole's and the plane's, can be computed on.
class QEXTPSCGExtendedCylinder final
    : public QEXTPSCGKind<QEXIKEBExtendedCylinder, QEXITPSExtendedCylinder, QEXIKEBExtendedCylinder> {
 public:
  HRESULT Build() override;

  // Both interfaces.
  HRESULT GetPosition(double oPoint[3]) override;
  HRESULT SetPosition(const double iPoint[3]) override;
  HRESULT GetStartPoint(double oPoint[3]) override;
  HRESULT SetStartPoint(const double iPoint[3]) override;
  HRESULT GetEndPoint(double oPoint[3]) override;
  HRESULT SetEndPoint(const double iPoint[3]) override;
  HRESULT GetDiameter(double* oDiameter) override;
  HRESULT SetDiameter(const double& iDiameter) override;
  HRESULT GetOffset(double* oOffset) override;
  HRESULT SetOffset(const double& iOffset) override;
  HRESULT GetLength(double* oLength) override;
  HRESULT SetLength(const double& iLength) override;
  HRESULT GetReferencePlaneTTRS(QEXITTRS** oTTRS) override;
  HRESULT SetReferencePlaneTTRS(QEXBaseUnknown* iTTRS) override;
  HRESULT GetRepresentedTTRS(QEXITTRS** oTTRS) override;

  // QEXIKEBExtendedCylinder
  HRESULT GetReferencedTTRS(QEXITTRS** oTTRS, bool* oFound) override;
  HRESULT GetOffsetText(QEXUnicodeString* ioText) override;
  HRESULT GetLengthText(QEXUnicodeString* ioText) override;
  bool HasSecondRelimitingPlane() override;
  HRESULT GetSecondRelimitingPlane(QEX_var<QEXITTRS>& oTTRS) override;

 private:
  // Where the hole's axis meets the reference plane, the radius and the axis's direction, in
  // millimetres.
  struct Foot {
    QEXMathPoint Point;
    double Radius = 0.0;
    QEXMathVector Direction;
  };

  // The foot of the hole's cylinder on the plane. E_INVALIDARG without a TTRS; the computation's result.
  static HRESULT ComputeExtendedCylinder(QEXITTRS* iHole, QEXITTRS* iPlane, int iGeomType, bool* oComputable,
                                         Foot& oFoot);
  // The segment from "Offset" past the foot for "Length", and the diameter; nothing for no length.
  void Store(const Foot& iFoot);
  HRESULT ReadTTRS(const Attribute<QEXISpecObject_var>& iName, QEXITTRS** oTTRS);

  // Whether the thread built on the TTRS reaches both planes: its own planes, through the TTRS each
  // stands as, lie at least as far apart as the two (the hole's ends), up to the model's resolution.
  bool IsWithinThread(QEXITTRS* iTTRS, const QEXListValQEXBaseUnknown_var& iPlanes);
  // The distance (millimetres) from the first planar TTRS of the two to the origin of the second;
  // QEXdoubleMax unless both are planar TTRS whose first element gives a plane.
  static double GetPlaneDistance(const QEXListValQEXBaseUnknown_var& iPlanes);
  // The length resolution (millimetres) of the geometry container of the document the geometry lives
  // in. E_FAIL when the document or its container cannot be had.
  HRESULT GetModelResolution(double* oResolution);
  HRESULT ParameterText(const Attribute<QEXISpecObject_var>& iName, QEXUnicodeString* ioText);
};
