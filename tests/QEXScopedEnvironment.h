#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// Sets an environment variable for the life of a scope, and gives it back as it was (unset when it was
// unset), also when a failed assertion ends the test early.
class QEXScopedEnvironment {
 public:
  QEXScopedEnvironment(const char* iName, const char* iValue) : _name(iName) {
    if (const char* previous = std::getenv(iName)) _previous = previous;
    setenv(iName, iValue, 1);
  }
  ~QEXScopedEnvironment() {
    if (_previous)
      setenv(_name.c_str(), _previous->c_str(), 1);
    else
      unsetenv(_name.c_str());
  }
  QEXScopedEnvironment(const QEXScopedEnvironment&) = delete;
  QEXScopedEnvironment& operator=(const QEXScopedEnvironment&) = delete;

 private:
  std::string _name;
  std::optional<std::string> _previous;
};
