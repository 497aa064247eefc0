/*
 * Tells whether two interface pointers belong to one object, and turns failures into log records,
 * exceptions and HRESULT codes.
 */
#include "runtime/QEXBaseUnknown.h"

#include "runtime/QEXError.h"
#include "runtime/QEXLog.h"
#include "runtime/QEX_var.h"

// Different addresses may be two interfaces of one object, so both are asked for their base
// interface and those answers are compared.
bool QEXComCmp(IUnknown* iFirst, IUnknown* iSecond) {
  if (iFirst == iSecond) return true;
  if (!iFirst || !iSecond) return false;
  void* first = nullptr;
  void* second = nullptr;
  iFirst->QueryInterface(QEXBaseUnknown::kIID, &first);
  iSecond->QueryInterface(QEXBaseUnknown::kIID, &second);
  // Without the null test, two queries that both came back empty would count as one object.
  const bool same = first && first == second;
  if (first) static_cast<QEXBaseUnknown*>(first)->Release();
  if (second) static_cast<QEXBaseUnknown*>(second)->Release();
  return same;
}

void QEXNullHandleDereferenced() {
  QEXSysLogError("an empty handle was dereferenced");
  throw QEXError("an empty handle was dereferenced", E_UNEXPECTED);
}

HRESULT QEXReportCaught(const char* iWhere, const std::exception& iError) {
  QEXLog::Write(QEXLogLevel::Error, std::string(iWhere ? iWhere : "") + ": " + iError.what());
  if (const auto* error = dynamic_cast<const QEXError*>(&iError))
    return FAILED(error->Code()) ? error->Code() : E_FAIL;
  return E_FAIL;
}
