#pragma once

#include "documents/QEXIHole.h"
#include "documents/QEXIPrtHole.h"
#include "documents/QEXIPrtThreadable.h"
#include "documents/QEXITerTechRes.h"
#include "features/QEXISpecObject.h"
#include "geometry/QEXFace.h"
#include "math/QEXMathAxis.h"
#include "math/QEXMathDirection.h"
#include "math/QEXMathPoint.h"
#include "runtime/QEXExtension.h"

// A hole as the part's current solid has it: its wall (the faces of role "Side", all their pieces)
// measured along its axis through the kernel's curves of the edges that bound it, so that nothing
// depends on where the kernel puts the seam of the closed wall or the vertices of its edges.
struct QEXHoleGeometry {
  QEXMathAxis
      Placement;  // as the hole was given it: origin at its entry point, third direction into the material
  QEXMathPoint Origin;    // where the axis meets the face the hole enters
  QEXMathDirection Into;  // the unit direction into the material
  // From the origin to where the axis meets the face the wall ends at: the hole's bottom, or the face
  // it leaves the solid by. For a hole entering a plane squarely, its depth or the solid's thickness.
  double Length = 0.0;
  QEXMathDirection SurfaceAxis;  // as the wall's cylinder carries it
  double Diameter = 0.0;
  // The face the hole enters: the one beyond the wall's boundary edge that reaches least far along the
  // axis; and the face beyond the edge that reaches farthest, where the wall ends.
  QEXFace_var EntryFace;
  QEXFace_var EndFace;
};

// The geometry of a hole feature: E_INVALIDARG for no hole, E_FAIL when it is removed, the part's solid
// has no wall of it, or its axis meets no face beyond the wall's boundary (the kernel failing there).
QEX_HOST_API HRESULT QEXMeasureHole(QEXISpecObject* iHole, QEXHoleGeometry& oGeometry);
// A length size of a shape feature, in millimetres; E_FAIL when it has none.
QEX_HOST_API HRESULT QEXReadSize(QEXISpecObject* iFeature, const char* iSize, double& oMillimetres);
// The thread a hole owns; null for an unthreaded hole or anything else.
QEX_HOST_API QEXISpecObject_var QEXThreadOfHole(QEXISpecObject* iHole);

// A hole feature's answers: its sizes from its parameters, its placement and length from the solid.
// It is its own technological result; a threaded hole carries its thread.
//
// Its anchor (the first of its hole values) is always the entry face, with no offset: a hole of this
// host is placed by its entry point and measured from where its axis meets the face it enters, and no
// command places one from its bottom or from a point below its entry. A caller that shifts the origin
// for an anchor below the entry face finds nothing to shift.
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
