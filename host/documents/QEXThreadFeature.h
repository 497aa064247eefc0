#pragma once

#include <string>
#include <string_view>

#include "QEXHoleFeature.h"
#include "QEXShapeFeatures.h"
#include "documents/QEXIPrtThread.h"
#include "documents/QEXIPrtThreadStandard.h"
#include "documents/QEXITerTechRes.h"
#include "documents/QEXIThread.h"
#include "features/QEXISpecObject.h"
#include "runtime/QEXExtension.h"

// A hole's thread (kQEXThreadLateType). The hole owns it in "Thread"; it holds its standard's name in
// "Standard", its designation, a string knowledge parameter that the commands making or resizing the
// thread write, in "Designation", and how far it runs into the hole from the face the hole enters, a
// length knowledge parameter, in "Length" (0, or none: the whole hole). Its nominal diameter and pitch
// are the hole's "Diameter" and "Pitch".

// The designation of a thread in its standard: "M8x1.25" for an ISO metric thread (numbers as short
// as they are exact to the micrometre); empty for any other standard, whose threads the diameter and
// pitch describe.
QEX_HOST_API std::string QEXThreadDesignation(std::string_view iStandard, double iDiameter, double iPitch);

// The thread whose wall the face is (a face of the part's solid or a selection of one); null for any
// other face.
QEX_HOST_API QEXISpecObject_var QEXThreadOfFace(QEXBaseUnknown* iPartFeature, QEXBaseUnknown* iFace);

// A thread's answers, from its hole's sizes and the part's current solid. It is its own technological
// result, whose face is the threaded wall.
class QEX_HOST_API QEXThreadFeature final
    : public QEXExtension<QEXIThread, QEXIPrtThread, QEXIPrtThreadStandard, QEXITerTechRes,
                          QEXITerTechResBase, QEXIPrtTechResThread> {
 public:
  // QEXIThread
  HRESULT GetPitch(double& oPitch) override;
  HRESULT GetNominalDiameter(double& oDiameter) override;
  HRESULT GetStandard(QEXUnicodeString& oStandard) override;
  HRESULT GetDesignation(QEXUnicodeString& oDesignation) override;
  HRESULT GetHole(QEXISpecObject_var& oHole) override;
  HRESULT GetLength(double& oLength) override;
  HRESULT GetThreadedFace(QEXBaseUnknown_var& oFace) override;
  HRESULT GetLimitFace(QEXBaseUnknown_var& oFace) override;
  // QEXIPrtThread
  HRESULT GetOrigin(QEXMathPoint& oOrigin) override;
  HRESULT GetAxisDirection(QEXMathDirection& oDirection) override;
  HRESULT GetDepthDirection(QEXMathDirection& oDirection) override;
  // QEXIPrtThreadStandard
  HRESULT GetDesignationParameter(QEXISpecObject_var& oParameter) override;
  HRESULT GetDiameterParameter(QEXISpecObject_var& oParameter) override;
  HRESULT GetPitchParameter(QEXISpecObject_var& oParameter) override;
  // QEXITerTechRes and QEXITerTechResBase
  HRESULT GetFeature(QEXISpecObject_var& oFeature) override;
  HRESULT GetFaces(QEXListPtrQEXFace& oFaces) override;

 private:
  QEXISpecObject_var Thread() const;
  QEXISpecObject_var Hole() const;
  HRESULT HoleParameter(const char* iSize, QEXISpecObject_var& oParameter);
  // The hole's geometry and sizes; E_FAIL once the thread or its hole is removed.
  HRESULT Measure(QEXHoleGeometry& oGeometry) const;
  HRESULT HoleSize(const char* iSize, double& oMillimetres) const;
};
