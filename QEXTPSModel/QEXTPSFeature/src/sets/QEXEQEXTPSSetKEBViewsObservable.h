#pragma once

#include "sets/QEXKEBObservable.h"
#include "tolerancing/QEXTPSObservables.h"

// What a set's views go through, told to the observers of the set. Only views observers register;
// a rename reaches those that also listen to view names.
class QEXEQEXTPSSetKEBViewsObservable final : public QEXKEBObservable<QEXIKEBViewsObservable> {
 public:
  QEXEQEXTPSSetKEBViewsObservable();

  HRESULT AddObserver(QEXBaseUnknown* iObserver) override;
  void FireViewRemoved(const QEXBaseUnknown_var& iView) override;
  void FireViewCreated(const QEXBaseUnknown_var& iView) override;
  void FireViewsReordered() override;
  void FireViewChanged(const QEXBaseUnknown_var& iView) override;
  void FireViewRenamed(const QEXBaseUnknown_var& iView) override;
  void FireActiveViewChanged(const QEXBaseUnknown_var& iView) override;
};
