#include "views/QEXEKEBViewManageMathPlane.h"

#include <cstdio>
#include <memory>
#include <string>

#include "documents/QEXISketch.h"
#include "drafting/QEXIDftView.h"
#include "runtime/QEXEnvironment.h"
#include "support/ReportAssertionFailure.h"
#include "tolerancing/QEXTPSComponent41.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "visu/QEXITPSVisuUpdate.h"

namespace {
constexpr const char* kTraceVariable = "QEX_TPS_ImportMerge_AnnotationSet";

// Whether the moves of view planes are traced; read at each move.
bool Tracing() {
  return QEXGetEnv(kTraceVariable) != nullptr;
}

void TraceLine(const char* iStage, const char* iPart, double iX, double iY, double iZ) {
  std::string label(iStage);
  label.append(" ").append(iPart).append(" [");
  std::fprintf(stderr, "\t\t%s%f%s%f%s%f%s\n", label.c_str(), iX, ", ", iY, ", ", iZ, "]");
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

HRESULT QEXEKEBViewManageMathPlane::GetViewMathPlane(QEXMathPlane* oPlane, QEXITPSView_var iView) {
  if (!check::Handle(iView, QEX_HERE)) return E_UNEXPECTED;
  if (!oPlane) return E_INVALIDARG;
  QEXIDftView_var drafting;
  iView->GetDftView(drafting.Out());
  if (!check::Pointer(drafting.Get(), QEX_HERE)) return E_UNEXPECTED;
  QEXMathPlane* read = nullptr;
  const HRESULT result = iView->GetMathPlane(&read);
  const std::unique_ptr<QEXMathPlane> owned(read);
  if (owned) *oPlane = *owned;
  return result;
}

HRESULT QEXEKEBViewManageMathPlane::SetViewMathPlane(const QEXMathPlane* iPlane) {
  if (!iPlane) return E_INVALIDARG;
  const QEXITPSView_var view(&Object());
  if (!check::Pointer(view.Get(), QEX_HERE)) return E_UNEXPECTED;
  QEXIDftView_var drafting;
  view->GetDftView(drafting.Out());
  if (!check::Pointer(drafting.Get(), QEX_HERE)) return E_UNEXPECTED;
  const QEX_var<QEXISketch> sketch(drafting);
  if (!check::Handle(sketch, QEX_HERE)) return E_UNEXPECTED;
  return sketch->SetAbsolutePosition(iPlane->GetOrigin(), iPlane->GetFirstDirection(),
                                     iPlane->GetSecondDirection());
}

HRESULT QEXEKEBViewManageMathPlane::ApplyTransformationToViewMathPlane(
    const QEXMathTransformation* iTransformation, QEXITPSView_var) {
  if (!check::Pointer(iTransformation, QEX_HERE)) return E_UNEXPECTED;
  const QEXITPSView_var view(&Object());
  if (!check::Pointer(view.Get(), QEX_HERE)) return E_UNEXPECTED;
  const bool tracing = Tracing();
  if (tracing) {
    bool definedByTTRS = false;
    if (SUCCEEDED(view->IsDefinedByTTRS(&definedByTTRS)) && definedByTTRS)
      std::fputs("\t\tThe view is associative to a geometrical element\n", stderr);
    std::fputs("\t\tApplyTransformationToViewMathPlane\n", stderr);
    QEXMathPlane reflection;
    if (iTransformation->IsReflection(reflection)) TracePlane("ReflectionPlane", reflection);
  }

  // A view whose plane cannot be read or written is left as it is, and says so.
  QEXMathPlane plane;
  if (const HRESULT read = GetViewMathPlane(&plane, view); FAILED(read)) return read;
  if (tracing) TracePlane("InitialOrigin", plane);
  const QEXMathPlane moved = *iTransformation * plane;
  if (tracing) TracePlane("ProjectedReflectionPlane", moved);
  if (const HRESULT written = SetViewMathPlane(&moved); FAILED(written)) return written;

  if (QEXTPSComponent41_var services;
      SUCCEEDED(QEXInstantiate(QEXTPSComponentNumber::ViewServices, services.Out())))
    services->ApplyViewPlane(view.Get(), &moved);
  if (tracing && SUCCEEDED(GetViewMathPlane(&plane, view)))
    TracePlane("CheckProjectedReflectionPlane", plane);

  const QEX_var<QEXITPSVisuUpdate> visu(&Object());
  if (!check::Pointer(visu.Get(), QEX_HERE)) return E_UNEXPECTED;
  const HRESULT refreshed = visu->Refresh();
  if (tracing && SUCCEEDED(GetViewMathPlane(&plane, view)))
    TracePlane("CheckAfterModifyVisuProjectedReflectionPlane", plane);
  return refreshed;
}
