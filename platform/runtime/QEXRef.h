#pragma once

#include <utility>

// An owning reference on an object of a known class (the host's own classes: features, containers),
// where a handle on an interface would lose the class. Holds one reference; releases on destruction.
template <class Object>
class QEXRef {
 public:
  QEXRef() = default;
  QEXRef(const QEXRef& iOther) : _object(iOther._object) {
    if (_object) _object->AddRef();
  }
  QEXRef(QEXRef&& iOther) noexcept : _object(std::exchange(iOther._object, nullptr)) {}
  ~QEXRef() { Reset(); }
  QEXRef& operator=(QEXRef iOther) noexcept {
    std::swap(_object, iOther._object);
    return *this;
  }

  // Takes over the reference that a creator handed out.
  static QEXRef Adopt(Object* iObject) {
    QEXRef reference;
    reference._object = iObject;
    return reference;
  }
  // Takes a reference of its own.
  static QEXRef Share(Object* iObject) {
    if (iObject) iObject->AddRef();
    return Adopt(iObject);
  }

  void Reset() {
    if (_object) std::exchange(_object, nullptr)->Release();
  }
  Object* Get() const { return _object; }
  Object* operator->() const { return _object; }
  Object& operator*() const { return *_object; }
  explicit operator bool() const { return _object != nullptr; }

 private:
  Object* _object = nullptr;
};
