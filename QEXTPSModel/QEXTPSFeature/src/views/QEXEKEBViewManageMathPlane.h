#pragma once

#include "documents/QEXIGSMFactory.h"
#include "features/QEXISpecObject.h"
#include "math/QEXMathPlane.h"
#include "runtime/QEXExtension.h"
#include "tolerancing/views/QEXIKEBViewManageMathPlane.h"

// The plane of an annotation view, read and written through its drafting view's sketch, and moved as
// a whole when the import of a set carries the view into another part. With QEX_TPS_ImportMerge_
// AnnotationSet set, each move traces its planes on the standard error stream and draws the plane
// before and after it, in red, in a geometrical set "GeomSetDebug_" and the view's alias, made in the
// part of the view's container at the first such move and kept from then on.
class QEXEKEBViewManageMathPlane final : public QEXExtension<QEXIKEBViewManageMathPlane> {
 public:
  HRESULT GetViewMathPlane(QEXMathPlane* oPlane, QEXITPSView_var iView) override;
  HRESULT SetViewMathPlane(const QEXMathPlane* iPlane) override;
  HRESULT ApplyTransformationToViewMathPlane(const QEXMathTransformation* iTransformation,
                                             QEXITPSView_var iView) override;

  // The document's close lets the kept factory and set go.
  void ReleaseCaches() override;

 private:
  void PrepareDebugGeometry(QEXITPSView& iView);
  // A plane feature on the plane and points at its origin and 10 mm along each direction.
  void DrawDebugPlane(const QEXMathPlane& iPlane);
  void DrawDebugPoint(const QEXMathPoint& iPosition);
  void ShowDebugFeature(const QEXISpecObject_var& iFeature);

  QEXIGSMFactory_var _factory;
  QEXISpecObject_var _debugSet;
};
