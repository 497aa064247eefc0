#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXITPSSet;
class QEXITTRSList;

// A constructed geometry of an annotation set, or an older geometry element that forwards to one: the
// TTRS it is built on and the one it stands for, its state, its kind and the part thread it follows.
// Every operation answers an HRESULT; E_FAIL for a null argument.
class QEXIKEBGeometry : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBGeometry, "1B7D3F94-6A20-4C58-8E13-9D4F2A6C0B74");

  // The TTRS it is built on. One TTRS is appended; several replace the former ones (positions beyond
  // stay, empty). Null removes them all.
  virtual HRESULT SetTTRS(QEXITTRSList* iList) = 0;
  // A new list of the TTRS it is built on, in their stored order; S_OK also with none.
  virtual HRESULT GetTTRS(QEXITTRSList** oList) = 0;
  // The TTRS it stands for: the first of the list; null removes it.
  virtual HRESULT SetRepresentedTTRS(QEXITTRSList* iList) = 0;
  // A new list holding the TTRS it stands for, or empty; S_OK also with none.
  virtual HRESULT GetRepresentedTTRS(QEXITTRSList** oList) = 0;
  // Shows it with the colours, line types and symbols of the settings.
  virtual HRESULT ApplyGraphicProperties() = 0;
  // Its build status; E_FAIL when none was stored.
  virtual HRESULT GetStatus(int* oStatus) = 0;
  // Its kind of geometry (callers preset 100, undefined).
  virtual HRESULT GetGeomType(int* oGeomType) = 0;
  // The annotation set it belongs to, with a reference for the caller; E_FAIL for none.
  virtual HRESULT GetSet(QEXITPSSet** oSet) = 0;
  // The thread of the part it follows.
  virtual HRESULT SetPartThread(QEXBaseUnknown* iThread) = 0;
  // The thread of the part it follows, with a reference for the caller; E_FAIL for none.
  virtual HRESULT GetPartThread(QEXBaseUnknown** oThread) = 0;
};
QEX_IID(QEXIKEBGeometry);
using QEXIKEBGeometry_var = QEX_var<QEXIKEBGeometry>;
