#pragma once

#include <gtest/gtest.h>

#include <string>

#include "documents/QEXPathElement.h"
#include "features/QEXISpecObject.h"
#include "runtime/QEXComponents.h"
#include "runtime/QEXLibrary.h"

// A component of the library, loaded first, made by its name as the host makes it.
template <class Interface>
QEX_var<Interface> LibraryComponent(const char* iName) {
  std::string error;
  EXPECT_EQ(QEXLoadLibrary("QEXTPSModel", &error), S_OK) << error;
  QEX_var<Interface> component;
  EXPECT_EQ(QEXInstantiateComponent(iName, Interface::kIID, component.OutVoid()), S_OK) << iName;
  return component;
}

// A selection path from the part to an object of it.
inline QEXPathElement_var PathBelow(const QEXISpecObject_var& iPart, QEXBaseUnknown* iObject) {
  auto path = QEXPathElement_var::Adopt(QEXCreatePathElement());
  path->AddChildElement(iPart.Get());
  path->AddChildElement(iObject);
  return path;
}
