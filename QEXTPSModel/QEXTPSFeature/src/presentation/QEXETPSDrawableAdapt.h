#pragma once

#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXIKEBDrawable.h"
#include "tolerancing/QEXITPSDrawable.h"

// What the drawables of every kind share: the link to the drafting annotation, its drafting view and
// the annotation view behind it, the plane and the stored Z. It keeps nothing: every call reads the
// feature anew.
class QEXETPSDrawableAdapt : public QEXFeatureExtension<QEXIKEBDrawable, QEXITPSDrawable> {
 public:
  // Moves the drafting annotation to the Z and stores it as the plane's.
  HRESULT SetZ(double iZ) override;
  HRESULT SetDeltaZ(double iDeltaZ) override;
  HRESULT SetZAnnotation(double iZ) override;
  HRESULT GetZ(double* oZ) override;
  HRESULT GetDeltaZ(double* oDeltaZ) override;
  HRESULT GetZAnnotation(double* oZ) override;
  HRESULT SetAnnotation(QEXBaseUnknown* iAnnotation) override;
  HRESULT GetAnnotation(QEXIDftAnnotation** oAnnotation) override;
  HRESULT GetView(QEXITPSView** oView) override;
  HRESULT GetDftView(QEXIDftView** oView) override;
  HRESULT GetPlane(QEXMathPlane** oPlane) override;

 protected:
  // The stored value: E_FAIL, the output untouched, for a null output or a value not set.
  HRESULT ReadZ(const Attribute<double>& iAttribute, double* oValue) const;
  // Writes the value where the feature declares it (S_OK), whatever the write answers; E_FAIL otherwise.
  HRESULT WriteZ(const Attribute<double>& iAttribute, double iValue);
};

// The drawable of annotations.
class QEXETPSDrawable final : public QEXETPSDrawableAdapt {};

// The drawable of captures.
class QEXETPSDrawableCapture final : public QEXETPSDrawableAdapt {};

// The drawable of dimensions, whose Z is the plane's Z plus their own offset.
class QEXETPSDrawableDimension final : public QEXETPSDrawableAdapt {
 public:
  // Writes the offset from the plane's Z when the view's type allows the Z: any in a projection or an
  // axonometric view, none above the plane in a section view, exactly 0 in a section cut.
  HRESULT SetZ(double iZ) override;
  // The plane's Z plus the offset; the plane's Z alone on data made before offsets were read.
  HRESULT GetZ(double* oZ) override;
};
