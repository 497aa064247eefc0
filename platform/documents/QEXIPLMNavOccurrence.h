#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// An occurrence of a product structure: an instance as it appears under its root product. In this host
// products hold instances of parts only, so an instance is its single occurrence.
class QEXIPLMNavOccurrence : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIPLMNavOccurrence, "5D2B8E31-6C4A-4E97-B1F0-2A3C4D5E6F08");

  // The occurrence this one is placed in, with a reference for the caller: S_FALSE and null for an
  // occurrence placed directly in the root product. E_INVALIDARG for a null output, E_FAIL for a
  // removed occurrence.
  virtual HRESULT GetFatherOccurrence(QEXIPLMNavOccurrence** oFather) = 0;
};
QEX_IID(QEXIPLMNavOccurrence);
using QEXIPLMNavOccurrence_var = QEX_var<QEXIPLMNavOccurrence>;
