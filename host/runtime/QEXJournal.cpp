#include "runtime/QEXJournal.h"

#include <map>
#include <string>

namespace {
struct JournalState {
  QEXJournalMode Mode = QEXJournalMode::None;
  std::map<std::string, int, std::less<>> Levels;
};
JournalState& State() {
  static JournalState state;
  return state;
}
}  // namespace

QEXJournalMode QEXJournal::Mode() {
  return State().Mode;
}
void QEXJournal::SetMode(QEXJournalMode iMode) {
  State().Mode = iMode;
}
void QEXJournal::RecordLevel(std::string_view iName, int iLevel) {
  State().Levels[std::string(iName)] = iLevel;
}
int QEXJournal::ReplayedLevel(std::string_view iName) {
  const auto& levels = State().Levels;
  const auto found = levels.find(iName);
  return found == levels.end() ? 0 : found->second;
}
void QEXJournal::Clear() {
  State().Levels.clear();
}
