/*
 * Reads environment variables, answering null for a null or unset name.
 */
#include "runtime/QEXEnvironment.h"

#include <cstdlib>

const char* QEXGetEnv(const char* iName) {
  if (!iName) return nullptr;
  return std::getenv(iName);
}
