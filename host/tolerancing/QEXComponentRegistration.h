#pragma once

#include "runtime/QEXComponents.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXObject.h"
#include "tolerancing/QEXTolerancingComponents.h"

// Registers the creator of the component of a number. One line a component, in the file of its class.
bool QEXRegisterComponent(QEXTPSComponentNumber iNumber, QEXComponentCreator iCreator);
bool QEXRegisterComponent(QEXTPSBaseComponentNumber iNumber, QEXComponentCreator iCreator);
bool QEXRegisterComponent(QEXKEBComponentNumber iNumber, QEXComponentCreator iCreator);
bool QEXRegisterComponent(QEXKEBBaseComponentNumber iNumber, QEXComponentCreator iCreator);

// A line of a registration table: the number makes a new object of the class.
#define QEX_NUMBERED_COMPONENT(Number, Class)                       \
  [[maybe_unused]] static const bool qexNumberedComponent_##Class = \
      QEXRegisterComponent(Number, []() -> QEXBaseUnknown* { return static_cast<QEXObject*>(new Class()); })
