#pragma once

#include "documents/QEXReservedSlot.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

class QEXITTRS;

// A restricted area as the annotation model edits it: its two TTRS (the surface, then the area),
// readable only while the area is valid and complete, and the operations of QEXITPSRestrictedArea.
class QEXIKEBRestrictedArea : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBRestrictedArea, "3B7E1C52-9D40-4A86-B2F5-6C0A8E1D4F75");

  // The TTRS of the surface, with a reference for the caller; cleared first. E_FAIL unless the area
  // is valid (status 1) and has exactly two TTRS.
  virtual HRESULT GetFirstTTRS(QEXITTRS** oTTRS) = 0;
  // The TTRS of the area, as GetFirstTTRS.
  virtual HRESULT GetSecondTTRS(QEXITTRS** oTTRS) = 0;
  // Replaces the surface's TTRS: E_INVALIDARG for null, S_FALSE when it is the one already there,
  // E_FAIL under GetFirstTTRS's conditions; else the result of writing the list.
  virtual HRESULT SetFirstTTRS(QEXBaseUnknown* iTTRS) = 0;
  QEX_RESERVED_SLOT(4)
  QEX_RESERVED_SLOT(5)
  // As QEXITPSRestrictedArea.
  virtual HRESULT SetPattern(const QEXBaseUnknown_var& iPattern) = 0;
  virtual HRESULT GetPattern(QEXBaseUnknown_var& oPattern) = 0;
  virtual double GetFixedValue() = 0;
  virtual HRESULT GetRestrictedAnnotations(QEXListValQEXBaseUnknown_var& ioAnnotations) = 0;
};
QEX_IID(QEXIKEBRestrictedArea);
using QEXIKEBRestrictedArea_var = QEX_var<QEXIKEBRestrictedArea>;
