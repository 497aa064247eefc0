#pragma once

#include "documents/QEXPathElement.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

// What a TTRS creation accepts of a selection. The component "QEXETTRSFactoryServices", created by
// name, answers it. Stateless.
class QEXITTRSFactoryServices : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITTRSFactoryServices, "C2E47A19-5B3D-4F80-9A6C-1D8E2F7B4A52");

  // Appends the 24 names of the types a selection path must hold an element of, in their order. S_OK.
  virtual HRESULT GetSelectableTypes(QEXListValQEXString& ioTypes) = 0;
  // Whether the object's data is of the level from which selections are resolved by stable naming
  // alone; false for null.
  virtual bool IsAtDataLevel(QEXBaseUnknown* iObject) = 0;
  // The path whose leaf carries the TTRS geometry of the selection, with a reference for the caller,
  // or null when the selection is refused. The path given is rewritten in place (a characteristic
  // element is replaced by its support), also when it is refused. The flags are those of
  // QEXITTRSFactoryTTRS::CreationFlag.
  virtual QEXPathElement* GetTTRSGeometryPath(QEXPathElement* iPath, int iFlags) = 0;
};
QEX_IID(QEXITTRSFactoryServices);
using QEXITTRSFactoryServices_var = QEX_var<QEXITTRSFactoryServices>;
