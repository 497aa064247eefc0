#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "runtime/QEXObject.h"

// The state shared by the interfaces of one extension instance: the object it extends. An instance
// is created by the runtime on first demand, already bound, and lives as long as that object.
//
// The base keeps no table of virtual functions of its own: each interface an instance serves brings
// one already, and an object may hold dozens of instances. The runtime destroys an instance, and has
// it release its caches, through its class's QEXExtensionKind.
class QEX_HOST_API QEXExtensionBase {
 public:
  QEXExtensionBase(const QEXExtensionBase&) = delete;
  QEXExtensionBase& operator=(const QEXExtensionBase&) = delete;

  // The extended object: the identity of every interface this instance serves.
  QEXObject& Object() const { return Delegated() ? *AsDelegation()->Object : *AsObject(); }
  // The object whose data the instance serves: the extended object, or the object it delegates to.
  QEXObject& Target() const { return Delegated() ? *AsDelegation()->Target : *AsObject(); }

  // Instances are many, small and kept as long as their object: they lie among instances of their
  // size rather than in a heap block each.
  static void* operator new(std::size_t iSize);
  static void operator delete(void* iInstance, std::size_t iSize) noexcept;

 protected:
  // Binds to the object the runtime is creating this instance for, before any constructor body.
  QEXExtensionBase();
  ~QEXExtensionBase();

 private:
  // The two objects of an instance that serves a delegate's data, which few do.
  struct Delegation {
    QEXObject* Object;
    QEXObject* Target;
  };
  static constexpr std::uintptr_t kDelegated = 1;
  bool Delegated() const { return (_binding & kDelegated) != 0; }
  QEXObject* AsObject() const { return reinterpret_cast<QEXObject*>(_binding); }
  Delegation* AsDelegation() const { return reinterpret_cast<Delegation*>(_binding & ~kDelegated); }

  // The extended object, which is also the one whose data the instance serves; or, marked in its
  // lowest bit, the address of its Delegation.
  std::uintptr_t _binding;
};

// What the runtime does with the instances of one extension class, which it holds by their base.
struct QEXExtensionKind {
  const QEXMetaClass& (*Class)();
  QEXExtensionBase* (*Create)();
  void (*Destroy)(QEXExtensionBase* iInstance) noexcept;
  void (*ReleaseCaches)(QEXExtensionBase* iInstance);
};

namespace qex::detail {
// The overriders of the plain interface-query base: every interface of the instance counts on, and
// queries through, the extended object.
template <class... Interfaces>
class QEXExtensionCounting : public QEXExtensionBase, public Interfaces... {
 public:
  HRESULT QueryInterface(const QEXIID& iIID, void** oInterface) final {
    return Object().Query(iIID, oInterface);
  }
  ULONG AddRef() final { return Object().AddRef(); }
  ULONG Release() final { return Object().Drop(); }

  // Its class, found from its run-time type: the instance does not keep it.
  const QEXMetaClass& Class() const { return QEXMetaClass::Of(typeid(*this)); }

  // Called when the extended object's document closes: drop every cached reference.
  virtual void ReleaseCaches() {}

  virtual ~QEXExtensionCounting() = default;

 protected:
  QEXExtensionCounting() = default;
};

// And those of the base of every interface, for an instance that serves at least one.
template <class... Interfaces>
class QEXExtensionDescribed : public QEXExtensionCounting<Interfaces...> {
  using Counting = QEXExtensionCounting<Interfaces...>;

 public:
  const QEXMetaClass& GetMetaObject() const final { return Counting::Class(); }
  bool IsA(std::string_view iName) const final {
    return Counting::Class().Name() == iName || Counting::Object().IsA(iName);
  }
  bool IsAKindOf(std::string_view iName) const final {
    return Counting::Class().Name() == iName || Counting::Object().IsAKindOf(iName);
  }
  QEXObject* GetImpl() const final { return Counting::Object().GetImpl(); }
  HRESULT InvokeChangeComponentState(int iFrom, int iTo, QEXBaseUnknown* iContext) final {
    return Counting::Object().InvokeChangeComponentState(iFrom, iTo, iContext);
  }
  int GetComponentState() const final { return Counting::Object().GetComponentState(); }

 protected:
  QEXExtensionDescribed() = default;
};

template <class... Interfaces>
inline constexpr bool kAnyDescribedInterface = (std::is_base_of_v<QEXBaseUnknown, Interfaces> || ...);
}  // namespace qex::detail

// The base of an extension: it derives from the interfaces it serves, which may be interfaces of the
// system or plain interfaces (deriving from IUnknown alone), and every one of them counts on, and
// queries through, the extended object.
template <class... Interfaces>
using QEXExtension = std::conditional_t<qex::detail::kAnyDescribedInterface<Interfaces...>,
                                        qex::detail::QEXExtensionDescribed<Interfaces...>,
                                        qex::detail::QEXExtensionCounting<Interfaces...>>;
