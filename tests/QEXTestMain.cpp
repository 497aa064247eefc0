#include <gtest/gtest.h>

#include <cstdio>
#include <locale>
#include <stdexcept>

// The tests run under the locale that their environment names, as an application that takes its user's
// locale does: the C library's and the C++ streams' alike, so that a number read or written through the
// locale, where it must not be, shows under a locale that writes a decimal comma. A locale that the
// machine lacks leaves the tests under "C", and says so.
int main(int argc, char** argv) {
  try {
    std::locale::global(std::locale(""));
  } catch (const std::runtime_error& error) {
    std::fprintf(stderr, "the environment's locale is not installed, the tests run under \"C\": %s\n",
                 error.what());
  }
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
