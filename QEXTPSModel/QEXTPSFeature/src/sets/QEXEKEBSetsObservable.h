#pragma once

#include "sets/QEXKEBObservable.h"
#include "tolerancing/QEXTPSObservables.h"

// The annotation sets of a part made and removed, told to the observers of the part.
class QEXEKEBSetsObservable final : public QEXKEBObservable<QEXIKEBSetsObservable> {
 public:
  QEXEKEBSetsObservable();

  HRESULT AddObserver(QEXBaseUnknown* iObserver) override;
  void FireSetRemoved(const QEXBaseUnknown_var& iSet) override;
  void FireSetCreated(const QEXBaseUnknown_var& iSet) override;
};
