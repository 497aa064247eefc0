#pragma once

#include "drafting/QEXDbiObservable.h"
#include "drafting/QEXIDftCheckableObject.h"
#include "drafting/QEXIDftDisplayHistoryObservable.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXExtension.h"

// The base of extensions that give an object the drafting infrastructure's check mark and
// display-history listeners, each kept by the extension for the object's life.
class QEX_HOST_API QEXDftCheckableObjectAdapter
    : public QEXExtension<QEXIDftCheckableObject, QEXIDftDisplayHistoryObservable> {
 public:
  HRESULT Check() override;
  HRESULT Uncheck() override;
  bool IsChecked() override;
  HRESULT AddDisplayHistoryListener(QEXBaseUnknown* iListener) override;
  HRESULT RemoveDisplayHistoryListener(QEXBaseUnknown* iListener) override;

 protected:
  QEXDftCheckableObjectAdapter();
  ~QEXDftCheckableObjectAdapter() override;

 private:
  bool _checked = false;
  QEXDbiObservable _displayHistory;
};
