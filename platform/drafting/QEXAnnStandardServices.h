#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXUnicodeString.h"

// What the annotations of a drafting standard, known by its name, stand on.
class QEX_HOST_API QEXAnnStandardServices {
 public:
  explicit QEXAnnStandardServices(const QEXUnicodeString& iStandard) : _standard(iStandard) {}

  // The name of the standard that this one derives from, the family its annotations follow: each of
  // the host's standards is a family of its own, so its own name. S_OK; E_FAIL, and the name
  // untouched, for a standard the host does not know.
  HRESULT GetStandardParentName(QEXUnicodeString& oName) const;

 private:
  QEXUnicodeString _standard;
};
