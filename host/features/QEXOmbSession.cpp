/*
 * Keeps one process-wide journal: the recorder's calls append steps to it, and whoever drives the
 * host reads and clears them. Beside it stand a flag for a running undo, which the driver sets,
 * and one for the warm start, active from the outset. Initialisations do not nest: a start is
 * refused while one is open, an end while none is, and a refused call adds no step.
 */
#include "features/QEXOmbSession.h"
#include "QEXSessionJournal.h"

namespace {
struct SessionState {
  std::vector<QEXSessionStep> Steps;
  bool UndoRunning = false;
  bool InitOpen = false;
};
SessionState& Session() {
  static SessionState session;
  return session;
}
}  // namespace

const std::vector<QEXSessionStep>& QEXSessionSteps() {
  return Session().Steps;
}

void QEXClearSessionSteps() {
  Session().Steps.clear();
  // An initialisation left open goes with its steps, or the next start would be refused. The undo
  // flag stays as it was.
  Session().InitOpen = false;
}

void QEXSetSessionUndoRunning(bool iRunning) {
  Session().UndoRunning = iRunning;
}

int QEXSessionUndoRunning() {
  return Session().UndoRunning ? 1 : 0;
}

HRESULT QEXOmbSessionRecorder::StartModelerInitStep(QEXBaseUnknown* iContainer) {
  if (!iContainer) return E_INVALIDARG;
  if (Session().InitOpen) return E_FAIL;
  Session().InitOpen = true;
  Session().Steps.push_back({QEXSessionStepKind::InitStarted, iContainer});
  return S_OK;
}

HRESULT QEXOmbSessionRecorder::EndModelerInitStep() {
  if (!Session().InitOpen) return E_FAIL;
  Session().InitOpen = false;
  Session().Steps.push_back({QEXSessionStepKind::InitEnded, nullptr});
  return S_OK;
}

HRESULT QEXOmbPerformAfterContainerCreation(QEXBaseUnknown* iContainer) {
  if (!iContainer) return E_INVALIDARG;
  Session().Steps.push_back({QEXSessionStepKind::ContainerMade, iContainer});
  return S_OK;
}

namespace {
bool& WarmStartActive() {
  static bool active = true;
  return active;
}
}  // namespace

HRESULT QEXOmbWarmStartServices::Deactivate(const QEXUnicodeString&) {
  WarmStartActive() = false;
  return S_OK;
}

bool QEXOmbWarmStartServices::IsActive() {
  return WarmStartActive();
}

void QEXReactivateWarmStart() {
  WarmStartActive() = true;
}
