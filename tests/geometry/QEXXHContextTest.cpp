/*
 * Checks that a frame turns platform errors into return codes, logs and counts them, and lets
 * other exceptions through. Nested frames keep their counts apart.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "QEXTestFixture.h"
#include "geometry/QEXXHContext.h"
#include "runtime/QEXLog.h"

namespace {
using geometry = QEXTestFixture;

// Only Info records count, so a handled error logged at another level would not be found.
bool Logged(const std::string& iText) {
  for (const QEXLogRecord& record : QEXLog::Records())
    if (record.Level == QEXLogLevel::Info && record.Text.find(iText) != std::string::npos) return true;
  return false;
}

TEST_F(geometry, AGuardedFrameEndsPlatformErrorsAndLetsOthersPass) {
  QEXXHContext outer("outer frame");
  EXPECT_EQ(outer.Run([] { return S_FALSE; }), S_FALSE) << "a body's own answer";
  EXPECT_EQ(outer.GetLastCode(), S_OK);

  EXPECT_EQ(outer.Run([] { throw QEXError("no prism", E_INVALIDARG); }), E_FAIL);
  // The caller sees the general E_FAIL, while the code the error was thrown with stays readable
  // through GetLastCode.
  EXPECT_EQ(outer.GetFlushedCount(), 1);
  EXPECT_EQ(outer.GetLastCode(), E_INVALIDARG);
  EXPECT_TRUE(Logged("outer frame: handled: no prism"));

  // An error caught in an inner frame is that frame's alone.
  const HRESULT inner = outer.Run([] {
    // The error is caught and flushed by hand here, so the outer frame sees a normal return and
    // its count stays at 1.
    QEXXHContext frame("inner frame");
    try {
      throw QEXError("no spline");
    } catch (const QEXError& error) {
      frame.Flush(error);
    }
    EXPECT_EQ(frame.GetFlushedCount(), 1);
    return S_OK;
  });
  EXPECT_EQ(inner, S_OK);
  EXPECT_EQ(outer.GetFlushedCount(), 1);
  EXPECT_TRUE(Logged("inner frame: handled: no spline"));

  EXPECT_THROW(outer.Run([] { throw std::runtime_error("not a platform error"); }), std::runtime_error);
  EXPECT_EQ(outer.GetFlushedCount(), 1);
}
}  // namespace
