#pragma once

#include "documents/QEXReservedSlot.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

// The standard that annotations follow, as the annotation framework's base library gives it (its
// component QEXKEBBaseComponentNumber::StandardQuery), and the test that routes shape features to body
// requests. Callers reach the test by position.
class QEXKEBBaseComponent0 : public QEXBaseUnknown {
  QEX_INTERFACE(QEXKEBBaseComponent0, "6B1E0D47-93A2-4C58-8F1D-2E7A9C3B5D0C");

  // As QEXKEBComponent0::GetStandardInfo.
  virtual HRESULT GetStandardInfo(QEXBaseUnknown* iObject, bool* oNewerModifiers, bool* oISO,
                                  int* oLevel) = 0;
  // Appends to ioList the strings of the set's current drafting standard, three by three: for each of
  // its symbols, the standard's name ("ISO"), the symbol's tag ("<FLATNESS>") and its characters
  // ("⏥"); nothing while the document has no current standard. iSet is the set or its QEXIKEBSet.
  // E_INVALIDARG for a null argument; E_FAIL, with nothing appended, for an object of no set.
  virtual HRESULT GetStringTriples(QEXBaseUnknown* iSet, QEXListValQEXUnicodeString* ioList) = 0;
  QEX_RESERVED_SLOT(3)
  QEX_RESERVED_SLOT(4)
  QEX_RESERVED_SLOT(5)
  QEX_RESERVED_SLOT(6)
  QEX_RESERVED_SLOT(7)
  QEX_RESERVED_SLOT(8)
  QEX_RESERVED_SLOT(9)
  QEX_RESERVED_SLOT(10)
  QEX_RESERVED_SLOT(11)
  QEX_RESERVED_SLOT(12)
  QEX_RESERVED_SLOT(13)
  QEX_RESERVED_SLOT(14)
  QEX_RESERVED_SLOT(15)
  QEX_RESERVED_SLOT(16)
  // Whether the object is taken through a body request as a TTRS geometry: *ioAnswer 1, preset to 0 by
  // the caller, for an object that answers QEXITTRSGeometry and whose body can be computed now.
  // E_INVALIDARG for a null argument.
  virtual HRESULT GetTTRSGeometryTest(QEXBaseUnknown* iObject, int* ioAnswer) = 0;
};
QEX_IID(QEXKEBBaseComponent0);
using QEXKEBBaseComponent0_var = QEX_var<QEXKEBBaseComponent0>;
