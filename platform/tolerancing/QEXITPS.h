#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

class QEXITTRSList;
class QEXITPSSet;

// The common interface of every annotation: the TTRS it applies to, the set that owns it, its hidden
// text and its URL links. An operation of an annotation whose feature is gone answers E_FAIL.
class QEXITPS : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPS, "7D2C5E90-3A41-4B68-9E07-1F5B8C2A6D71");

  // Rewrites the TTRS position by position: the list's item i goes to position i + 1, an item that is
  // no feature leaves its position empty, and positions past the list are emptied, not removed.
  // E_FAIL for a null list or an annotation without TTRS.
  virtual HRESULT SetTTRS(QEXITTRSList* iList) = 0;
  // A new list of the annotation's TTRS in order, empty positions skipped; the caller releases it.
  // E_FAIL and null for an annotation without TTRS.
  virtual HRESULT GetTTRS(QEXITTRSList** oList) = 0;
  // The set that owns the annotation (its father, or else a set that lists it), with a reference for
  // the caller; null when there is none.
  virtual HRESULT GetSet(QEXITPSSet** oSet) = 0;
  // Free text not displayed. E_FAIL, with nothing written or read, on a kind that has none.
  virtual HRESULT SetHiddenText(const QEXUnicodeString& iText) = 0;
  virtual HRESULT GetHiddenText(QEXUnicodeString& oText) = 0;
  // The annotation's URL links, counted from 1; GetURL answers a new string that the caller frees.
  virtual HRESULT GetURLCount(int* oCount) = 0;
  virtual HRESULT GetURL(int iIndex, wchar_t** oURL) = 0;
  virtual HRESULT AddURL(const wchar_t* iURL) = 0;
};
QEX_IID(QEXITPS);
using QEXITPS_var = QEX_var<QEXITPS>;
