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

  // 1: the TTRS it is built on. One TTRS is appended after the former ones; several replace them (the
  // former members stay as empty places that readers skip). Null removes them all; an empty list is
  // E_FAIL.
  virtual HRESULT SetTTRS(QEXITTRSList* iList) = 0;
  // 2: a new list of the TTRS it is built on, in their stored order; S_OK also with none.
  virtual HRESULT GetTTRS(QEXITTRSList** oList) = 0;
  // 3: the TTRS it stands for: the first of the list, the others ignored; null removes it.
  virtual HRESULT SetRepresentedTTRS(QEXITTRSList* iList) = 0;
  // 4: a new list holding the TTRS it stands for, or empty; S_OK also with none.
  virtual HRESULT GetRepresentedTTRS(QEXITTRSList** oList) = 0;
  // 5: shows it with the colours, line types and symbols of the user's settings; E_FAIL when the
  // settings switch them off. The result is that of the first property written.
  virtual HRESULT ApplyGraphicProperties() = 0;
  // 6: its semantic status as its last build stored it; E_FAIL when none was stored.
  virtual HRESULT GetStatus(int* oStatus) = 0;
  // 7: its GeomType; callers preset 100 (undefined), which stays when the answer is E_FAIL.
  virtual HRESULT GetGeomType(int* oGeomType) = 0;
  // 8: the annotation set it belongs to, with a reference for the caller; E_FAIL for none (always for
  // an older element).
  virtual HRESULT GetSet(QEXITPSSet** oSet) = 0;
  // 9: the thread of the part it follows; a drafting connector's subscription is renewed after it.
  virtual HRESULT SetPartThread(QEXBaseUnknown* iThread) = 0;
  // 10: the thread of the part it follows, with a reference for the caller: the stored one, else for
  // a thread (or a thread's component) that is an assembly-level proxy, its twin's. E_FAIL for none.
  virtual HRESULT GetPartThread(QEXBaseUnknown** oThread) = 0;
};
QEX_IID(QEXIKEBGeometry);
using QEXIKEBGeometry_var = QEX_var<QEXIKEBGeometry>;
