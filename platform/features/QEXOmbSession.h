#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXResult.h"
#include "runtime/QEXUnicodeString.h"

// The modeler's session: the steps it records so that a step of the user can be undone and redone.

// Non-zero while the session undoes or redoes a step: what a step made is being made again, and is
// recorded as initialisation, not as a new step.
QEX_HOST_API int QEXSessionUndoRunning();

// What the session records of the initialisation of a container while an undo runs.
class QEX_HOST_API QEXOmbSessionRecorder {
 public:
  // Opens the initialisation of the container. E_INVALIDARG for null; E_FAIL while another is open.
  static HRESULT StartModelerInitStep(QEXBaseUnknown* iContainer);
  // Closes the initialisation opened last. E_FAIL when none is open.
  static HRESULT EndModelerInitStep();
};

// Records a container just made outside an undo as made by the current step, so that undoing the step
// takes it away. E_INVALIDARG for null.
QEX_HOST_API HRESULT QEXOmbPerformAfterContainerCreation(QEXBaseUnknown* iContainer);

// The warm start of the session: what it recorded so far can be replayed after a crash, until an
// operation that cannot be replayed deactivates it.
class QEX_HOST_API QEXOmbWarmStartServices {
 public:
  // Deactivates the warm start for the rest of the session, for the reason given (may be empty).
  static HRESULT Deactivate(const QEXUnicodeString& iReason);
  static bool IsActive();
};
