/*
 * Moves a view's plane by a transformation and redraws the view.
 * ApplyTransformationToViewMathPlane reads the plane through GetViewMathPlane, multiplies it,
 * writes it back through SetViewMathPlane, and then tells the view services and the visualization.
 * While an environment variable is set, it also prints each stage to stderr and draws the planes
 * before and after the move as red features in a debug set. The factory and that set are kept
 * between moves until ReleaseCaches drops them.
 */
#include "views/QEXEKEBViewManageMathPlane.h"

#include <cstdio>
#include <memory>
#include <string>

#include "documents/QEXIMechanicalRootFactory.h"
#include "documents/QEXIPrtContainer.h"
#include "documents/QEXIPrtManagement.h"
#include "documents/QEXISketch.h"
#include "drafting/QEXIDftView.h"
#include "features/QEXIAlias.h"
#include "features/QEXIContainer.h"
#include "runtime/QEXEnvironment.h"
#include "support/QEXNumberText.h"
#include "support/ReportAssertionFailure.h"
#include "tolerancing/QEXTPSComponent41.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "visu/QEXI3DGeoVisu.h"
#include "visu/QEXIGraphicProperties.h"
#include "visu/QEXIModelEvents.h"
#include "visu/QEXITPSVisuUpdate.h"

namespace {
constexpr const char* kTraceVariable = "QEX_TPS_ImportMerge_AnnotationSet";
constexpr const char* kDebugSetPrefix = "GeomSetDebug_";
constexpr const char* kUnnamedView = "View";
// Where the debug points stand along each direction of a plane, in millimetres.
constexpr double kDebugPointDistance = 10;
constexpr int kDebugRed = 255;
// The debug set goes after the part's other sets.
constexpr int kLastPosition = -1;

// Whether the moves of view planes are traced; read at each move.
bool Tracing() {
  // Presence alone switches the trace on; the value is not looked at.
  return QEXGetEnv(kTraceVariable) != nullptr;
}

void TraceLine(const char* iStage, const char* iPart, double iX, double iY, double iZ) {
  std::string line("\t\t");
  line.append(iStage);
  line.append(" ").append(iPart).append(" [");
  line.append(QEXSixDecimalText(iX)).append(", ").append(QEXSixDecimalText(iY)).append(", ");
  line.append(QEXSixDecimalText(iZ)).append("]\n");
  std::fputs(line.c_str(), stderr);
}

// The plane's four lines at a stage of the move: origin, first direction, second direction, normal.
void TracePlane(const char* iStage, const QEXMathPlane& iPlane) {
  const QEXMathPoint& origin = iPlane.GetOrigin();
  const QEXMathDirection& first = iPlane.GetFirstDirection();
  const QEXMathDirection& second = iPlane.GetSecondDirection();
  const QEXMathDirection& normal = iPlane.GetNormal();
  TraceLine(iStage, "Origin", origin.X, origin.Y, origin.Z);
  TraceLine(iStage, "FirstDir", first.X, first.Y, first.Z);
  TraceLine(iStage, "SecondDir", second.X, second.Y, second.Z);
  TraceLine(iStage, "Normal", normal.X, normal.Y, normal.Z);
  std::fputs("\t\t----------------\n", stderr);
}
}  // namespace

void QEXEKEBViewManageMathPlane::ReleaseCaches() {
  // The next traced move then finds no factory and makes a new debug set.
  _factory = QEXIGSMFactory_var();
  _debugSet = QEXISpecObject_var();
}

HRESULT QEXEKEBViewManageMathPlane::GetViewMathPlane(QEXMathPlane* oPlane, QEXITPSView_var iView) {
  if (!check::Handle(iView, QEX_HERE)) return E_UNEXPECTED;
  if (!check::Pointer(oPlane, QEX_HERE)) return E_UNEXPECTED;
  QEXIDftView_var drafting;
  // The plane is read from the view itself, but a view without a drafting view is refused.
  iView->GetDftView(drafting.Out());
  if (!check::Pointer(drafting.Get(), QEX_HERE)) return E_UNEXPECTED;
  QEXMathPlane* read = nullptr;
  const HRESULT result = iView->GetMathPlane(&read);
  // Takes ownership whatever the result, so the plane is freed on failure too. When none came
  // back, oPlane keeps the caller's value.
  const std::unique_ptr<QEXMathPlane> owned(read);
  if (owned) *oPlane = *owned;
  return result;
}

HRESULT QEXEKEBViewManageMathPlane::SetViewMathPlane(const QEXMathPlane* iPlane) {
  if (!check::Pointer(iPlane, QEX_HERE)) return E_UNEXPECTED;
  const QEXITPSView_var view(&Object());
  if (!check::Pointer(view.Get(), QEX_HERE)) return E_UNEXPECTED;
  QEXIDftView_var drafting;
  view->GetDftView(drafting.Out());
  if (!check::Pointer(drafting.Get(), QEX_HERE)) return E_UNEXPECTED;
  // The drafting view is placed through its sketch interface. Only the origin and the two
  // directions are passed, not the normal.
  const QEX_var<QEXISketch> sketch(drafting);
  if (!check::Handle(sketch, QEX_HERE)) return E_UNEXPECTED;
  return sketch->SetAbsolutePosition(iPlane->GetOrigin(), iPlane->GetFirstDirection(),
                                     iPlane->GetSecondDirection());
}

HRESULT QEXEKEBViewManageMathPlane::ApplyTransformationToViewMathPlane(
    const QEXMathTransformation* iTransformation, QEXITPSView_var) {
  if (!check::Pointer(iTransformation, QEX_HERE)) return E_UNEXPECTED;
  // The view moved is the extended object itself; the view passed as second argument is not used.
  const QEXITPSView_var view(&Object());
  if (!check::Pointer(view.Get(), QEX_HERE)) return E_UNEXPECTED;
  // Read once, so that one move is traced either from start to end or not at all.
  const bool tracing = Tracing();
  if (tracing) {
    bool definedByTTRS = false;
    if (SUCCEEDED(view->IsDefinedByTTRS(&definedByTTRS)) && definedByTTRS)
      std::fputs("\t\tThe view is associative to a geometrical element\n", stderr);
  }
  // Only the trace shows it: the model's XY plane when the transformation is no reflection.
  QEXMathPlane reflection;
  iTransformation->IsReflection(reflection);
  if (tracing) {
    // Has to come before DrawDebugPlane, which draws nothing without the factory made here.
    PrepareDebugGeometry(*view);
    std::fputs("\t\tApplyTransformationToViewMathPlane\n", stderr);
    TracePlane("ReflectionPlane", reflection);
  }

  // A view whose plane cannot be read or written is left as it is, and says so.
  QEXMathPlane plane;
  if (const HRESULT read = GetViewMathPlane(&plane, view); FAILED(read)) return read;
  if (tracing) TracePlane("InitialOrigin", plane);
  // A translation by (0,0,5) takes an origin of (1,2,3) to (1,2,8) and leaves the directions
  // alone. The result is kept apart from plane, which the later checks overwrite.
  const QEXMathPlane moved = *iTransformation * plane;
  if (tracing) {
    DrawDebugPlane(plane);
    DrawDebugPlane(moved);
    TracePlane("ProjectedReflectionPlane", moved);
  }
  if (const HRESULT written = SetViewMathPlane(&moved); FAILED(written)) return written;

  // The services get the plane only after it was written to the sketch. When they cannot be made,
  // the move still goes on.
  if (QEXTPSComponent41_var services;
      SUCCEEDED(QEXInstantiate(QEXTPSComponentNumber::ViewServices, services.Out())))
    services->ApplyViewPlane(view.Get(), &moved);
  if (tracing && SUCCEEDED(GetViewMathPlane(&plane, view)))
    TracePlane("CheckProjectedReflectionPlane", plane);

  // The plane is already written at this point, so a failure from here on means that the display
  // was not refreshed, not that the view stayed where it was.
  const QEX_var<QEXITPSVisuUpdate> visu(&Object());
  if (!check::Pointer(visu.Get(), QEX_HERE)) return E_UNEXPECTED;
  const HRESULT refreshed = visu->Refresh();
  if (tracing && SUCCEEDED(GetViewMathPlane(&plane, view)))
    TracePlane("CheckAfterModifyVisuProjectedReflectionPlane", plane);
  return refreshed;
}

void QEXEKEBViewManageMathPlane::PrepareDebugGeometry(QEXITPSView& iView) {
  // A factory from an earlier move means that the preparation was already done, so repeated moves
  // share one debug set.
  if (_factory) return;
  QEXUnicodeString alias;
  if (const QEX_var<QEXIAlias> named(&iView); named) alias = named->GetAlias();
  // A view with the alias Front gets the set GeomSetDebug_Front, and one without an alias gets
  // GeomSetDebug_View.
  if (alias.IsEmpty()) alias = kUnnamedView;
  const QEXISpecObject_var feature(&iView);
  if (!feature) return;
  const auto container = QEX_var<QEXIContainer>::Adopt(feature->GetContainer());
  // Kept even when the set cannot be made afterwards, since drawing needs only the factory.
  _factory = QEXIGSMFactory_var(container);
  QEXISpecObject_var part;
  if (const QEXIPrtContainer_var parts(container); !parts || FAILED(parts->GetPart(part))) return;
  const QEX_var<QEXIMechanicalRootFactory> roots(container);
  QEXUnicodeString name(kDebugSetPrefix);
  name.Append(alias);
  if (!roots || FAILED(roots->CreateGeometricalSet(name, part.Get(), _debugSet, kLastPosition))) return;
  if (const QEX_var<QEXIPrtManagement> management(part); management)
    management->AddGeometricalSet(_debugSet.Get());
}

void QEXEKEBViewManageMathPlane::DrawDebugPlane(const QEXMathPlane& iPlane) {
  if (!check::Handle(_factory, QEX_HERE)) return;
  const QEXMathPoint& origin = iPlane.GetOrigin();
  const QEXMathVector first = iPlane.GetFirstDirection();
  const QEXMathVector second = iPlane.GetSecondDirection();
  QEXISpecObject_var plane;
  if (SUCCEEDED(_factory->CreatePlane(origin, first, second, plane))) ShowDebugFeature(plane);
  // For an origin of (0,0,0) and directions along X and Y, the points are (0,0,0), (10,0,0) and
  // (0,10,0). They show which way the directions run, which the plane alone would not. A traced
  // move draws two planes, so up to eight features.
  DrawDebugPoint(origin);
  DrawDebugPoint(origin + kDebugPointDistance * first);
  DrawDebugPoint(origin + kDebugPointDistance * second);
}

void QEXEKEBViewManageMathPlane::DrawDebugPoint(const QEXMathPoint& iPosition) {
  if (!check::Handle(_factory, QEX_HERE)) return;
  QEXISpecObject_var point;
  if (SUCCEEDED(_factory->CreatePoint(iPosition, point))) ShowDebugFeature(point);
}

void QEXEKEBViewManageMathPlane::ShowDebugFeature(const QEXISpecObject_var& iFeature) {
  // Callers pass only features that were just created. The tree entry and the colour are left out
  // when the feature lacks the interface for them.
  if (const QEXIGSMProceduralView_var inserted(iFeature); inserted) inserted->InsertInProceduralView();
  if (const QEXIGraphicProperties_var graphics(iFeature); graphics) graphics->SetColor(kDebugRed, 0, 0);
  // The update comes before the event, so that the display is told of a feature that has already
  // been computed.
  iFeature->RunUpdate(QEXBaseUnknown_var());
  if (const QEXIModelEvents_var events(iFeature); events)
    events->Dispatch(QEXModify(iFeature.Get(), QEXI3DGeoVisu::kIID, 0));
}
