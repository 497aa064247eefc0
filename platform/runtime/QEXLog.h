#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/QEXExport.h"

// The runtime's log. A text is data: it is stored and printed as it stands, never used as a format.
enum class QEXLogLevel { Info, Warning, Error, Fatal };

struct QEXLogRecord {
  QEXLogLevel Level;
  std::string Text;
};

// Non-zero while the run is a development stage (QEX_DEVELOPMENT_STAGE set, or set by the host).
QEX_HOST_API int QEXDevelopmentStage(int iReserved);
QEX_HOST_API void QEXSetDevelopmentStage(bool iOn);

// An error-level record.
QEX_HOST_API void QEXSysLogError(const char* iText);
// A fatal-level record (an abend): it is recorded, and the run goes on.
QEX_HOST_API void QEXSysLogAbend(const char* iText);
QEX_HOST_API void QEXSysLogInfo(const char* iText);
QEX_HOST_API void QEXSysLogWarning(const char* iText);

class QEX_HOST_API QEXLog {
 public:
  static void Write(QEXLogLevel iLevel, std::string_view iText);
  // Every record since the start of the run or the last Clear.
  static const std::vector<QEXLogRecord>& Records();
  static void Clear();
  // Records also go to standard error when set (QEX_LOG_ECHO).
  static void SetEcho(bool iOn);
};
