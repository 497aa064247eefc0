#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXIID.h"
#include "runtime/QEX_var.h"

// What a model event tells the viewer about an object.
enum class QEXModelEventKind {
  // Its data changed: its representation is to be made again.
  Modify,
};

// An event about a model object, as its interface of the given identifier sees it.
struct QEXModelEvent {
  QEXModelEventKind Kind = QEXModelEventKind::Modify;
  // Borrowed for the dispatch.
  QEXBaseUnknown* Object = nullptr;
  QEXIID Interface{};
  // Non-zero: the object's children are concerned too.
  int WithChildren = 0;
};

// The event of a modified object.
struct QEXModify : QEXModelEvent {
  QEXModify(QEXBaseUnknown* iObject, const QEXIID& iInterface, int iWithChildren)
      : QEXModelEvent{QEXModelEventKind::Modify, iObject, iInterface, iWithChildren} {}
};

// The events through which an object of the model keeps the viewer informed. Callers reach Dispatch
// by its position, the first.
class QEXIModelEvents : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIModelEvents, "6E3B1D50-2A47-4C8E-9F13-5D0A7B2C4E08");

  // 1. Sends the event to the viewer at once. E_INVALIDARG for an event without object.
  virtual HRESULT Dispatch(const QEXModelEvent& iEvent) = 0;
  // 2. Makes the child one of the object's children in the viewer, holding one reference until the
  // object's document closes; S_FALSE when it is one already. E_INVALIDARG for null.
  virtual HRESULT AttachChild(QEXBaseUnknown* iChild) = 0;
  // 3. Tells the viewer that the child, one of the object's children, is to be shown. E_INVALIDARG for
  // null; E_FAIL for an object that is not one of its children.
  virtual HRESULT SendChild(QEXBaseUnknown* iChild) = 0;
};
QEX_IID(QEXIModelEvents);
using QEXIModelEvents_var = QEX_var<QEXIModelEvents>;
