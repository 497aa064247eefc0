#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// What a drafting annotation shows inside its frame in place of its own text: another object's
// content (a note shown in ditto form shows the note). Callers reach its first operation by position.
// Every operation answers E_FAIL once the drafting annotation is removed.
class QEXIAnnFrameContentManager : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIAnnFrameContentManager, "B42E6F18-3C95-4D07-8A61-2F0D9E5B7E03");

  // 1. The object whose content the frame shows, one reference held until another is set, null is set
  // or the document closes; null shows the drafting annotation's own text again. E_INVALIDARG for
  // the drafting annotation itself, nothing changed.
  virtual HRESULT SetFrameContent(QEXBaseUnknown* iContent) = 0;
  // 2. The object set, with a reference for the caller; S_FALSE and null when none is, E_INVALIDARG
  // for a null out-argument.
  virtual HRESULT GetFrameContent(QEXBaseUnknown** oContent) = 0;
};
QEX_IID(QEXIAnnFrameContentManager);
using QEXIAnnFrameContentManager_var = QEX_var<QEXIAnnFrameContentManager>;
