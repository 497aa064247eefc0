#pragma once

#include "runtime/QEXExtension.h"
#include "tolerancing/views/QEXIKEBViewManageMathPlane.h"

// The plane of an annotation view, read and written through its drafting view's sketch, and moved as
// a whole when the import of a set carries the view into another part. With QEX_TPS_ImportMerge_
// AnnotationSet set, each move traces its planes on the standard error stream.
class QEXEKEBViewManageMathPlane final : public QEXExtension<QEXIKEBViewManageMathPlane> {
 public:
  HRESULT GetViewMathPlane(QEXMathPlane* oPlane, QEXITPSView_var iView) override;
  HRESULT SetViewMathPlane(const QEXMathPlane* iPlane) override;
  HRESULT ApplyTransformationToViewMathPlane(const QEXMathTransformation* iTransformation,
                                             QEXITPSView_var iView) override;
};
