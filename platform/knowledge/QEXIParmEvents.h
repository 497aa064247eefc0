#pragma once

#include <string_view>

#include "runtime/QEXBaseUnknown.h"

// What a parameter publishes of its changes. The codes are those callers pass.
enum class QEXCkeEventLevel : int {
  Silent = 0,      // nothing (a new parameter's level)
  Value = 1,       // changes of its value
  Definition = 2,  // changes of its value, its range, its step and its read-only flag
};

// The events of a parameter. A change is published under the name GetChangeEvent answers, with the
// parameter as publisher, to the callbacks of QEXEventCallbacks; a write that changes nothing publishes
// nothing. The level belongs to the parameter object, not to the document.
class QEXIParmEvents : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIParmEvents, "2B7E5C14-6A3D-4F81-9C2E-7D1A0B4E5F04");

  // E_INVALIDARG for a level that is none of the above.
  virtual HRESULT SetEventLevel(QEXCkeEventLevel iLevel) = 0;
  virtual QEXCkeEventLevel GetEventLevel() = 0;
  // The name of the change event of every parameter.
  virtual std::string_view GetChangeEvent() = 0;
};
QEX_IID(QEXIParmEvents);
