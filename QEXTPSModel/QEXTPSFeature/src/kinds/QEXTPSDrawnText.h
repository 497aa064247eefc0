#pragma once

#include "runtime/QEXBaseUnknown.h"

// The text an annotation shows, kept by the drafting text that draws it.
namespace drawn_text {
// Replaces it; E_FAIL for null or while the annotation is drawn by no text, else the text's status.
HRESULT Write(QEXBaseUnknown& iAnnotation, const wchar_t* iText);
// A new wide string for the caller; E_FAIL for a null output or when there is no text to read.
HRESULT Read(QEXBaseUnknown& iAnnotation, wchar_t** oText);
}  // namespace drawn_text
