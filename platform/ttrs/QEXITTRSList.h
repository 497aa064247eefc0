#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXITTRS;

// A list of TTRS handed from one object to another. Positions run from 0; each item holds one
// reference, and searches see through ties.
class QEXITTRSList : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITTRSList, "313EFDB2-0747-4DEA-9527-AD0EB660522A");

  virtual int GetCount() = 0;
  // The TTRS at a position, with a reference for the caller: E_INVALIDARG for a null out-argument,
  // E_FAIL and null outside the list.
  virtual HRESULT GetItem(int iPosition, QEXITTRS** oTTRS) = 0;
  // Inserts at a position from 0 to the count (the count appends): E_INVALIDARG for a null TTRS or a
  // position outside that range.
  virtual HRESULT InsertItem(int iPosition, QEXITTRS* iTTRS) = 0;
  // Removes the first item that designates the TTRS: E_INVALIDARG for null, E_FAIL when none does.
  virtual HRESULT RemoveItem(QEXITTRS* iTTRS) = 0;
};
QEX_IID(QEXITTRSList);
using QEXITTRSList_var = QEX_var<QEXITTRSList>;

// A new list with a reference for the caller: empty, or holding the items of iCopied in its order.
QEX_HOST_API QEXITTRSList* QEXCreateQEXITTRSList(QEXITTRSList* iCopied = nullptr);
