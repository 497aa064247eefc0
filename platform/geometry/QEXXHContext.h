#pragma once

#include <type_traits>

#include "runtime/QEXError.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXResult.h"

// A guarded frame of the platform: the scope of a computation whose platform operations, geometric
// operators above all, may raise a QEXError. The code that opens the frame catches a QEXError raised
// inside it and ends the error with Flush; any other exception is not the frame's and passes on.
//
//   QEXXHContext frame("plane body");
//   try {
//     ...
//   } catch (const QEXError& error) {
//     frame.Flush(error);
//   }
//
// Run does the same for a body given as a function. Frames nest: each ends the errors caught in it.
class QEX_HOST_API QEXXHContext {
 public:
  // iWhere names the computation in the log; it must outlive the frame (a literal).
  explicit QEXXHContext(const char* iWhere = "guarded frame");
  QEXXHContext(const QEXXHContext&) = delete;
  QEXXHContext& operator=(const QEXXHContext&) = delete;
  ~QEXXHContext() = default;

  // Ends a caught error: it is logged as handled in this frame (an information record naming the frame
  // and the error), and counted.
  void Flush(const QEXError& iError);
  // How many errors the frame has ended, and the code of the last one (S_OK while there is none).
  int GetFlushedCount() const { return _flushed; }
  HRESULT GetLastCode() const { return _lastCode; }

  // Runs the body, which returns an HRESULT or nothing (S_OK), in the frame: a QEXError it raises is
  // flushed and the answer is E_FAIL. Any other exception passes on.
  template <class Body>
  HRESULT Run(Body&& iBody) {
    try {
      if constexpr (std::is_void_v<decltype(iBody())>) {
        iBody();
        return S_OK;
      } else {
        return iBody();
      }
    } catch (const QEXError& error) {
      Flush(error);
      return E_FAIL;
    }
  }

 private:
  const char* _where;
  int _flushed = 0;
  HRESULT _lastCode = S_OK;
};
