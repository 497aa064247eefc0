#pragma once

#include "runtime/QEXExport.h"

// A symbol name of the drafting platform ("<DIAMETER>") and the one UTF-16 character it stands for.
struct QEXDrwCstTxt {
  const char* Name;
  unsigned short Code;
};

// The drafting platform's symbol table: SymbolListSize entries, each name once, compared exactly.
QEX_HOST_API extern const QEXDrwCstTxt SymbolList[];
QEX_HOST_API extern const int SymbolListSize;
