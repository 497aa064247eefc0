#pragma once

#include "support/QEXFeatureExtension.h"
#include "ttrs/QEXITTRSWorkModeStatus.h"

// The work mode of an annotation: that of its first TTRS, cached. A change of the cache is passed on
// to every object that points to the annotation and answers the work mode, and redraws it.
class QEXETPSWorkModeStatus final : public QEXFeatureExtension<QEXITTRSWorkModeStatus> {
 public:
  // A cached mode that is read again from the first TTRS before it is given out.
  static constexpr int kStaleMode = 8;

  HRESULT SetWorkMode(int iMode) override;
  HRESULT GetWorkMode(int* oMode) override;
  HRESULT UpdateWorkMode() override;
  HRESULT IsWorkModeAllowed(int iMode, bool* oAllowed) override;
  HRESULT ApplyWorkMode(int iMode) override;

  // Asks every object that points to the feature and answers the work mode to update its own; their
  // answers are not looked at. E_FAIL for an object that is no feature. Constructed geometries pass
  // on their changes the same way.
  static HRESULT PropagateWorkMode(QEXBaseUnknown* iObject);

 private:
  int _cachedMode = static_cast<int>(QEXTTRSWorkMode::Design);
};

// The work mode of a set: it keeps none, and asks and applies through its annotations.
class QEXETPSSetWorkModeStatus final : public QEXExtension<QEXITTRSWorkModeStatus> {
 public:
  HRESULT SetWorkMode(int iMode) override;
  HRESULT GetWorkMode(int* oMode) override;
  HRESULT UpdateWorkMode() override;
  HRESULT IsWorkModeAllowed(int iMode, bool* oAllowed) override;
  HRESULT ApplyWorkMode(int iMode) override;
};
