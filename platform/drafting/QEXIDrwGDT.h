#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// The modifier that follows a tolerance value or a datum reference in a frame.
enum class QEXDrwGDTModifier {
  None = 0,
  MaximumMaterial = 1,
  LeastMaterial = 2,
  ProjectedZone = 3,
  FreeState = 4,
  RegardlessOfSize = 5,
  TangentPlane = 6
};

// A drafting tolerance frame by what its boxes mean (QEXIDftGDT gives the same frame box by box): a
// row's tolerance value is its box 0, its datum references (counted from 1) its boxes 1 onwards, each
// box carrying a modifier code (QEXDrwGDTModifier) beside its text. Texts are read and written as
// they stand; a modifier character typed into a text stays there. A row out of range gives
// E_INVALIDARG; every operation answers E_FAIL once the frame is removed.
class QEXIDrwGDT : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDrwGDT, "5E1D7A30-2C4B-4F8E-A6D3-7B9C0E1F2A03");
  virtual HRESULT GetToleranceValue(int iRow, QEXUnicodeString& oText, int& oModifier) = 0;
  // E_INVALIDARG for a modifier that is no QEXDrwGDTModifier.
  virtual HRESULT SetToleranceValue(int iRow, const QEXUnicodeString& iText, int iModifier) = 0;
  virtual HRESULT GetDatumReferenceCount(int iRow, int& oCount) = 0;
  // E_INVALIDARG for an index outside 1 to the count.
  virtual HRESULT GetDatumReference(int iRow, int iIndex, QEXUnicodeString& oText, int& oModifier) = 0;
  // Writes the reference at the index (1 to the count + 1, which adds a box); E_INVALIDARG otherwise,
  // or for a modifier that is no QEXDrwGDTModifier.
  virtual HRESULT SetDatumReference(int iRow, int iIndex, const QEXUnicodeString& iText, int iModifier) = 0;
};
QEX_IID(QEXIDrwGDT);
using QEXIDrwGDT_var = QEX_var<QEXIDrwGDT>;
