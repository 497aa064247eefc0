#pragma once

#include "drafting/QEXIDftReframeAreaDefinition.h"
#include "support/QEXFeatureExtension.h"

// The area to frame of an annotation view or an extraction view, kept in the bloc "ReframeArea" of its
// feature from the first time it is set on. It keeps nothing itself.
class QEXETPSViewReframeAreaDefinition final : public QEXFeatureExtension<QEXIDftReframeAreaDefinition> {
 public:
  // Any width and length are kept, zero or negative ones too; a value that cannot be written ends the
  // call with E_UNEXPECTED, the values before it written. E_INVALIDARG for a null corner.
  HRESULT SetReframeArea(const QEXMathPoint2D* iCorner, double iWidth, double iLength) override;
  // S_FALSE, the outputs untouched, for a view that never had one; S_FALSE with the values read when
  // the width or the length is not above 0. E_INVALIDARG for a null output.
  HRESULT GetReframeArea(QEXMathPoint2D* oCorner, double* oWidth, double* oLength) override;
  // Zeroes the four values, the bloc staying: E_UNEXPECTED for a view that never had an area.
  HRESULT ResetReframeArea() override;

 private:
  // Whether the view's feature has the bloc; a feature without blocs counts as having it.
  bool HasArea() const;
  HRESULT Write(double iCornerX, double iCornerY, double iWidth, double iLength);
};
