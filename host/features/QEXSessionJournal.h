#pragma once

#include <vector>

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"

// What the modeler's session recorded, for whoever drives the host (tests, applications). The host
// undoes nothing itself: an application says when an undo runs.
enum class QEXSessionStepKind {
  // A container made outside an undo, as part of the current step.
  ContainerMade,
  // The initialisation of a container while an undo runs, opened and closed.
  InitStarted,
  InitEnded,
};

struct QEXSessionStep {
  QEXSessionStepKind Kind;
  // Borrowed: the container as it was given (null for a closing).
  QEXBaseUnknown* Container;
};

QEX_HOST_API const std::vector<QEXSessionStep>& QEXSessionSteps();
QEX_HOST_API void QEXClearSessionSteps();
// Marks the time an undo runs (QEXSessionUndoRunning).
QEX_HOST_API void QEXSetSessionUndoRunning(bool iRunning);
// Makes the warm start active again (QEXOmbWarmStartServices), as a new session would.
QEX_HOST_API void QEXReactivateWarmStart();
