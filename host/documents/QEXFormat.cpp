/*
 * Keeps a registry of formats by name, in which Create returns the known format or adds a new one.
 */
#include "documents/QEXFormat.h"

#include <memory>
#include <vector>

namespace {
std::vector<std::unique_ptr<QEXFormat>>& Registered() {
  // The vector holds pointers, so formats stay in place when it grows and references handed out
  // earlier remain valid.
  static std::vector<std::unique_ptr<QEXFormat>> formats;
  return formats;
}
}  // namespace

const QEXFormat* QEXFormat::GetRegisteredFormat(std::string_view iName) {
  for (const std::unique_ptr<QEXFormat>& format : Registered())
    if (format->GetName() == iName) return format.get();
  return nullptr;
}

const QEXFormat& QEXFormat::Create(std::string_view iName) {
  if (const QEXFormat* known = GetRegisteredFormat(iName)) return *known;
  return *Registered().emplace_back(new QEXFormat(iName));
}
