#include <gtest/gtest.h>

#include "QEXTestFixture.h"
#include "visu/QEXVisuJournal.h"

namespace {
using visu = QEXTestFixture;
}  // namespace

// A long session keeps a bounded record of what the viewer was asked: the newest events, in order.
TEST_F(visu, TheJournalKeepsTheLatestEvents) {
  QEXClearVisuJournal();
  const int recorded = static_cast<int>(kKeptVisuEvents) + 3;
  for (int event = 0; event < recorded; ++event) QEXRecordVisuEvent(nullptr, QEXVisuEventKind::Redraw, event);
  ASSERT_EQ(QEXVisuJournal().size(), kKeptVisuEvents);
  EXPECT_EQ(QEXVisuJournal().front().Argument, 3) << "the oldest let go";
  EXPECT_EQ(QEXVisuJournal().back().Argument, recorded - 1);
  QEXClearVisuJournal();
  EXPECT_TRUE(QEXVisuJournal().empty());
}
