/*
 * Keeps log records in memory and echoes them to stderr when asked. The system log functions and
 * QEXError::GetReturn all go through Write, which stores the record before it echoes. Records,
 * echo flag and development stage share one state, made on first use.
 */
#include "runtime/QEXLog.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/QEXError.h"

namespace {
struct LogState {
  std::vector<QEXLogRecord> Records;
  // Only the variable's presence counts, so a value of "0" turns the echo on too; the same holds
  // for the development stage below.
  bool Echo = std::getenv("QEX_LOG_ECHO") != nullptr;
  int DevelopmentStage = std::getenv("QEX_DEVELOPMENT_STAGE") != nullptr;
};
LogState& State() {
  static LogState state;
  return state;
}
// Indexed by the level's numeric value, so the order must follow the enumeration.
constexpr const char* kLevelNames[] = {"info", "warning", "error", "fatal"};
}  // namespace

void QEXLog::Write(QEXLogLevel iLevel, std::string_view iText) {
  LogState& state = State();
  state.Records.push_back({iLevel, std::string(iText)});
  if (state.Echo)
    std::fprintf(stderr, "[%s] %.*s\n", kLevelNames[static_cast<int>(iLevel)], static_cast<int>(iText.size()),
                 iText.data());
}

// Refers to the live list: later writes and Clear change what the caller sees.
const std::vector<QEXLogRecord>& QEXLog::Records() {
  return State().Records;
}
void QEXLog::Clear() {
  State().Records.clear();
}
void QEXLog::SetEcho(bool iOn) {
  State().Echo = iOn;
}

int QEXDevelopmentStage(int) {
  return State().DevelopmentStage;
}
void QEXSetDevelopmentStage(bool iOn) {
  State().DevelopmentStage = iOn;
}

void QEXSysLogError(const char* iText) {
  QEXLog::Write(QEXLogLevel::Error, iText ? iText : "");
}
void QEXSysLogAbend(const char* iText) {
  QEXLog::Write(QEXLogLevel::Fatal, iText ? iText : "");
}
void QEXSysLogInfo(const char* iText) {
  QEXLog::Write(QEXLogLevel::Info, iText ? iText : "");
}
void QEXSysLogWarning(const char* iText) {
  QEXLog::Write(QEXLogLevel::Warning, iText ? iText : "");
}

HRESULT QEXError::GetReturn(int iLevel, const QEXError& iError, const char* iFile, int iLine) {
  // Levels other than Warning and Fatal are logged as errors.
  QEXLogLevel level = QEXLogLevel::Error;
  if (iLevel == static_cast<int>(QEXErrorLevel::Warning)) level = QEXLogLevel::Warning;
  if (iLevel == static_cast<int>(QEXErrorLevel::Fatal)) level = QEXLogLevel::Fatal;
  // Gives "a.cpp:12: message", or ":12: message" when the file is null.
  std::string text = iFile ? iFile : "";
  text.append(":");
  text.append(std::to_string(iLine));
  text.append(": ");
  text.append(iError.Message());
  QEXLog::Write(level, text);
  // An error carrying a success code still returns E_FAIL, so that the caller sees a failure.
  return FAILED(iError.Code()) ? iError.Code() : E_FAIL;
}
