#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "runtime/QEXExtension.h"

// Decides, on every query, whether a registration applies to an object: 1 or 0.
using QEXCondition = int (*)(QEXBaseUnknown* iObject, const QEXIID& iAsked);

// Tie creators serve an interface of the platform's libraries; adapter creators one of the
// system's own base classes. Both are looked up alike.
enum class QEXCreatorKind { Tie, Adapter };

// One line of the dictionary: which class serves which interface, under which condition.
struct QEXDictionaryEntry {
  const QEXMetaClass* Class;
  QEXIID Interface;
  const char* InterfaceName;
  QEXCreatorKind Kind;
  QEXCondition Condition;
  // Answers the interface of the object's instance of the class (serving iTarget's data), without
  // adding a reference: the pointer to that interface itself, which may be a plain one.
  void* (*Create)(QEXObject& iObject, QEXObject& iTarget);
};

// A registration as the dictionary holds it: one entry on one of the late types it was made on.
struct QEXRegistration {
  const QEXLateType* Type;
  const QEXDictionaryEntry* Entry;
};

class QEX_HOST_API QEXDictionary {
 public:
  // Registers an entry on each late type (declaring them). A second unconditional registration of
  // one interface on one type, or one beside a conditional one, is reported and still kept.
  static bool Register(std::span<const std::string_view> iLateTypes, const QEXDictionaryEntry& iEntry);
  static bool Register(std::string_view iLateType, const QEXDictionaryEntry& iEntry) {
    return Register(std::span<const std::string_view>(&iLateType, 1), iEntry);
  }
  // Interface meta-objects: the identifier of an interface by its name, and the reverse.
  static bool RegisterInterface(std::string_view iName, const QEXIID& iIID);
  static const QEXIID* FindInterface(std::string_view iName);
  // The pairs of interfaces found declared with one identifier ("A and B"); the second of each pair
  // is not known by name.
  static const std::vector<std::string>& SharedIdentifiers();
  static const char* InterfaceName(const QEXIID& iIID);
  // The first entry of the type (or of a super-type) for the interface whose condition holds.
  static const QEXDictionaryEntry* Find(const QEXLateType& iType, const QEXIID& iIID,
                                        QEXBaseUnknown* iObject);
  // Every registration held, for inspection: the late types in the order of their names, each with
  // its own entries in registration order (a super-type's entries are listed under it alone). An
  // entry made on several types is listed under each. The list is a copy: later registrations do not
  // change it, and the types and entries it points to stay for the whole run.
  static std::vector<QEXRegistration> Registrations();
  // How many entries the dictionary holds, and how many duplicate registrations it reported.
  static int EntryCount();
  static int ReportedDuplicates();
};

namespace qex::detail {
template <class Class>
inline constexpr QEXExtensionKind kExtensionKind{
    &QEXMetaClass::Of<Class>,
    []() -> QEXExtensionBase* { return new Class(); },
    [](QEXExtensionBase* iInstance) noexcept { delete static_cast<Class*>(iInstance); },
    [](QEXExtensionBase* iInstance) { static_cast<Class*>(iInstance)->ReleaseCaches(); },
};
template <class Class, class Interface>
void* Serve(QEXObject& iObject, QEXObject& iTarget) {
  static_assert(alignof(Class) <= alignof(std::max_align_t),
                "an extension takes the heap's alignment at most");
  QEXExtensionBase* instance = iObject.Extension(kExtensionKind<Class>, iTarget);
  if (!instance) return nullptr;
  return static_cast<Interface*>(static_cast<Class*>(instance));
}
template <class Class, class Interface>
bool Register(std::span<const std::string_view> iTypes, QEXCreatorKind iKind, QEXCondition iCondition,
              void* (*iCreate)(QEXObject&, QEXObject&)) {
  static_assert(std::is_base_of_v<QEXExtensionBase, Class>, "an extension derives from QEXExtension");
  static_assert(std::is_base_of_v<Interface, Class>, "an extension derives from the interfaces it serves");
  QEXDictionary::RegisterInterface(Interface::kInterfaceName, Interface::kIID);
  return QEXDictionary::Register(
      iTypes, QEXDictionaryEntry{&QEXMetaClass::Of<Class>(), Interface::kIID, Interface::kInterfaceName,
                                 iKind, iCondition, iCreate});
}
inline std::span<const std::string_view> Types(const std::string_view& iType) {
  return {&iType, 1};
}
template <std::size_t Count>
std::span<const std::string_view> Types(const std::string_view (&iTypes)[Count]) {
  return {iTypes, Count};
}
template <std::size_t Count>
std::span<const std::string_view> Types(const std::array<std::string_view, Count>& iTypes) {
  return {iTypes.data(), Count};
}
}  // namespace qex::detail

#define QEX_REGISTER_(Prefix, Kind, Class, Interface, LateTypes, Condition)                        \
  extern "C" QEX_LIBRARY_API void* Create##Prefix##Interface##Class(QEXObject& iObject,            \
                                                                    QEXObject& iTarget) {          \
    return qex::detail::Serve<Class, Interface>(iObject, iTarget);                                 \
  }                                                                                                \
  [[maybe_unused]] static const bool qexRegistered_##Interface##_##Class =                         \
      qex::detail::Register<Class, Interface>(qex::detail::Types(LateTypes), QEXCreatorKind::Kind, \
                                              Condition, &Create##Prefix##Interface##Class)

#define QEX_REGISTER_MORE_CONCAT_(First, Second) First##Second
#define QEX_REGISTER_MORE_NAME_(Line) QEX_REGISTER_MORE_CONCAT_(qexRegisteredMore_, Line)
#define QEX_REGISTER_MORE_(Class, Interface, LateTypes, Condition)                                           \
  [[maybe_unused]] static const bool QEX_REGISTER_MORE_NAME_(__LINE__) =                                     \
      qex::detail::Register<Class, Interface>(qex::detail::Types(LateTypes), QEXCreatorKind::Tie, Condition, \
                                              &qex::detail::Serve<Class, Interface>)

// A line of a registration table: the class serves the interface on the late type (or each type of
// a list), always or while the condition holds. It also defines the exported creation function
// CreateTIE<Interface><Class> (CreateBOA for adapters).
#define QEX_TIE(Class, Interface, LateTypes) QEX_REGISTER_(TIE, Tie, Class, Interface, LateTypes, nullptr)
#define QEX_TIE_IF(Class, Interface, LateTypes, Condition) \
  QEX_REGISTER_(TIE, Tie, Class, Interface, LateTypes, &Condition)
// A further line for a class and interface that another table already ties (with its exported
// creation function): the same class serves the interface on more late types, always or while the
// condition holds. It defines no second creation function, so any number of tables may add one.
#define QEX_TIE_MORE(Class, Interface, LateTypes) QEX_REGISTER_MORE_(Class, Interface, LateTypes, nullptr)
#define QEX_TIE_MORE_IF(Class, Interface, LateTypes, Condition) \
  QEX_REGISTER_MORE_(Class, Interface, LateTypes, &Condition)
#define QEX_BOA(Class, Interface, LateTypes) QEX_REGISTER_(BOA, Adapter, Class, Interface, LateTypes, nullptr)
#define QEX_BOA_IF(Class, Interface, LateTypes, Condition) \
  QEX_REGISTER_(BOA, Adapter, Class, Interface, LateTypes, &Condition)
