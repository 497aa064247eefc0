#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXUnicodeString.h"

// Setting the drafting standard of a document. The target is the document's drafting container
// ("QEXDrwCont"), or the document or anything it holds (a feature, a container), whose drafting
// container is then taken; it must exist already. A standard is known by its name alone: the host's
// standards are compiled data, and no name ever reaches the file system.
class QEX_HOST_API QEXDbiStandardSwitchToolbox {
 public:
  // 1 when the target's drafting container has no current standard yet (a new one: import its first
  // standard), 0 when it has one; -1 when there is no drafting container to reach.
  static int SmartInitializeDftStandard(QEXBaseUnknown* iTarget);
  // 0 when the standard can be imported into the target: the host knows the name (exactly) and the
  // target reaches a drafting container; 1 for an unknown name, 2 without a drafting container. The
  // import type is reserved (pass 0).
  static int CheckStdCanBeImported(QEXBaseUnknown* iTarget, const QEXUnicodeString& iName, int iImportType);
  // Makes the standard current in the target's drafting container. The document's standard
  // observers (QEXIDftStdModifObserver) are told before and after; importing the current standard
  // again is S_OK and tells nobody. E_INVALIDARG for an unknown name, E_FAIL without a drafting
  // container: both change nothing and tell nobody.
  static HRESULT ImportDftStandard(QEXBaseUnknown* iTarget, const QEXUnicodeString& iName);
};
