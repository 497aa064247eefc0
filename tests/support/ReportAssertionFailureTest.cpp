/*
 * Checks how a failed assertion becomes a log line. The raw reporter is fetched from the library
 * by symbol name and called with kind, file, line and detail; the check functions are called
 * directly, and the newest log record shows the text they led to. A development-stage switch adds
 * printing to standard output and raises the level from Error to Fatal.
 */
#include <gtest/gtest.h>

#include <string>

#include "QEXTestFixture.h"
#include "runtime/QEXLibrary.h"
#include "runtime/QEXLog.h"
#include "runtime/QEX_var.h"
#include "support/ReportAssertionFailure.h"

namespace {
using Reporter = void (*)(const char*, const char*, int, const char*);

using support = QEXTestFixture;

// The library's reporter, found among the symbols it exports.
Reporter report() {
  // Initialised on the first call, so the library is loaded once and later calls reuse the
  // pointer. The cast is unchecked: Reporter has to match the exported function's signature
  // exactly.
  static const Reporter reporter = [] {
    std::string error;
    EXPECT_EQ(QEXLoadLibrary("QEXTPSModel", &error), S_OK) << error;
    return reinterpret_cast<Reporter>(QEXLibrarySymbol("QEXTPSModel", "ReportAssertionFailure"));
  }();
  return reporter;
}

// Needs at least one record, since back() on an empty list is undefined.
const QEXLogRecord& Last() {
  return QEXLog::Records().back();
}

// Lowers the switch in its destructor, so a test that leaves early does not pass it on to the
// next.
struct DevelopmentStage {
  DevelopmentStage() { QEXSetDevelopmentStage(true); }
  ~DevelopmentStage() { QEXSetDevelopmentStage(false); }
};

TEST_F(support, ReportedLineFollowsTheFixedFormat) {
  struct Case {
    const char* Kind;
    const char* File;
    int Line;
    const char* Detail;
    const char* Expected;
  };
  // The line number fills at least four places: 7 gives three blanks and the digit, -3 gives two
  // blanks, while 12345 is printed whole. Null texts print as empty, and the blank after POINTER
  // comes from the kind itself.
  const Case cases[] = {
      {"ON POINTER ", "f", 7, "NULL handler",
       ">> ASSERTION FAILED ON POINTER : NULL handler [File: f:   7].<<\n"},
      {"BOOL IS FALSE", "m/src/s", 12345, "",
       ">> ASSERTION FAILED BOOL IS FALSE:  [File: m/src/s:12345].<<\n"},
      {nullptr, nullptr, 0, nullptr, ">> ASSERTION FAILED :  [File: :   0].<<\n"},
      {"", "f", -3, "TPS Abend", ">> ASSERTION FAILED : TPS Abend [File: f:  -3].<<\n"},
  };
  for (const Case& c : cases) {
    report()(c.Kind, c.File, c.Line, c.Detail);
    ASSERT_FALSE(QEXLog::Records().empty());
    EXPECT_EQ(Last().Text, c.Expected);
    EXPECT_EQ(Last().Level, QEXLogLevel::Error);
  }
}

TEST_F(support, LongTextsAreCutAtTheirWidths) {
  // Each text is longer than its limit: 40 is cut to 32, 50 to 40 and 200 to 128.
  const std::string kind(40, 'k'), detail(50, 'd'), file(200, 'p');
  report()(kind.c_str(), file.c_str(), 1, detail.c_str());
  const std::string expected = ">> ASSERTION FAILED " + std::string(32, 'k') + ": " + std::string(40, 'd') +
                               " [File: " + std::string(128, 'p') + ":   1].<<\n";
  EXPECT_EQ(Last().Text, expected);
}

TEST_F(support, ChecksReportTheirFormAndHandBackWhetherTheyHeld) {
  QEX_var<QEXBaseUnknown> empty;
  int value = 0;
  EXPECT_FALSE(check::Handle(empty, {"f", 7}));
  EXPECT_EQ(Last().Text, ">> ASSERTION FAILED ON POINTER : NULL handler [File: f:   7].<<\n");
  EXPECT_FALSE(check::Handle(empty, {"QEXTPSModel/QEXTPSFeature/src/sets/QEXTPSSetImpl.cpp", 7}));
  EXPECT_EQ(Last().Text,
            ">> ASSERTION FAILED ON POINTER : NULL handler [File: "
            "QEXTPSModel/QEXTPSFeature/src/QEXTPSSetImpl:   7].<<\n")
      << "topic folders below src are left out";
  EXPECT_FALSE(check::Pointer(nullptr, {"QEXTPSModel/support/QEXAttributes.h", 12}));
  EXPECT_EQ(Last().Text,
            ">> ASSERTION FAILED ON POINTER :  [File: QEXTPSModel/support/QEXAttributes:  12].<<\n");
  EXPECT_FALSE(check::Condition(false, {"f.cpp", 3}));
  EXPECT_EQ(Last().Text, ">> ASSERTION FAILED BOOL IS FALSE:  [File: f:   3].<<\n");
  // What stands before QEXTPSModel is dropped along with the extension, so the text does not
  // depend on where the sources lie.
  check::Failure("TPS Abend", {"/abs/QEXTPSModel/QEXTPSTTRS/src/QEXTTRSProperties.cpp", 40});
  EXPECT_EQ(Last().Text,
            ">> ASSERTION FAILED : TPS Abend [File: QEXTPSModel/QEXTPSTTRS/src/QEXTTRSProperties:  40].<<\n");

  const auto records = QEXLog::Records().size();
  EXPECT_TRUE(check::Pointer(&value, QEX_HERE));
  EXPECT_TRUE(check::Condition(true, QEX_HERE));
  EXPECT_EQ(QEXLog::Records().size(), records) << "a check that holds reports nothing";
}

TEST_F(support, DevelopmentStagePrintsAndRecordsAnAbend) {
  testing::internal::CaptureStdout();
  report()("BOOL IS FALSE", "f", 7, "");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "outside a development stage nothing is printed";

  DevelopmentStage stage;
  testing::internal::CaptureStdout();
  report()("BOOL IS FALSE", "f", 7, "");
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            ">> ASSERTION FAILED BOOL IS FALSE:  [File: f:   7].<<\n");
  EXPECT_EQ(Last().Level, QEXLogLevel::Fatal);
}
}  // namespace
