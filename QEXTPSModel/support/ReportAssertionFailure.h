#pragma once

#include <string>

#include "runtime/QEXExport.h"
#include "runtime/QEX_var.h"

// Writes one line for a failed check to the runtime's log (and, in a development stage, to standard
// output): ">> ASSERTION FAILED <kind>: <detail> [File: <file>:<line>].<<". Never fails, never throws.
// Null texts count as empty.
extern "C" QEX_LIBRARY_API void ReportAssertionFailure(const char* iKind, const char* iSourceFile, int iLine,
                                                       const char* iDetail);

namespace check {
// Where a check stands: the compiler's file name and line.
struct Place {
  const char* File;
  int Line;
};

// The file as the report names it: module folder, "src", file name without extension, below the
// library's folder; topic folders below "src" are left out.
std::string ReportedFile(const char* iCompilerFile);

// Each check answers whether it held; a failed one is reported. The caller picks its own result.
bool Pointer(const void* iPointer, Place iPlace);
bool Condition(bool iHolds, Place iPlace);
template <class Interface>
bool Handle(const QEX_var<Interface>& iHandle, Place iPlace);
// A branch that must not be reached, or an operation that failed.
void Failure(const char* iMessage, Place iPlace);

bool HandleHeld(bool iHeld, Place iPlace);
template <class Interface>
bool Handle(const QEX_var<Interface>& iHandle, Place iPlace) {
  return HandleHeld(!iHandle.IsNull(), iPlace);
}
}  // namespace check

#define QEX_HERE       \
  check::Place {       \
    __FILE__, __LINE__ \
  }
