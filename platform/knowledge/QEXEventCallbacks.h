#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"

// A registered callback; 0 is none.
using QEXCallbackId = std::uint64_t;

// Callbacks on events that objects publish (a parameter's change). Publishers are designated by their
// identity, whichever interface is passed. The registry holds no reference on anyone: a subscriber
// removes its callbacks before it goes, and a publisher's callbacks go with it.
class QEX_HOST_API QEXEventCallbacks {
 public:
  // Calls the operation each time the publisher publishes the event, until the callback is removed.
  // 0 for a null publisher, a publisher that is no parameter, or an empty operation.
  static QEXCallbackId AddCallback(QEXBaseUnknown* iPublisher, std::string_view iEvent,
                                   std::function<void()> iOperation);
  // E_FAIL for an identifier that designates no callback (0, or one already removed).
  static HRESULT RemoveCallback(QEXCallbackId iCallback);
  // Runs, in the order they were added, the callbacks of the publisher on the event, as they stand when
  // each one's turn comes: a callback removed by an earlier one does not run. An exception from a
  // callback is logged and the others still run.
  static void Publish(QEXBaseUnknown* iPublisher, std::string_view iEvent);
  // Drops every callback of a publisher that goes away; iPublisher is its identity (its QEXBaseUnknown).
  static void ForgetPublisher(const QEXBaseUnknown* iPublisher);
};
