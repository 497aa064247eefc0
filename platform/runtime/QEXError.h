#pragma once

#include <exception>
#include <string>
#include <utility>

#include "runtime/QEXExport.h"
#include "runtime/QEXResult.h"

// How grave an error handed to the session is.
enum class QEXErrorLevel : int {
  Warning = 1,
  Error = 2,
  Fatal = 3,
};

// The runtime's error: raised by platform operations (geometry, update), caught in guarded frames
// and turned into a failure code before it reaches an interface.
class QEX_HOST_API QEXError : public std::exception {
 public:
  explicit QEXError(std::string iMessage, HRESULT iCode = E_FAIL)
      : _message(std::move(iMessage)), _code(iCode) {}
  const char* what() const noexcept override { return _message.c_str(); }
  const std::string& Message() const { return _message; }
  HRESULT Code() const { return _code; }

  // Hands an error to the session without raising it: its text goes to the log at the level (a
  // QEXErrorLevel) with the source place, and its code is answered (E_FAIL for an error whose code is
  // no failure). An unknown level is logged as an error.
  static HRESULT GetReturn(int iLevel, const QEXError& iError, const char* iFile, int iLine);

 protected:
  void SetMessage(std::string iMessage) { _message = std::move(iMessage); }

 private:
  std::string _message;
  HRESULT _code;
};

// Logs a caught error as the failure of a guarded frame and answers its code.
QEX_HOST_API HRESULT QEXReportCaught(const char* iWhere, const std::exception& iError);

// Runs a body that may raise; a QEXError or any standard exception becomes a failure code. The body
// returns an HRESULT, or nothing (S_OK).
template <class Body>
HRESULT QEXGuarded(const char* iWhere, Body&& iBody) noexcept {
  try {
    if constexpr (std::is_void_v<decltype(iBody())>) {
      iBody();
      return S_OK;
    } else {
      return iBody();
    }
  } catch (const std::exception& error) {
    return QEXReportCaught(iWhere, error);
  } catch (...) {
    return QEXReportCaught(iWhere, QEXError("unknown exception"));
  }
}
