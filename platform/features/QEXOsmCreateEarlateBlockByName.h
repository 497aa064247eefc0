#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXResult.h"

// A new bloc of a type of the feature catalog, empty and belonging to no feature yet, with a reference
// for the caller; a feature takes it under a name of its own (QEXIEarlySpec::AddBlocObject). E_FAIL,
// and null, for a type the catalog does not know; E_INVALIDARG for a null argument.
QEX_HOST_API HRESULT QEXOsmCreateEarlateBlockByName(const char* iType, QEXBaseUnknown** oBloc);
