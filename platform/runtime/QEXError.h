#pragma once

#include <exception>
#include <string>
#include <utility>

#include "runtime/QEXExport.h"
#include "runtime/QEXResult.h"

// The runtime's error: raised by platform operations (geometry, update), caught in guarded frames
// and turned into a failure code before it reaches an interface.
class QEX_HOST_API QEXError : public std::exception {
 public:
  explicit QEXError(std::string iMessage, HRESULT iCode = E_FAIL)
      : _message(std::move(iMessage)), _code(iCode) {}
  const char* what() const noexcept override { return _message.c_str(); }
  const std::string& Message() const { return _message; }
  HRESULT Code() const { return _code; }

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
