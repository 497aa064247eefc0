#pragma once

#include "features/QEXISpecObject.h"

class QEXIContainer;
class QEXUnicodeString;

// A new feature of the container, named iName, from the start-up of that type: found in the container
// or, once the catalog that holds it has been opened, there. Null when there is none. The platform
// errors this raises pass on to the caller.
QEXISpecObject_var QEXInstantiateStartUp(QEXIContainer& iContainer, const char* iStartUp,
                                         const char* iCatalog, const QEXUnicodeString& iName);
