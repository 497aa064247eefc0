/*
 * Keeps the addresses of live objects while tracing is on, so that those left over can be counted.
 */
#include "runtime/QEXLeakTracer.h"

#include <unordered_set>

namespace {
struct TracerState {
  bool Tracing = false;
  std::unordered_set<const void*> Live;
};
TracerState& State() {
  static TracerState state;
  return state;
}
}  // namespace

void QEXLeakTracer::SetTracing(bool iOn) {
  State().Tracing = iOn;
  // Turning tracing off forgets everything: objects still alive then are not counted when it is
  // turned on again.
  if (!iOn) State().Live.clear();
}
bool QEXLeakTracer::IsTracing() {
  return State().Tracing;
}
void QEXLeakTracer::Push(const void* iObject) {
  if (State().Tracing) State().Live.insert(iObject);
}
void QEXLeakTracer::Pop(const void* iObject) {
  if (State().Tracing) State().Live.erase(iObject);
}
std::size_t QEXLeakTracer::LiveCount() {
  return State().Live.size();
}
