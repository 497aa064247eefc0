#pragma once

#include <string_view>

#include "runtime/QEXObject.h"

// The state shared by the interfaces of one extension instance: the object it extends. An instance
// is created by the runtime on first demand, already bound, and lives as long as that object.
class QEX_HOST_API QEXExtensionBase {
 public:
  QEXExtensionBase(const QEXExtensionBase&) = delete;
  QEXExtensionBase& operator=(const QEXExtensionBase&) = delete;
  virtual ~QEXExtensionBase();

  // The extended object: the identity of every interface this instance serves.
  QEXObject& Object() const { return *_object; }
  // The object whose data the instance serves: the extended object, or the object it delegates to.
  QEXObject& Target() const { return *_target; }
  const QEXMetaClass& Class() const { return *_class; }

  // Called when the extended object's document closes: drop every cached reference.
  virtual void ReleaseCaches() {}

 protected:
  // Binds to the object the runtime is creating this instance for, before any constructor body.
  QEXExtensionBase();

 private:
  QEXObject* _object;
  QEXObject* _target;
  const QEXMetaClass* _class;
};

// The base of an extension: it derives from the interfaces it serves, and every one of them
// counts on, and queries through, the extended object.
template <class... Interfaces>
class QEXExtension : public QEXExtensionBase, public Interfaces... {
 public:
  HRESULT QueryInterface(const QEXIID& iIID, void** oInterface) final {
    return Object().Query(iIID, oInterface);
  }
  ULONG AddRef() final { return Object().AddRef(); }
  ULONG Release() final { return Object().Drop(); }
  const QEXMetaClass& GetMetaObject() const final { return Class(); }
  bool IsA(std::string_view iName) const final { return Class().Name() == iName || Object().IsA(iName); }
  bool IsAKindOf(std::string_view iName) const final {
    return Class().Name() == iName || Object().IsAKindOf(iName);
  }
  QEXObject* GetImpl() const final { return Object().GetImpl(); }

 protected:
  QEXExtension() = default;
};
