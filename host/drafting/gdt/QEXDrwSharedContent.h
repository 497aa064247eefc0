#pragma once

#include <memory>

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXObject.h"
#include "runtime/QEX_var.h"

// The content of a drafting symbol or dimension is kept once for its element, however many objects
// serve the element's interfaces: the element itself, and an annotation that answers them by
// delegating to it, each through an instance of the extension of its own. The element's own instance
// makes the content from the element; an instance that serves another object shares it. Interface is
// one that the extension serves on the element.
template <class Interface, class Extension, class Content>
std::shared_ptr<Content> QEXDrwShareContent(Extension& iSelf, std::shared_ptr<Content> Extension::*iContent) {
  QEXObject& element = iSelf.Target();
  if (&element != &iSelf.Object()) {
    const QEX_var<Interface> own(static_cast<QEXBaseUnknown*>(&element));
    if (auto* owner = dynamic_cast<Extension*>(own.Get())) return owner->*iContent;
  }
  return std::make_shared<Content>(element);
}
