#pragma once

#include "behaviours/QEXETPSAlias.h"
#include "documents/QEXIUpdateError.h"
#include "features/QEXSpecLifeCycleObjectExt.h"
#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXIKEBCGAvailability.h"
#include "tolerancing/QEXISurfacic2DModePlaneSelection.h"

// The small behaviours that the host asks of every constructed geometry besides its build and its
// geometry interfaces.

// Whether the geometry is shown: a flag of this object only, true when it is made, never saved.
// A change shows or hides the geometry at once.
class QEXEKEBCGAvailability final : public QEXFeatureExtension<QEXIKEBCGAvailability> {
 public:
  HRESULT GetAvailability(bool* oAvailable) override;
  HRESULT SetAvailability(const bool& iAvailable) override;

 private:
  bool _available = true;
};

// The removal of a geometry: its creation manager is told, its MCX twin resolved, its TTRS let go,
// its subscription ended and its display dropped around the modeler's removal. A document being closed
// skips all of it. A missing interface skips its own step only.
class QEXELifeCycleObjectGeometry final : public QEXSpecLifeCycleObjectExt {
 public:
  void remove(int iClosing) override;
};

// The plane a constructed plane is drawn in when annotations are shown flat: through its position,
// its left-down and its left-up points.
class QEXESurfacic2DModePlaneSelectionCGPlane final
    : public QEXFeatureExtension<QEXISurfacic2DModePlaneSelection> {
 public:
  HRESULT GetPlane(QEXMathPlane& oPlane) override;
};

// A geometry's display name: read as a result set's, and renamed as one, by writing its "Name"
// attribute itself rather than renaming the feature.
class QEXETPSAliasGeometry final : public QEXETPSAliasResultSet {};

// A geometry's update error, read from its semantic status each time: in error for a status other
// than 0 (not computed) and 1 (valid). Its build keeps no error object, so the other operations do
// nothing and answer nothing.
class QEXETPSCGUpdateError final : public QEXFeatureExtension<QEXIUpdateError> {
 public:
  HRESULT SetUpdateError(QEXMfErrUpdate* iError) override;
  HRESULT ResetUpdateError() override;
  QEXMfErrUpdate* GetUpdateError() override;
  bool IsInError() override;
};
