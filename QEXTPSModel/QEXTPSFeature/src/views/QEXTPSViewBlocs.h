#pragma once

#include "features/QEXIEarlySpec.h"
#include "support/QEXBlocWriter.h"

// Adds the bloc when the feature lacks it and selects it; whether the feature has it now.
inline bool QEXEnsureBloc(QEXIEarlySpec& iBlocs, const QEXBlocDecl& iBloc) {
  if (!iBlocs.HasBloc(iBloc.Name)) QEXAddBloc(iBlocs, iBloc);
  return SUCCEEDED(iBlocs.SelectBloc(iBloc.Name));
}

// The blocs of annotation views and extraction views.
namespace viewblocs {
// Object item 1: the drafting view.
inline constexpr QEXBlocDecl View{"ViewBloc", "QEXTPSViewDataUpgrade01", {1, 0, 1}};
// Boolean item 1: defined by TTRS; object items 1 to n: those TTRS.
inline constexpr QEXBlocDecl TTRS{"TTRSViewBloc", "QEXTPSTTRSViewData", {1024, 1, 1}};
// The view transformation, as the factory adds it and as the view adds it when missing.
inline constexpr QEXBlocDecl Transformation{"ViewTransfo", "QEXTPSViewTransfData", {1, 0, 1}};
inline constexpr QEXBlocDecl TransformationOfView{"ViewTransfo", "QEXTPSViewTransfData", {1024, 1, 1}};
// Object item 1: the mother view; real item 1: the offset from it.
inline constexpr QEXBlocDecl Projected{"ProjectedVBloc", "QEXTPSProjectedViewData", {1024, 1, 1}};
// Real item 1: the display ratio.
inline constexpr QEXBlocDecl DisplayRatio{"DisplayRatioBloc", "QEXTPSViewRatioData", {1, 0, 1}};
// Object item 1: the view sketch.
inline constexpr QEXBlocDecl Sketch{"ViewSketchBloc", "QEXTPSViewSketchData", {1, 0, 1}};
// Integer item 1: the semantic status.
inline constexpr QEXBlocDecl Status{"StatusBloc", "QEXTPSStatusData", {1024, 2, 1}};
inline constexpr QEXBlocDecl HiddenText{"HiddenTextBloc", "QEXTPSHiddenText", {1, 0, 1}};
// Integer item 1: the extraction type; boolean item 1; object items 2 on: the source views.
inline constexpr QEXBlocDecl Extraction{"ExtractionBloc", "QEXTPSExtractionViewData", {1024, 1, 1}};
inline constexpr QEXBlocDecl SketchProfile{"SketchProfBloc", "QEXTPSSketchProfileData", {1024, 1, 1}};
inline constexpr QEXBlocDecl ViewName{"ViewNameBloc", "QEXTPSViewNameData", {1024, 1, 1}};
}  // namespace viewblocs
