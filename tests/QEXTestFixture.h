#pragma once

#include <gtest/gtest.h>

#include "knowledge/QEXHostKnowledge.h"
#include "runtime/QEXLeakTracer.h"
#include "runtime/QEXLog.h"
#include "settings/QEXHostSettings.h"
#include "tolerancing/QEXHostComponents.h"
#include "visu/QEXVisuJournal.h"

// The fixture of every test: the leak tracer runs and the visualisation's journal is kept during each
// test, and each test must leave no object alive behind it. Each test starts with empty setting repositories,
// and the knowledge services and numbered components as the host offers them at load.
class QEXTestFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    QEXLog::Clear();
    QEXHostSettings::Reset();
    QEXHostKnowledge::Reset();
    QEXHostComponents::Reset();
    QEXLeakTracer::SetTracing(true);
    QEXKeepVisuJournal(true);
  }
  void TearDown() override {
    EXPECT_EQ(QEXLeakTracer::LiveCount(), 0u) << "objects outlived their last reference";
    QEXLeakTracer::SetTracing(false);
    QEXKeepVisuJournal(false);
  }
};
