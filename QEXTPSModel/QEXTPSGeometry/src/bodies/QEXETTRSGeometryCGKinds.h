#pragma once

#include "bodies/QEXETTRSGeometryCG.h"

class QEXITPSPlane;

// The bodies of the kinds of constructed geometry.

// A vertex at its position.
class QEXETTRSGeometryCGPoint final : public QEXETTRSGeometryCG {
 public:
  HRESULT ComputeBody() override;
};

// The segment between its start and end points.
class QEXETTRSGeometryCGLine final : public QEXETTRSGeometryCG {
 public:
  HRESULT ComputeBody() override;
};

// The face of its rectangle; a thread's upper or lower plane carries the thread's circle instead,
// moved half the thread's length up or down its axis.
class QEXETTRSGeometryCGPlane final : public QEXETTRSGeometryCG {
 public:
  HRESULT ComputeBody() override;

 private:
  HRESULT ComputeThreadPlaneBody(int iGeomType);
};

// The spline the annotation framework gives for the TTRS it stands for and its operator.
class QEXETTRSGeometryCGCurve final : public QEXETTRSGeometryCG {
 public:
  HRESULT ComputeBody() override;
};

// No body of its own: its two planes and its cylinder are brought up to date.
class QEXETTRSGeometryCGThread final : public QEXETTRSGeometryCG {
 public:
  HRESULT ComputeBody() override;
};

// An open circle (359.99 degrees) about its centre; a cone's gauge circle lies in its plane.
class QEXETTRSGeometryCGCircle final : public QEXETTRSGeometryCG {
 public:
  HRESULT ComputeBody() override;

 private:
  HRESULT ComputeConeCircleBody();
  HRESULT GetAssocPlane(QEXITPSPlane** oPlane);
  HRESULT GetAssocPlaneParameter(const char* iName, double* oValue);
};

// The cylindrical face between its ends, lengthened by its "Start" and "End"; a thread's cylinder is
// the thread's symbol instead: its circle and two lines of its length along the axis.
class QEXETTRSGeometryCGCylinder final : public QEXETTRSGeometryCG {
 public:
  HRESULT ComputeBody() override;

 private:
  HRESULT ComputeThreadCylinderBody();
};

// The cylindrical face between its ends; under the ASME and ANSI standards its axis between them.
class QEXETTRSGeometryCGExtendedCylinder final : public QEXETTRSGeometryCG {
 public:
  HRESULT ComputeBody() override;

 private:
  bool IsASMEOrANSIStandard();
};
