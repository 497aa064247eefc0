#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The mapping table of a drafting container: which drafting standard the container's drawn data were
// last mapped to (QEXIDrwAccessContainer::GetInterface hands it out). It is built for the standard
// current when it is reset, and becomes stale when another standard is made current.
class QEXIDrwMappingTable : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDrwMappingTable, "C6E02B91-47D3-4A8F-8B15-3D9F60A2E7C4");

  // S_OK when the table was built for the standard current now; E_FAIL when it never was, or for
  // another standard, or when none is current.
  virtual HRESULT IsValid() = 0;
  // Mode 1 builds the table again for the current standard. E_INVALIDARG for another mode; E_FAIL,
  // and the table unchanged, when no standard is current.
  virtual HRESULT Reset(int iMode) = 0;
};
QEX_IID(QEXIDrwMappingTable);
using QEXIDrwMappingTable_var = QEX_var<QEXIDrwMappingTable>;
