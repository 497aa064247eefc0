#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tolerancing/QEXIKEBRepresentationStrings.h"
#include "tolerancing/QEXITPS.h"

// The representation strings of an annotation, a line each, after checking the call's result (a kind
// that writes no line answers E_FAIL).
inline std::vector<std::string> Strings(const QEX_var<QEXITPS>& iAnnotation, HRESULT iExpected = S_OK) {
  QEXListValQEXUnicodeString strings;
  EXPECT_EQ(QEXITPSRepresentationStrings_var(iAnnotation)->GetRepresentationStrings(strings), iExpected);
  std::vector<std::string> lines;
  for (int line = 1; line <= strings.Size(); ++line) lines.push_back(strings[line].ConvertToChar());
  return lines;
}
