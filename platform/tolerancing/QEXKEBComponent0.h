#pragma once

#include "documents/QEXReservedSlot.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The standard that annotations follow, and advice to the TTRS factory (the annotation framework's
// component QEXKEBComponentNumber::StandardQuery). Callers reach the advice by position. The standard
// is that of the annotation set: its standard version, and the family of the current drafting standard
// of its document ("ISO" and "JIS" are of the ISO family, "ASME" and "ANSI" not; nor is a document
// without a current standard).
class QEXKEBComponent0 : public QEXBaseUnknown {
  QEX_INTERFACE(QEXKEBComponent0, "6B1E0D47-93A2-4C58-8F1D-2E7A9C3B5D0B");

  // The standard of an annotation set, of an object below one (by its fathers) or of an annotation
  // that a set lists: *oNewerModifiers whether the modifiers of
  // the current standards may be offered (a set's standard version 4 or more), *oISO whether the
  // standard is of the ISO family (else ASME), *oLevel the set's standard version ("StandardVersion";
  // 5 is a set compliant with ISO 1101 and 14405). E_INVALIDARG for a null argument; E_FAIL, with
  // false, false and 0, for an object of no set.
  virtual HRESULT GetStandardInfo(QEXBaseUnknown* iObject, bool* oNewerModifiers, bool* oISO,
                                  int* oLevel) = 0;
  QEX_RESERVED_SLOT(2)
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
  // Whether the TTRS factory splits a leaf of several elements only when its creation asks for it
  // (creation flag 4): *ioSplitOnRequest, preset to false by the caller, set for a leaf that stands
  // whole for a TTRS geometry (QEXITTRSGeometry). E_INVALIDARG for a null argument.
  virtual HRESULT GetSplitAdvice(QEXBaseUnknown* iLeaf, bool* ioSplitOnRequest) = 0;
  QEX_RESERVED_SLOT(18)
  QEX_RESERVED_SLOT(19)
  QEX_RESERVED_SLOT(20)
  QEX_RESERVED_SLOT(21)
  QEX_RESERVED_SLOT(22)
  QEX_RESERVED_SLOT(23)
  QEX_RESERVED_SLOT(24)
  QEX_RESERVED_SLOT(25)
  QEX_RESERVED_SLOT(26)
  QEX_RESERVED_SLOT(27)
  QEX_RESERVED_SLOT(28)
  QEX_RESERVED_SLOT(29)
  QEX_RESERVED_SLOT(30)
  QEX_RESERVED_SLOT(31)
  QEX_RESERVED_SLOT(32)
  QEX_RESERVED_SLOT(33)
  // Whether a leaf that answers QEXITTRSGeometry is taken as a TTRS geometry: *ioAccepted, preset to
  // false by the caller, set when its body can be computed now. E_INVALIDARG for a null argument.
  virtual HRESULT GetTTRSGeometryAdvice(QEXBaseUnknown* iLeaf, bool* ioAccepted) = 0;
};
QEX_IID(QEXKEBComponent0);
using QEXKEBComponent0_var = QEX_var<QEXKEBComponent0>;
