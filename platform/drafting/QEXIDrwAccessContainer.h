#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXIID.h"
#include "runtime/QEX_var.h"

// The way into the drafting services of a drafting container ("QEXDrwCont").
class QEXIDrwAccessContainer : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDrwAccessContainer, "637D9284-C398-45A9-BD45-58A4BDD0247E");

  // One of the container's drafting services, with a reference for the caller: its annotation
  // standard (QEXIAnnotationStandard) and the standard data of its annotations (QEXIDftAnnDataFromStd).
  // E_INVALIDARG for a null output; E_NOINTERFACE, and null, for any other interface.
  virtual HRESULT GetInterface(const QEXIID& iIID, void** oInterface) = 0;
};
QEX_IID(QEXIDrwAccessContainer);
using QEXIDrwAccessContainer_var = QEX_var<QEXIDrwAccessContainer>;
