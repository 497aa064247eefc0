#pragma once

#include <string>
#include <string_view>

#include "runtime/QEXExport.h"

// A format of data that the session can hold, copy and store, known by its name. A format is created
// once and stays registered for the rest of the session.
class QEX_HOST_API QEXFormat {
 public:
  // The registered format of that name; null when none is.
  static const QEXFormat* GetRegisteredFormat(std::string_view iName);
  // Creates and registers the format of that name; one registered already is answered as it stands.
  static const QEXFormat& Create(std::string_view iName);

  const std::string& GetName() const { return _name; }

 private:
  explicit QEXFormat(std::string_view iName) : _name(iName) {}

  std::string _name;
};
