#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The section operator of the active section view (the component "QEXKEBOperatorSect", made by name
// for each update). The host records its input.
class QEX3DRep;

class QEXIKEBOperatorSect : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBOperatorSect, "DEF372FD-00BB-42EB-9D22-6A49FF278481");

  // The object whose section is shown. S_OK; E_INVALIDARG for null.
  virtual HRESULT SetInput(QEXBaseUnknown* iObject) = 0;
  // The representation of the section, with a reference for the caller. The host only records what the
  // operator is given and shows no section: S_FALSE and null. E_INVALIDARG for a null output.
  virtual HRESULT GetRepresentation(QEX3DRep** oRep) = 0;
};
QEX_IID(QEXIKEBOperatorSect);
using QEXIKEBOperatorSect_var = QEX_var<QEXIKEBOperatorSect>;
