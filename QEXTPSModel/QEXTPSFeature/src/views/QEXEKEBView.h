#pragma once

#include "math/QEXMathPlane.h"
#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXIKEBView.h"

// What an annotation view keeps in memory while its document is open: a transient flag and a plane
// that the next build of an axonometric view applies. Neither is ever stored. It also reaches the
// view's sketches and stores its semantic status.
class QEXEKEBView final : public QEXFeatureExtension<QEXIKEBView> {
 public:
  HRESULT GetTransientFlag(bool* oFlag) override;
  HRESULT SetTransientFlag(bool iFlag) override;
  HRESULT GetPendingPlane(QEXMathPlane* oPlane) override;
  HRESULT SetPendingPlane(const QEXMathPlane* iPlane) override;
  HRESULT IsPlanePending(bool* oFlag) override;
  HRESULT SetPlanePending(const bool* iFlag) override;
  HRESULT GetAnnotationSketch(QEXBaseUnknown_var& oSketch) override;
  HRESULT SetViewSketch(const QEXBaseUnknown_var& iSketch) override;
  HRESULT UpdateSemanticStatus() override;

 private:
  bool _transient = false;
  QEXMathPlane _pendingPlane;
  bool _planePending = false;
};
