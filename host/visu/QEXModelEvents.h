#pragma once

#include <vector>

#include "runtime/QEXExport.h"
#include "runtime/QEXExtension.h"
#include "visu/QEXIModelEvents.h"

// The model events of an object, recorded in the viewer's journal. An area whose objects send model
// events registers it on their late type: the visualisation's table ties it, and any other table adds
// QEX_TIE_MORE(QEXRecordedModelEvents, QEXIModelEvents, ...) lines.
class QEX_HOST_API QEXRecordedModelEvents final : public QEXExtension<QEXIModelEvents> {
 public:
  QEXRecordedModelEvents() = default;
  QEXRecordedModelEvents(const QEXRecordedModelEvents&) = delete;
  QEXRecordedModelEvents& operator=(const QEXRecordedModelEvents&) = delete;

  void ReleaseCaches() override { _children.clear(); }

  HRESULT Dispatch(const QEXModelEvent& iEvent) override;
  HRESULT AttachChild(QEXBaseUnknown* iChild) override;
  HRESULT SendChild(QEXBaseUnknown* iChild) override;

 private:
  std::vector<QEXBaseUnknown_var>::iterator Find(QEXBaseUnknown* iChild);

  std::vector<QEXBaseUnknown_var> _children;
};
