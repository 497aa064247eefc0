#pragma once

#include <string_view>

#include "runtime/QEXExport.h"

// Record and replay levels: while a journal is recorded, behaviours record the level they follow;
// while an older one is replayed, they read the level it recorded and keep its behaviour.
enum class QEXJournalMode { None, Recording, Replaying };

class QEX_HOST_API QEXJournal {
 public:
  static QEXJournalMode Mode();
  static void SetMode(QEXJournalMode iMode);
  // Records a level in the journal being recorded; nothing while none is.
  static void RecordLevel(std::string_view iName, int iLevel);
  // The level recorded under that name by the journal being replayed; 0 when it recorded none or
  // when none is being replayed.
  static int ReplayedLevel(std::string_view iName);
  // What the journal being recorded holds (0 when absent), and the levels of a journal to replay.
  static int RecordedLevel(std::string_view iName);
  static void LoadReplayedLevel(std::string_view iName, int iLevel);
  // Forgets every level, recorded and replayed (a new journal).
  static void Clear();
};
