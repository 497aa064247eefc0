#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"

// Reports a dereferenced empty handle and raises QEXError.
[[noreturn]] QEX_HOST_API void QEXNullHandleDereferenced();

// A handle on an interface: holds one reference, casts by interface query when it is given another
// interface, releases on destruction. It holds nothing (IsNull) once its object is removed.
template <class Interface>
class QEX_var {
 public:
  QEX_var() = default;
  QEX_var(std::nullptr_t) {}
  // Takes a reference of its own: from the same interface directly, from any other by query.
  template <class Other>
  QEX_var(Other* iPointer) {
    Assign(iPointer);
  }
  QEX_var(const QEX_var& iOther) { Assign(iOther._pointer); }
  QEX_var(QEX_var&& iOther) noexcept : _pointer(std::exchange(iOther._pointer, nullptr)) {}
  template <class Other>
  QEX_var(const QEX_var<Other>& iOther) {
    Assign(iOther.Get());
  }
  ~QEX_var() { Reset(); }

  QEX_var& operator=(const QEX_var& iOther) {
    if (this != &iOther) QEX_var(iOther).Swap(*this);
    return *this;
  }
  QEX_var& operator=(QEX_var&& iOther) noexcept {
    QEX_var(std::move(iOther)).Swap(*this);
    return *this;
  }
  template <class Other>
  QEX_var& operator=(const QEX_var<Other>& iOther) {
    QEX_var(iOther).Swap(*this);
    return *this;
  }
  template <class Other>
  QEX_var& operator=(Other* iPointer) {
    QEX_var(iPointer).Swap(*this);
    return *this;
  }
  QEX_var& operator=(std::nullptr_t) {
    Reset();
    return *this;
  }

  // Takes over a reference that a creator or an out-argument handed out.
  static QEX_var Adopt(Interface* iPointer) {
    QEX_var handle;
    handle._pointer = iPointer;
    return handle;
  }
  // For an out-argument of type Interface**: empties the handle, which then adopts what is written.
  Interface** Out() {
    Reset();
    return &_pointer;
  }
  // For an out-argument of type void** (an interface query).
  void** OutVoid() {
    Reset();
    return reinterpret_cast<void**>(&_pointer);
  }
  // Hands the reference over to the caller.
  Interface* Detach() { return std::exchange(_pointer, nullptr); }

  void Reset() {
    if (_pointer) std::exchange(_pointer, nullptr)->Release();
  }
  void Swap(QEX_var& iOther) noexcept { std::swap(_pointer, iOther._pointer); }

  // Holds nothing, or an object that is removed or closed (a plain interface, which cannot tell,
  // holds nothing only when empty).
  bool IsNull() const {
    if constexpr (std::is_base_of_v<QEXBaseUnknown, Interface>) {
      return !_pointer || !_pointer->GetImpl();
    } else {
      return !_pointer;
    }
  }
  explicit operator bool() const { return !IsNull(); }
  // The pointer as held, even on a removed object; no reference is added.
  Interface* Get() const { return _pointer; }
  Interface* operator->() const {
    if (!_pointer) QEXNullHandleDereferenced();
    return _pointer;
  }
  Interface& operator*() const { return *operator->(); }

 private:
  template <class Other>
  void Assign(Other* iPointer) {
    if (!iPointer) return;
    // The base interface always comes by query, so that it designates the object's identity.
    constexpr bool kIsIdentity =
        std::is_same_v<Interface, QEXBaseUnknown> || std::is_same_v<Interface, IUnknown>;
    if constexpr (std::is_same_v<Other, Interface> ||
                  (std::is_convertible_v<Other*, Interface*> && !kIsIdentity)) {
      _pointer = iPointer;
      _pointer->AddRef();
    } else {
      void* found = nullptr;
      if (iPointer->QueryInterface(Interface::kIID, &found) >= 0) _pointer = static_cast<Interface*>(found);
    }
  }

  Interface* _pointer = nullptr;
};

template <class First, class Second>
bool operator==(const QEX_var<First>& iFirst, const QEX_var<Second>& iSecond) {
  return QEXComCmp(iFirst.Get(), iSecond.Get());
}

using QEXBaseUnknown_var = QEX_var<QEXBaseUnknown>;

// An interface of an object as a new handle; empty when the object does not answer it.
template <class Interface, class Other>
QEX_var<Interface> QEXQuery(Other* iObject) {
  return QEX_var<Interface>(iObject);
}
template <class Interface, class Other>
QEX_var<Interface> QEXQuery(const QEX_var<Other>& iObject) {
  return QEX_var<Interface>(iObject);
}
