#pragma once

#include <cstdint>

#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXIKEBSemanticStatusCacheManagement.h"
#include "tolerancing/QEXITPSSemanticValidity.h"

// The base of the validity extensions: the object's type identifiers and semantic interfaces, the
// status it last produced cached with the feature's modification stamp, the stored "Status", and the
// status read of annotations. Each kind of object computes its own status.
class QEXETPSSemanticValidityAdapt
    : public QEXFeatureExtension<QEXITPSSemanticValidity, QEXIKEBSemanticStatusCacheManagement> {
 public:
  HRESULT GetTypeIID(const QEXIID** oIID) override;
  HRESULT GetBaseTypeIID(const QEXIID** oIID) override;
  HRESULT ListSemanticInterfaces(int* oCount, const QEXIID*** oInterfaces) override;
  HRESULT GetSemanticInterfaces(int* oCount, const QEXIID*** oInterfaces) override;
  // E_FAIL: each kind of object computes its own.
  HRESULT ComputeSemanticStatus(wchar_t** ioKeys, int* oStatus, QEXBaseUnknown* iTTRS) override;
  // The status read of annotations.
  HRESULT GetSemanticStatus(int* oStatus) override;
  HRESULT ResetStatusCache() override;

 protected:
  // Whether the cached status still answers: the feature is unchanged since it was cached.
  virtual bool IsStatusCacheValid();

  // The stored "Status"; E_FAIL, with 0, when it holds 0 or no value.
  HRESULT ReadStoredStatus(int& oStatus) const;
  // Writes 0 into the stored "Status" when it holds a value.
  void ClearStoredStatus();
  // Caches the status with the feature's modification stamp; a feature never changed keeps no stored
  // status other than valid.
  void StoreStatusCache(int iStatus);
  // Empties the cache.
  void ForgetCachedStatus() { _cachedStamp = kNothingCached; }
  // The status last cached, whether or not the cache still answers.
  int CachedStatus() const { return _cachedStatus; }

 private:
  static constexpr std::int64_t kNothingCached = -1;

  // The feature's modification stamp; kNothingCached when it is no feature.
  std::int64_t CurrentStamp() const;
  // Whether a stored status may be trusted: the feature is up to date and, for a tolerance, its data
  // were made under the present rules.
  bool IsStoredStatusTrusted() const;

  std::int64_t _cachedStamp = kNothingCached;
  int _cachedStatus = 0;
};
