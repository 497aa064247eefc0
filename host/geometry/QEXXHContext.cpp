/*
 * Labels a guarded frame and, for each error flushed to it, counts it, keeps its code and logs its
 * message.
 */
#include "geometry/QEXXHContext.h"

#include <string>

#include "runtime/QEXLog.h"

QEXXHContext::QEXXHContext(const char* iWhere) : _where(iWhere ? iWhere : "guarded frame") {}

void QEXXHContext::Flush(const QEXError& iError) {
  ++_flushed;
  _lastCode = iError.Code();
  QEXLog::Write(QEXLogLevel::Info, std::string(_where) + ": handled: " + iError.Message());
}
