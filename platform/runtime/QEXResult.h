/*
 * The sign of a 32-bit code separates success from failure, and QEX_TRY evaluates its expression
 * once and returns early only on a negative code.
 */
#pragma once

#include <cstdint>

// Status codes of every interface operation.
using HRESULT = std::int32_t;
using ULONG = std::uint32_t;

inline constexpr HRESULT S_OK = 0;
// Positive, so it counts as success: QEX_TRY carries on past it and the distinction from S_OK is
// lost.
inline constexpr HRESULT S_FALSE = 1;  // nothing to do
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
// The set top bit makes the cast value negative: 0x80004005 becomes -2147467259, which FAILED
// catches.
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
inline constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFFu);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);

constexpr bool SUCCEEDED(HRESULT iResult) {
  return iResult >= 0;
}
constexpr bool FAILED(HRESULT iResult) {
  return iResult < 0;
}

// Returns the failure of an expression from the enclosing operation.
#define QEX_TRY(expression)                                                             \
  do {                                                                                  \
    if (const HRESULT qexResult_ = (expression); FAILED(qexResult_)) return qexResult_; \
  } while (false)
