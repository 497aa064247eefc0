#pragma once

#include "documents/QEXILinkableObject.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// An object of a product structure as links designate it: an instance stands for itself, and else for
// the reference product it shows.
class QEXIPrdLinkableObjectMediator : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIPrdLinkableObjectMediator, "1459A23A-7E8D-45CB-8DD5-3BFA0DF91133");

  // The object designated, with a reference for the caller. E_INVALIDARG for a null output, E_FAIL once
  // it is closed or has left its product.
  virtual HRESULT GetTarget(QEXBaseUnknown** oTarget) = 0;
  // What stands in its place when the target is gone: the reference product it shows, with a reference
  // for the caller. E_INVALIDARG for a null output, E_FAIL when that is closed too.
  virtual HRESULT GetAlternateTarget(QEXBaseUnknown** oTarget) = 0;
  // The target as a linkable object, with a reference for the caller. E_INVALIDARG for a null output,
  // E_FAIL once it is closed or has left its product.
  virtual HRESULT GetLinkableObject(QEXILinkableObject** oObject) = 0;
};
QEX_IID(QEXIPrdLinkableObjectMediator);
using QEXIPrdLinkableObjectMediator_var = QEX_var<QEXIPrdLinkableObjectMediator>;
