#pragma once

#include "runtime/QEX_var.h"
#include "support/QEXBlocWriter.h"

// The blocs of captures, and the set's list of its captures.
namespace captureblocs {
// What every capture has from its creation: boolean item 1 its current flag, and its captured
// annotations, views and nested captures of other documents.
inline constexpr QEXBlocDecl Capture{"CaptureBloc", "QEXTPSCaptureDataUpgrade01", {1, 0, 1}};
inline constexpr QEXBlocDecl CapturedCaptures{"CapturedCaptureBloc", "QEXTPSCapturedCapture", {1, 0, 1}};
// Boolean items 1 to 3: active view saved, clipping plane active, viewpoint saved.
inline constexpr QEXBlocDecl View{"CaptureViewBloc", "QEXTPSCaptureViewDataUpgrade01", {1, 0, 1}};
inline constexpr QEXBlocDecl CameraCache{"CacheCam", "QEXTPSCameraCache", {1, 0, 1}};
inline constexpr QEXBlocDecl Captured2DLViews{"Captured2DLViewsBloc", "QEXTPSCapture2DLViewsData", {1, 0, 1}};
inline constexpr QEXBlocDecl View3D{"3DView", "QEXTPSCaptureView3DData", {1, 0, 1}};
inline constexpr QEXBlocDecl Annotation{"AnnotBloc", "QEXTPSAnnotData", {1, 0, 1}};
// Older captures: the index lists and the legacy lists of annotations and views.
inline constexpr QEXBlocDecl TPSIndex{"ZgTPSIdxBloc", "QEXTPSCaptureZgIndexData", {1, 0, 1}};
inline constexpr QEXBlocDecl LegacyTPSs{"CapZgTPSsBloc", "QEXTPSCaptureZgData", {1, 0, 1}};
inline constexpr QEXBlocDecl ViewIndex{"ViewIdxBloc", "QEXTPSCaptureZgViewIndexData", {1, 0, 1}};
inline constexpr QEXBlocDecl LegacyViews{"CapZgViewsBloc", "QEXTPSCaptureZgViewData", {1, 0, 1}};
inline constexpr QEXBlocDecl CGs{"CaptureCGBloc", "QEXTPSCaptureCGData", {1, 0, 1}};
inline constexpr QEXBlocDecl ExtLinkCGs{"ExtLinkCaptureCGBloc", "QEXTPSExtLinkCaptureCGData", {1, 0, 1}};
inline constexpr QEXBlocDecl PartBody{"PartBodyBloc", "QEXTPSCapturePartInstAndBodyDataUpgrade01", {1, 0, 1}};
inline constexpr QEXBlocDecl Text{"TextBloc", "QEXTPSTextData", {1024, 1, 1}};
inline constexpr QEXBlocDecl ViewMode{"ViewModeBloc", "QEXTPSCaptureViewModeData", {1024, 0, 1}};
// On the set: object items 1 to n, its captures in order.
inline constexpr QEXBlocDecl SetCaptures{"SetCaptureBloc", "QEXTPSSetCaptureData", {1, 0, 1}};

// Whether the feature has the bloc.
inline bool Has(QEXBaseUnknown& iFeature, const QEXBlocDecl& iBloc) {
  const QEX_var<QEXIEarlySpec> blocs(&iFeature);
  return blocs && blocs->HasBloc(iBloc.Name);
}

// Adds the bloc to the feature unless it has one of that name.
inline void Ensure(QEXBaseUnknown& iFeature, const QEXBlocDecl& iBloc) {
  if (const QEX_var<QEXIEarlySpec> blocs(&iFeature); blocs && !blocs->HasBloc(iBloc.Name))
    QEXAddBloc(*blocs, iBloc);
}
}  // namespace captureblocs
