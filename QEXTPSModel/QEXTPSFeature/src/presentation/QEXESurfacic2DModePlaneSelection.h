#pragma once

#include "runtime/QEXExtension.h"
#include "tolerancing/QEXISurfacic2DModePlaneSelection.h"

// The plane of annotations and captures shown flat: their drafting plane moved by their Z.
class QEXESurfacic2DModePlaneSelectionTPS final : public QEXExtension<QEXISurfacic2DModePlaneSelection> {
 public:
  HRESULT GetPlane(QEXMathPlane& oPlane) override;
};

// The plane of views shown flat: the view's own.
class QEXESurfacic2DModePlaneSelectionView final : public QEXExtension<QEXISurfacic2DModePlaneSelection> {
 public:
  HRESULT GetPlane(QEXMathPlane& oPlane) override;
};
