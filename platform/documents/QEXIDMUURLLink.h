#pragma once

#include "documents/QEXReservedSlot.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

class QEXILinkableObject;

// The URL links of an object, kept in the order they were given.
class QEXIDMUURLLink : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDMUURLLink, "6B1E4F72-0C93-4A5D-8E26-3D7A9B0C5E81");

  virtual void AddURL(const QEXUnicodeString& iURL) = 0;
  // 1 when one of the links is exactly that URL, else 0.
  virtual int ContainsURL(const QEXUnicodeString& iURL) = 0;
  // A new list of the links, which the caller deletes; null when there is none.
  virtual QEXListValQEXUnicodeString* GetURLs() = 0;
  virtual int GetURLCount() = 0;
  QEX_RESERVED_SLOT(5)
  QEX_RESERVED_SLOT(6)
  // The text the object displays, where it is one that shows a text of its own; else empty.
  virtual QEXUnicodeString GetText() = 0;
  QEX_RESERVED_SLOT(8)
  QEX_RESERVED_SLOT(9)
  // The object's linkable interface, with a reference for the caller, or null.
  virtual QEXILinkableObject* GetLinkableObject() = 0;
};
QEX_IID(QEXIDMUURLLink);
