/*
 * Holds the journal's mode and two tables of levels by name, one recorded and one to replay,
 * shared by the whole process. Recording stores a level only in Recording mode, and replay answers
 * from its table only in Replaying mode; loading levels to replay and reading recorded ones back
 * work in every mode. An unknown name reads as 0, just like a level stored as 0.
 */
#include "runtime/QEXJournal.h"

#include <map>
#include <string>

namespace {
using Levels = std::map<std::string, int, std::less<>>;
struct JournalState {
  QEXJournalMode Mode = QEXJournalMode::None;
  Levels Recorded;
  Levels Replayed;
};
JournalState& State() {
  static JournalState state;
  return state;
}
int LevelIn(const Levels& iLevels, std::string_view iName) {
  const auto found = iLevels.find(iName);
  return found == iLevels.end() ? 0 : found->second;
}
}  // namespace

QEXJournalMode QEXJournal::Mode() {
  return State().Mode;
}
void QEXJournal::SetMode(QEXJournalMode iMode) {
  State().Mode = iMode;
}
void QEXJournal::RecordLevel(std::string_view iName, int iLevel) {
  if (State().Mode == QEXJournalMode::Recording) State().Recorded[std::string(iName)] = iLevel;
}
int QEXJournal::ReplayedLevel(std::string_view iName) {
  return State().Mode == QEXJournalMode::Replaying ? LevelIn(State().Replayed, iName) : 0;
}
int QEXJournal::RecordedLevel(std::string_view iName) {
  return LevelIn(State().Recorded, iName);
}
void QEXJournal::LoadReplayedLevel(std::string_view iName, int iLevel) {
  State().Replayed[std::string(iName)] = iLevel;
}
// Empties both tables but leaves the mode as it was.
void QEXJournal::Clear() {
  State().Recorded.clear();
  State().Replayed.clear();
}
