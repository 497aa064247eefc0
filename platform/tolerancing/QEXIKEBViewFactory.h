#pragma once

#include "math/QEXMathPlane.h"
#include "math/QEXMathTransformation.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXITPSExtractionView;
class QEXITPSView;
class QEXITTRSList;

// The factory of an annotation set's views and extraction views. A created feature stays in the set
// even when its creation fails later on.
class QEXIKEBViewFactory : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBViewFactory, "4CC15562-705B-4CD7-A178-529114DE6C42");

  // A new view of drafting type code iViewType (QEXDrwViewType: 1 to 6, 9, 10 or 16) on iPlane
  // (millimetres), with a reference for the caller in *oView. Projections, sections and axonometric
  // views (1, 9, 10, 16) stand on iTTRS (may be null) and keep the placement of their plane:
  // iTransformation when given, else computed from the first TTRS's axis; iTransformationMode 0 asks
  // the infrastructure setting, 1 keeps it, any other value does not. Views 2 to 6 are projected from
  // iMotherView at iOffset (millimetres) and take its identifier. iSuffixNumber > 0 gives a view with a
  // mother the suffix "." and that number. E_FAIL, with nothing made, for a null output or plane or
  // another type; E_FAIL with the view made and registered when its drafting view, its name or its
  // mother cannot be had (*oView then holds the view when it could be named). The set's views
  // observers hear of each view made with S_OK.
  virtual HRESULT CreateView(QEXITPSView** oView, const QEXMathPlane* iPlane, int iViewType,
                             bool iCreateViewText, QEXITTRSList* iTTRS,
                             const QEXMathTransformation* iTransformation, int iTransformationMode,
                             QEXITPSView* iMotherView, double iOffset, int iSuffixNumber) = 0;
  // A new extraction view of type iExtractionType (1 to 3, any other value stored as 0), with a
  // reference for the caller; S_OK only when the view answers as an extraction view.
  virtual HRESULT CreateExtractionView(QEXITPSExtractionView** oView, int iExtractionType) = 0;
};
QEX_IID(QEXIKEBViewFactory);
using QEXIKEBViewFactory_var = QEX_var<QEXIKEBViewFactory>;
