#pragma once

#include "runtime/QEXExport.h"
#include "runtime/QEXResult.h"
#include "runtime/QEXUnicodeString.h"

class QEXIContainer;

// The start-up of a type and name that the container instantiates (QEXISpecObject::Instanciate),
// asked for the interface named (such as "QEXISpecObject") into oStartUp. Start-ups are the feature
// types without blocs that the catalog declares, each named after its type; a container keeps its
// start-ups until it closes. E_FAIL when there is no such start-up, when it does not answer the
// interface or for a null argument. The caller releases the answer.
QEX_HOST_API HRESULT FindStartUp(const char* iInterfaceName, const QEXUnicodeString& iStartUpType,
                                 const QEXUnicodeString& iStartUpName, QEXIContainer* iContainer,
                                 void** oStartUp);
