#pragma once

#include <string>
#include <vector>

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"

// What the components that only take note were told, in order, so that tests and examples can see
// the calls the library makes. A record holds no reference: objects are kept as their identities
// (QEXIdentityOf), which are compared, never followed. The last 1000 calls are kept.
struct QEXComponentNotification {
  // "Interface::Operation", as declared.
  std::string Operation;
  std::vector<const void*> Objects;
  std::vector<int> Values;

  friend bool operator==(const QEXComponentNotification&, const QEXComponentNotification&) = default;
};

// The identity of an object, seen through ties: its QEXBaseUnknown; null for null.
QEX_HOST_API const void* QEXIdentityOf(IUnknown* iObject);

QEX_HOST_API void QEXRecordComponentNotification(QEXComponentNotification iNotification);
// The calls recorded since the last take, oldest first; the record is emptied.
QEX_HOST_API std::vector<QEXComponentNotification> QEXTakeComponentNotifications();
