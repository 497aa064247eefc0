#pragma once

#include "support/QEXFeatureExtension.h"
#include "ttrs/QEXITTRSWorkModeStatus.h"

// The work mode of a constructed geometry: that of the TTRS it stands for, cached. Questions and orders
// about the mode go to that TTRS; a change of the cache found by an update is passed on to every
// object that points to the geometry and answers the work mode.
class QEXETTRSWorkModeStatusCGThread final : public QEXFeatureExtension<QEXITTRSWorkModeStatus> {
 public:
  // The cache before the first reading: the next reading asks the TTRS.
  static constexpr int kNoMode = 0;
  // The cache while an update runs, and after one that failed: the next reading asks again.
  static constexpr int kStaleMode = 8;

  // The cache takes the mode as it is: nothing is asked or passed on.
  HRESULT SetWorkMode(int iMode) override;
  // The cache, read from the TTRS first when it holds no mode or a stale one. E_FAIL for null only.
  HRESULT GetWorkMode(int* oMode) override;
  // E_FAIL, with a stale cache, when the TTRS it stands for or its mode cannot be had.
  HRESULT UpdateWorkMode() override;
  // True, S_OK, when no TTRS can be asked. E_FAIL for a null output or a TTRS that cannot answer.
  HRESULT IsWorkModeAllowed(int iMode, bool* oAllowed) override;
  // S_OK also when no TTRS can be given the mode; the cache learns it at its next update.
  HRESULT ApplyWorkMode(int iMode) override;

 private:
  int _cachedMode = kNoMode;
};
