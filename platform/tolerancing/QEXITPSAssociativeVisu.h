#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXIDrwMarkupable;

// The associativity of an annotation's drafting representation: positioning scopes, in which the
// positioning context of the annotation's geometry knows its drafting view, its Z and its leader mode;
// the update of the associative links of the drafting annotation and of all its leaders; the drafting
// element it is attached to; and the subscriptions of those links. The scopes belong to the annotation:
// every caller sees the same ones, whichever handle it holds.
class QEXITPSAssociativeVisu : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSAssociativeVisu, "D2F8136B-7A4C-4E59-8B01-C6E3A9D7F410");

  // 1: opens a positioning level. The outermost level takes the context from iContext (which must serve
  // one) or, when null, from the annotation's geometry, and sets its view, Z and leader mode. S_OK for
  // a nested level or a context set up; E_FAIL otherwise. Every call, failed or not, is balanced by one
  // EndPositioning.
  virtual HRESULT BeginPositioning(QEXBaseUnknown* iContext) = 0;
  // 2: closes a level; closing the last one clears the context's view and leader mode and lets it go.
  // Always S_OK.
  virtual HRESULT EndPositioning() = 0;
  // 3, 4: hands the object (null clears it), or the flag, to the open context, or else to the
  // annotation's context within a level of its own; that call's result. E_FAIL without a context.
  virtual HRESULT SetContextObject(IUnknown* iObject) = 0;
  virtual HRESULT SetContextFlag(bool iRaised) = 0;
  // 5: re-anchors the associative links of the drafting annotation and of its leaders at their present
  // points. With iCompute not 0 the annotation's geometry is first handed to a context of the update's
  // own. E_FAIL without a drafting annotation with leaders in a view, or a context.
  virtual HRESULT UpdatePosition(int iCompute) = 0;
  // 6: recomputes them from their geometry, as UpdatePosition; ioMoved is set true when a point moved by
  // more than 0.001 mm, and never set false.
  virtual HRESULT UpdatePositionWithResult(int iCompute, bool& ioMoved) = 0;
  // 7: the drafting element, other than a TTRS, that the drafting annotation or one of its leaders is
  // attached to, with a reference for the caller, and which of them is. E_FAIL for a null output and
  // when there is none (null target, both flags false).
  virtual HRESULT GetMarkupTarget(QEXIDrwMarkupable** oTarget, bool* oOnAnnotation, bool* oOnLeader) = 0;
  // 8, 9: every associative link of the drafting annotation and of its leaders follows its geometry, or
  // (iMode 0) no longer does; any other mode does nothing. E_FAIL without a drafting annotation with
  // leaders in a view.
  virtual HRESULT SubscribeLinks() = 0;
  virtual HRESULT UnsubscribeLinks(int iMode) = 0;
};
QEX_IID(QEXITPSAssociativeVisu);
using QEXITPSAssociativeVisu_var = QEX_var<QEXITPSAssociativeVisu>;
