#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// Whether a feature's member lists take part in the update of the document.
class QEXIGPSUpdateBehavior : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIGPSUpdateBehavior, "F34D4933-9EF7-432C-9D7D-1FF1AF68A8AC");

  // 1 while the members are updated (also for a feature without member lists), else 0.
  virtual int IsUpdateActive() = 0;
  // Lets the members take part in updates again, then refreshes the feature's display. E_FAIL when it
  // has no aggregated members.
  virtual HRESULT ActivateUpdate() = 0;
  // Keeps the members out of updates; the same answers.
  virtual HRESULT DeactivateUpdate() = 0;
};
QEX_IID(QEXIGPSUpdateBehavior);
using QEXIGPSUpdateBehavior_var = QEX_var<QEXIGPSUpdateBehavior>;
