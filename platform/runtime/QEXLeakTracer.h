#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "runtime/QEXExport.h"

// While tracing is on, every object and extension is pushed at construction and popped at destruction.
class QEX_HOST_API QEXLeakTracer {
 public:
  static void SetTracing(bool iOn);
  static bool IsTracing();
  static void Push(const void* iObject);
  static void Pop(const void* iObject);
  // How many traced objects are alive.
  static std::size_t LiveCount();
};
