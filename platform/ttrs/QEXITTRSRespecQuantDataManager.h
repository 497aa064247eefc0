#pragma once

#include "runtime/QEXBaseUnknown.h"

// The quantitative data of a TTRS that its respecification keeps: areas, arc angles, lengths and
// extents of its faces, as those who measure them hand them in. Lengths and areas are millimetres and
// square millimetres, arc angles degrees. Each datum is read by the operation before the one that
// writes it; a read before any write answers S_FALSE with zeros. The data live as long as the TTRS
// object and are not saved. Every operation answers E_FAIL on a removed TTRS.
class QEXITTRSRespecQuantDataManager : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITTRSRespecQuantDataManager, "40DD42FF-3932-4381-A0A0-28D6C0321969");
  // The area of each of two faces that overlaps the other, with each face's own area.
  virtual HRESULT GetOverlapAreas(double& oFirstOverlap, double& oFirstArea, double& oSecondOverlap,
                                  double& oSecondArea) = 0;
  virtual HRESULT SetOverlapAreas(double iFirstOverlap, double iFirstArea, double iSecondOverlap,
                                  double iSecondArea) = 0;
  // The measured area of the faces and the area of their canonical surface.
  virtual HRESULT GetSurfaceArea(double& oMeasured, double& oIdeal) = 0;
  virtual HRESULT SetSurfaceArea(double iMeasured, double iIdeal) = 0;
  // As the overlap areas, for the wider and for the narrower of two pairs of walls.
  virtual HRESULT GetWideOverlapAreas(double& oFirstOverlap, double& oFirstArea, double& oSecondOverlap,
                                      double& oSecondArea) = 0;
  virtual HRESULT SetWideOverlapAreas(double iFirstOverlap, double iFirstArea, double iSecondOverlap,
                                      double iSecondArea) = 0;
  virtual HRESULT GetNarrowOverlapAreas(double& oFirstOverlap, double& oFirstArea, double& oSecondOverlap,
                                        double& oSecondArea) = 0;
  virtual HRESULT SetNarrowOverlapAreas(double iFirstOverlap, double iFirstArea, double iSecondOverlap,
                                        double iSecondArea) = 0;
  // The arc angles that two concentric circles share and cover.
  virtual HRESULT GetCircleOverlapAngles(double& oFirst, double& oSecond, double& oThird,
                                         double& oFourth) = 0;
  virtual HRESULT SetCircleOverlapAngles(double iFirst, double iSecond, double iThird, double iFourth) = 0;
  // The arc angles of sections of a cylinder or a sphere.
  virtual HRESULT GetSectionAngles(double& oFirst, double& oSecond, double& oThird) = 0;
  virtual HRESULT SetSectionAngles(double iFirst, double iSecond, double iThird) = 0;
  // The arc angle of a circle.
  virtual HRESULT GetArcAngle(double& oAngle) = 0;
  virtual HRESULT SetArcAngle(double iAngle) = 0;
  // The arc angles of the meridian sections of a torus, on each side of the other section.
  virtual HRESULT GetTorusSectionAngles(double& oFirst, double& oSecond, double& oThird, double& oFourth) = 0;
  virtual HRESULT SetTorusSectionAngles(double iFirst, double iSecond, double iThird, double iFourth) = 0;
  // The common length of faces cut by their passing plane, with each face's length.
  virtual HRESULT GetPassingPlaneOverlap(double& oFirstCommon, double& oFirstLength, double& oSecondCommon,
                                         double& oSecondLength) = 0;
  virtual HRESULT SetPassingPlaneOverlap(double iFirstCommon, double iFirstLength, double iSecondCommon,
                                         double iSecondLength) = 0;
  // The common extent of two members, with each member's extent.
  virtual HRESULT GetCommonExtent(double& oFirstCommon, double& oFirstExtent, double& oSecondCommon,
                                  double& oSecondExtent) = 0;
  virtual HRESULT SetCommonExtent(double iFirstCommon, double iFirstExtent, double iSecondCommon,
                                  double iSecondExtent) = 0;
  // As the common extent, for two pairs of walls.
  virtual HRESULT GetTabSlotCommonExtent(double& oFirstCommon, double& oFirstExtent, double& oSecondCommon,
                                         double& oSecondExtent) = 0;
  virtual HRESULT SetTabSlotCommonExtent(double iFirstCommon, double iFirstExtent, double iSecondCommon,
                                         double iSecondExtent) = 0;
  // The overlaps of the generatrices in two meridian sections, each with its reference length.
  virtual HRESULT GetGeneratrixOverlaps(double& oFirstOverlap, double& oFirstLength, double& oSecondOverlap,
                                        double& oSecondLength) = 0;
  virtual HRESULT SetGeneratrixOverlaps(double iFirstOverlap, double iFirstLength, double iSecondOverlap,
                                        double iSecondLength) = 0;
};
QEX_IID(QEXITTRSRespecQuantDataManager);
