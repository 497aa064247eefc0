#pragma once

#include <string_view>

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"

// Creates the object of a service component; it holds one reference for the caller.
using QEXComponentCreator = QEXBaseUnknown* (*)();

// Components created by class name: a registered creator, or else a plain object of the late type of
// that name, whose interfaces the dictionary serves.
QEX_HOST_API bool QEXRegisterComponent(std::string_view iClassName, QEXComponentCreator iCreator);
QEX_HOST_API HRESULT QEXInstantiateComponent(std::string_view iClassName, const QEXIID& iIID,
                                             void** oInterface);

// Components created by number within a family (the tolerancing libraries' numbered services).
QEX_HOST_API bool QEXRegisterNumberedComponent(std::string_view iFamily, int iNumber,
                                               QEXComponentCreator iCreator);
QEX_HOST_API HRESULT QEXInstantiateNumberedComponent(std::string_view iFamily, int iNumber,
                                                     const QEXIID& iIID, void** oInterface);

// A plain object of a late type, holding one reference for the caller.
QEX_HOST_API QEXBaseUnknown* QEXCreatePlainObject(std::string_view iLateType);

// A line of a registration table: the class can be created by its name.
#define QEX_COMPONENT(Class)                                \
  [[maybe_unused]] static const bool qexComponent_##Class = \
      QEXRegisterComponent(#Class, [] { return QEXCreatePlainObject(#Class); })
