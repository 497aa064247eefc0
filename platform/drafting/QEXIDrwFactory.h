#pragma once

#include "drafting/QEXIDrwPattern.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXIID.h"
#include "runtime/QEX_var.h"

// The drafting factory of a drafting container ("QEXDrwCont").
class QEXIDrwFactory : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDrwFactory, "56CC149A-C7C8-4D20-A727-627960BE4257");

  // A new drafting view of the container, as the interface asked, with a reference for the caller. It
  // lies in the model's XY plane, of type code 0 (none), unnamed, until told otherwise (QEXIGenerSpec,
  // QEXIView). E_INVALIDARG for a null output; E_NOINTERFACE when the view does not answer the
  // interface (no view is left behind); E_FAIL for a closed container.
  virtual HRESULT CreateDrwView(const QEXIID& iIID, void** oView) = 0;
  // A new area-fill pattern of the container, of the kind each operation names (QEXDrwPatternKind),
  // unnamed and without lines until it is filled from a standard pattern, with a reference for the
  // caller. There is no operation for kind 5. E_INVALIDARG for a null output; E_FAIL for a closed
  // container.
  virtual HRESULT CreatePatternKind0(QEXIDrwPattern** oPattern) = 0;
  virtual HRESULT CreatePatternKind1(QEXIDrwPattern** oPattern) = 0;
  virtual HRESULT CreatePatternKind2(QEXIDrwPattern** oPattern) = 0;
  virtual HRESULT CreatePatternKind3(QEXIDrwPattern** oPattern) = 0;
  virtual HRESULT CreatePatternKind4(QEXIDrwPattern** oPattern) = 0;
  virtual HRESULT CreatePatternKind6(QEXIDrwPattern** oPattern) = 0;
};
QEX_IID(QEXIDrwFactory);
using QEXIDrwFactory_var = QEX_var<QEXIDrwFactory>;
