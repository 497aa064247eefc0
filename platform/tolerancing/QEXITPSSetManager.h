#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

class QEXITPSList;

// The annotation sets that a part or a product knows.
class QEXITPSSetManager : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSSetManager, "E6AC47B7-0253-4A8A-8BFD-E74E85BCD79B");

  // Appends the sets to *ioSets, made when null. On a product, mode 1 also walks the parts it
  // represents, with the flag and the two work lists (either may be null) passed on; a part uses
  // none of them. Fails only for a null list pointer or a list that cannot be made.
  virtual HRESULT GetSets(QEXITPSList** ioSets, int iMode, bool iFlag, QEXRawCollPV* ioObjects,
                          QEXListValQEXUnicodeString* ioNames) = 0;
};
QEX_IID(QEXITPSSetManager);
