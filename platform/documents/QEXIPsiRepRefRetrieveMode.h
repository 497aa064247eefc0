#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// How a representation reference is loaded in the session.
enum class QEXPsiRepRefRetrieveMode : int {
  // Not known: the representation is not loaded, or is no representation.
  Unknown = 0,
  // With its model: its features are there to read and to add to.
  Model = 1,
  // For visualisation only: what it shows is there, its features are not.
  Visualisation = 3,
};

// The retrieve modes of representations, asked of a run-time object of late type
// "QEXPsiRepRefRetrieveMode" that the caller makes.
class QEXIPsiRepRefRetrieveMode : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIPsiRepRefRetrieveMode, "E2954461-023F-4106-B8AD-1B43520A87D2");

  // The QEXPsiRepRefRetrieveMode of the representation into oMode. E_FAIL, and Unknown, for an object
  // that is no loaded representation.
  virtual HRESULT GetRetrieveMode(QEXBaseUnknown* iRepresentation, int& oMode) = 0;
};
QEX_IID(QEXIPsiRepRefRetrieveMode);
using QEXIPsiRepRefRetrieveMode_var = QEX_var<QEXIPsiRepRefRetrieveMode>;
