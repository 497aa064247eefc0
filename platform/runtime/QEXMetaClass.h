#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>

#include "runtime/QEXExport.h"

// The description of one class: its name and the first late type it was registered on.
// There is one meta-class a class, built on first use and kept for the whole run.
class QEX_HOST_API QEXMetaClass {
 public:
  // The meta-class of a class, by its run-time type (equal across libraries).
  static const QEXMetaClass& Of(const std::type_info& iType);
  template <class Class>
  static const QEXMetaClass& Of() {
    static const QEXMetaClass& meta = Of(typeid(Class));
    return meta;
  }

  const std::string& Name() const { return _name; }
  // The class's own number, from 1 on, in the order the classes were first described (a run describes
  // far fewer than 2^31).
  std::uint32_t Number() const { return _number; }
  // The first late type a registration tied this class to; empty for host classes.
  const std::string& ExtendedType() const { return _extendedType; }
  void SetExtendedType(std::string_view iType);

  QEXMetaClass(std::string iName, std::uint32_t iNumber) : _name(std::move(iName)), _number(iNumber) {}
  QEXMetaClass(const QEXMetaClass&) = delete;
  QEXMetaClass& operator=(const QEXMetaClass&) = delete;

 private:
  std::string _name;
  std::string _extendedType;
  std::uint32_t _number;
};
