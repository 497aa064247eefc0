#pragma once

#include <string>
#include <string_view>

#include "runtime/QEXExport.h"
#include "runtime/QEXResult.h"

// Loads lib<name>.so, whose static initialisers fill the dictionary. It is looked for in the folders
// of QEX_LIBRARY_PATH, then beside the running program (its folder and ../lib), then beside the host's
// own library (so an installed host finds the libraries installed with it), then by the system.
// A library stays loaded until the end of the run. On failure oError says what went wrong.
QEX_HOST_API HRESULT QEXLoadLibrary(std::string_view iName, std::string* oError = nullptr);
// The address of an exported symbol of a loaded library; null when it has none.
QEX_HOST_API void* QEXLibrarySymbol(std::string_view iLibrary, const char* iSymbol);
