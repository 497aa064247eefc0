#pragma once

#include "features/QEXIBuild.h"
#include "math/QEXMathPlane.h"
#include "runtime/QEXExtension.h"
#include "tolerancing/QEXITPSView.h"
#include "ttrs/QEXITTRSList.h"

// The build of an annotation view: it keeps the view's plane in step with what defines it (a plane
// asked for an axonometric view, the TTRS of the view with its stored transformation, or the mother
// view of a projected view). When the plane changes, the view gets a new drafting view on it, its
// annotations move there, and the old drafting view stays among the old ones while it holds any.
class QEXEBuildTPSView final : public QEXExtension<QEXIBuild> {
 public:
  // S_OK when the plane stayed or was applied; E_FAIL, or the failure of the drafting view's
  // replacement, otherwise.
  HRESULT Build() override;

 private:
  // Whether a new plane was computed into ioPlane.
  bool ComputeViewPlane(QEXITPSView* iView, QEXMathPlane* ioPlane);
  // The plane a view defined by TTRS takes; false when it keeps its own (its first build stores the
  // transformation that places it in the axis plane of its first TTRS).
  bool ComputePlaneFromTTRS(QEXITPSView& iView, QEXMathPlane& ioPlane);
  // The plane of a projected view, from its mother view's; false without mother, offset or plane.
  bool ComputePlaneFromMother(QEXITPSView& iView, QEXMathPlane& ioPlane);
  // The plane of the first TTRS and the plane of its axis system.
  static HRESULT ComputeTTRSPlanes(QEXITTRSList* iTTRS, QEXMathPlane* oTTRSPlane, QEXMathPlane* oAxisPlane);
  // Whether the view stands on one TTRS that an axis system represents. S_OK.
  HRESULT IsDefinedByAxisSystem(bool* oResult);
  HRESULT ReplaceDraftingView(const QEXMathPlane* iPlane);
  // The target drafting view takes the source's view name.
  static HRESULT CopyViewName(const QEXBaseUnknown_var& iSource, const QEXBaseUnknown_var& iTarget);
  HRESULT RefreshIfActive(QEXITPSView* iView);
  static HRESULT UpdateVisu(QEXITPSView* iView);
  void EnsureStatusBloc();
};
