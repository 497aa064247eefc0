/*
 * Turns a failed check into one log line and hands the outcome back, so that the caller decides
 * how to go on. A failure goes through Report, which shortens the compiler's path with
 * ReportedFile, to ReportAssertionFailure, which formats and writes it. A check that holds formats
 * and writes nothing.
 */
#include "support/ReportAssertionFailure.h"

#include <cstdio>
#include <string_view>

#include "runtime/QEXLog.h"

void ReportAssertionFailure(const char* iKind, const char* iSourceFile, int iLine, const char* iDetail) {
  constexpr std::size_t kBufferSize = 288;
  char text[kBufferSize];
  text[kBufferSize - 1] = '\0';
  // The precisions cap the texts at 32, 40 and 128 characters: even with an 11-character line
  // number the whole takes 247 and keeps its end mark.
  std::snprintf(text, kBufferSize - 1, ">> ASSERTION FAILED %.32s: %.40s [File: %.128s:%4d].<<\n",
                iKind ? iKind : "", iDetail ? iDetail : "", iSourceFile ? iSourceFile : "", iLine);
  if (QEXDevelopmentStage(0)) {
    std::printf("%s", text);
    QEXSysLogAbend(text);
  } else {
    QEXSysLogError(text);
  }
}

namespace check {
namespace {
constexpr const char* kOnPointer = "ON POINTER ";
constexpr const char* kNullHandler = "NULL handler";
constexpr const char* kBoolIsFalse = "BOOL IS FALSE";
constexpr std::string_view kLibraryFolder = "QEXTPSModel/";

void Report(const char* iKind, Place iPlace, const char* iDetail) {
  ReportAssertionFailure(iKind, ReportedFile(iPlace.File).c_str(), iPlace.Line, iDetail);
}
}  // namespace

std::string ReportedFile(const char* iCompilerFile) {
  std::string_view path = iCompilerFile ? iCompilerFile : "";
  // The last match counts, so a parent folder of the same name is cut off too.
  if (const auto library = path.rfind(kLibraryFolder); library != std::string_view::npos)
    path.remove_prefix(library);
  const auto slash = path.rfind('/');
  const std::size_t stemStart = slash == std::string_view::npos ? 0 : slash + 1;
  std::string_view stem = path.substr(stemStart);
  if (const auto dot = stem.rfind('.'); dot != std::string_view::npos) stem = stem.substr(0, dot);
  // Topic folders below "src" are left out: module folder, "src", stem.
  if (const auto source = path.find("/src/"); source != std::string_view::npos)
    return std::string(path.substr(0, source + 5)) + std::string(stem);
  // Without "/src/" the folders stay: "/w/QEXTPSModel/support/A.cpp" gives
  // "QEXTPSModel/support/A".
  return std::string(path.substr(0, stemStart)) + std::string(stem);
}

bool Pointer(const void* iPointer, Place iPlace) {
  if (!iPointer) Report(kOnPointer, iPlace, "");
  return iPointer != nullptr;
}

bool HandleHeld(bool iHeld, Place iPlace) {
  if (!iHeld) Report(kOnPointer, iPlace, kNullHandler);
  return iHeld;
}

bool Condition(bool iHolds, Place iPlace) {
  if (!iHolds) Report(kBoolIsFalse, iPlace, "");
  return iHolds;
}

void Failure(const char* iMessage, Place iPlace) {
  // The kind is empty, so the line reads ">> ASSERTION FAILED : " and then the message.
  Report("", iPlace, iMessage);
}
}  // namespace check
