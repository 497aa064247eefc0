#pragma once

#include "documents/QEXIHole.h"
#include "documents/QEXIPrtHole.h"
#include "documents/QEXIPrtThreadable.h"
#include "documents/QEXITerTechRes.h"
#include "features/QEXISpecObject.h"
#include "math/QEXMathAxis.h"
#include "math/QEXMathDirection.h"
#include "math/QEXMathPoint.h"
#include "runtime/QEXExtension.h"

// A hole as the part's current solid has it: its wall (the faces of role "Side", all their pieces)
// measured along its axis.
struct QEXHoleGeometry {
  QEXMathAxis
      Placement;  // as the hole was given it: origin at its entry point, third direction into the material
  QEXMathPoint Origin;           // where the wall begins, on the axis
  QEXMathDirection Into;         // the unit direction into the material
  double Length = 0.0;           // of the wall along the axis
  QEXMathDirection SurfaceAxis;  // as the wall's cylinder carries it
  double Diameter = 0.0;
};

// The geometry of a hole feature: E_INVALIDARG for no hole, E_FAIL when it is removed or the part's
// solid has no wall of it.
QEX_HOST_API HRESULT QEXMeasureHole(QEXISpecObject* iHole, QEXHoleGeometry& oGeometry);
// A length size of a shape feature, in millimetres; E_FAIL when it has none.
QEX_HOST_API HRESULT QEXReadSize(QEXISpecObject* iFeature, const char* iSize, double& oMillimetres);
// The thread a hole owns; null for an unthreaded hole or anything else.
QEX_HOST_API QEXISpecObject_var QEXThreadOfHole(QEXISpecObject* iHole);

// A hole feature's answers: its sizes from its parameters, its placement and length from the solid.
// It is its own technological result; a threaded hole carries its thread.
class QEX_HOST_API QEXHoleFeature final
    : public QEXExtension<QEXIHole, QEXIPrtHole, QEXIPrtThreadable, QEXITerTechRes, QEXITerTechResBase,
                          QEXIPrtTechResHole> {
 public:
  // QEXIHole and QEXIPrtHole
  HRESULT GetDiameter(double& oDiameter) override;
  HRESULT GetDepth(double& oDepth) override;
  HRESULT IsThrough(bool& oThrough) override;
  HRESULT IsThreaded(bool& oThreaded) override;
  HRESULT GetHoleValues(int oIntegers[4], double oReals[7]) override;
  HRESULT GetOriginAndDirection(QEXMathPoint& oOrigin, QEXMathDirection& oDirection) override;
  HRESULT GetLength(double& oLength) override;
  // QEXIPrtThreadable
  HRESULT GetThread(QEXISpecObject_var& oThread) override;
  // QEXITerTechRes and QEXITerTechResBase: the wall and the bottom.
  HRESULT GetFeature(QEXISpecObject_var& oFeature) override;
  HRESULT GetFaces(QEXListPtrQEXFace& oFaces) override;

 private:
  QEXISpecObject_var Hole() const;
  // E_FAIL once the hole is removed.
  HRESULT Measure(QEXHoleGeometry& oGeometry) const;
};
