#pragma once

#include <span>
#include <string_view>

// The message catalogs of resources/messages, compiled into the host by the build: no file is read at
// run time. Texts are UTF-8.
struct QEXCompiledMessage {
  std::string_view Key;
  std::string_view Text;
};

struct QEXCompiledCatalog {
  std::string_view Name;
  std::span<const QEXCompiledMessage> Messages;  // sorted by key
};

// Every catalog, sorted by name.
std::span<const QEXCompiledCatalog> QEXCompiledCatalogs();
