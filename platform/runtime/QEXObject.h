#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXCompactVector.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXLateType.h"
#include "runtime/QEXMetaClass.h"

class QEXExtensionBase;
struct QEXExtensionKind;

// The extended object: the identity behind every interface it answers. It counts the references
// of all of them, owns one instance of each extension class created for it, and answers, in this
// order: its own class's interfaces, the dictionary's extensions of its late type, then those of
// the objects it delegates to, in the order they were added (each served under this object's identity).
class QEX_HOST_API QEXObject : public QEXBaseUnknown {
 public:
  explicit QEXObject(const QEXLateType& iType);
  QEXObject(const QEXObject&) = delete;
  QEXObject& operator=(const QEXObject&) = delete;

  HRESULT QueryInterface(const QEXIID& iIID, void** oInterface) override { return Query(iIID, oInterface); }
  ULONG AddRef() override { return ++_references; }
  ULONG Release() override { return Drop(); }
  const QEXMetaClass& GetMetaObject() const override;
  bool IsA(std::string_view iName) const override;
  bool IsAKindOf(std::string_view iName) const override;
  QEXObject* GetImpl() const override { return IsRemoved() ? nullptr : const_cast<QEXObject*>(this); }
  HRESULT InvokeChangeComponentState(int iFrom, int iTo, QEXBaseUnknown* iContext) override;
  int GetComponentState() const override { return _componentState; }

  // The same, without a virtual call, for the runtime's mixins.
  HRESULT Query(const QEXIID& iIID, void** oInterface);
  ULONG Drop();
  // Whether a query of the interface succeeds, answered as the query is (making the extension that
  // serves it on first demand) but counting no reference, so that the instance serving it is not read:
  // a test of kind over many objects reads the objects alone.
  bool Answers(const QEXIID& iIID) { return Served(iIID) != nullptr; }
  // Whether a query of the interface can succeed at all: false when neither the object's class nor a
  // registration on its type or on a delegate's serves it, whatever the registrations' conditions say.
  // It reads the object and the dictionary alone, and makes no extension: a test of kind over many
  // objects sets most of them aside with it, and queries only the others.
  bool MayAnswer(const QEXIID& iIID);

  // A hint, with no effect on what the object answers: its table of extensions is brought toward the
  // processor's cache, so that a traversal of many objects can ask it for the next one while it queries
  // the current one, rather than wait for each table in turn.
  void Prefetch() const { _extensions.Prefetch(LateType()); }

  const QEXLateType& LateType() const { return *reinterpret_cast<const QEXLateType*>(_type & ~kRemoved); }
  bool IsRemoved() const { return (_type & kRemoved) != 0; }
  // From now on the object answers only its identity and its handles hold nothing.
  void MarkRemoved() { _type |= kRemoved; }

  // Another object whose interfaces this one answers when neither it nor its extensions do; one
  // reference is held until it is removed or the object releases its caches. 0 on success; non-zero
  // for a null object, the object itself or one already delegated to.
  int AddDelegatedInterface(QEXObject* iDelegate);
  // 0 on success; non-zero when the object was not delegated to. The second argument is reserved.
  int RemoveDelegatedInterface(QEXObject* iDelegate, int iReserved = 0);
  std::span<QEXObject* const> Delegates() const { return {_delegates.data(), _delegates.size()}; }

  // Objects are many and small, like their extension instances, and lie among objects of their size
  // in the same heap rather than in a heap block each.
  static void* operator new(std::size_t iSize);
  static void operator delete(void* iObject, std::size_t iSize) noexcept;

  // The object lives until the end of the run (a shared service, an interned key): it holds a
  // reference on itself and leaves the leak tracer.
  void KeepForTheRun();

  // Drops every reference held by the object's extensions and its delegates, so that closing a
  // document leaves no cycle. The extensions themselves live until the object does.
  void ReleaseCaches();

  // The instance of an extension class serving this object (for the data of iTarget: this object,
  // or one of its delegates), created and bound on first demand; null when its constructor raised.
  QEXExtensionBase* Extension(const QEXExtensionKind& iKind, QEXObject& iTarget);

 protected:
  virtual ~QEXObject();
  // Interfaces that the object's own class implements; null for any other.
  virtual void* QueryNative(const QEXIID& iIID);

 private:
  friend class QEXExtensionBase;
  // The object's extension instances, oldest first, each with a key of its class, in the room of one
  // pointer. The keys lie together before the instances, so that finding one reads four bytes a slot
  // beside the count and then the instance's address alone, not the instance (an object's instances
  // lie apart on the heap, made as they were first asked for): a key also tells whether its instance
  // serves the object's own data, and only one serving a delegate's is read to know which. A slot takes
  // twelve bytes.
  class Slots {
   public:
    Slots() = default;
    Slots(const Slots&) = delete;
    Slots& operator=(const Slots&) = delete;
    ~Slots();

    std::size_t size() const { return _block ? _block->Size : 0; }
    bool empty() const { return size() == 0; }
    QEXExtensionBase* Instance(std::size_t iAt) const { return Instances()[iAt]; }
    // The class number of the instance in that slot.
    std::uint32_t Class(std::size_t iAt) const { return Keys()[iAt] >> 1; }
    // The instance of the class that serves iTarget's data (iOwn when that is the object's own);
    // null when there is none.
    QEXExtensionBase* Find(std::uint32_t iClass, const QEXObject& iTarget, bool iOwn) const;
    // At its first, the block makes room for the usual number of slots.
    void Add(std::uint32_t iClass, QEXExtensionBase* iInstance, bool iOwn, std::size_t iUsual);
    // The slot goes; those after it keep their order.
    void Remove(std::size_t iAt);
    // Asks for the lines of the block as it is when it holds the type's usual number of slots, read
    // from the type rather than from the block, which is what is not at hand yet. A prefetch never
    // faults: past the end of a smaller block it only asks for a line that is not needed.
    void Prefetch(const QEXLateType& iType) const;

   private:
    struct Header {
      std::uint32_t Size;
      std::uint32_t Capacity;
    };
    // The class number, then whether the instance serves a delegate's data.
    static std::uint32_t Key(std::uint32_t iClass, bool iOwn) { return iClass << 1 | (iOwn ? 0 : 1); }
    static std::size_t Bytes(std::size_t iCapacity) {
      return InstancesOffset(iCapacity) + iCapacity * sizeof(QEXExtensionBase*);
    }
    static std::size_t InstancesOffset(std::size_t iCapacity) {
      const std::size_t keys = sizeof(Header) + iCapacity * sizeof(std::uint32_t);
      return (keys + alignof(QEXExtensionBase*) - 1) / alignof(QEXExtensionBase*) *
             alignof(QEXExtensionBase*);
    }
    // The block: its header, then room for as many keys, then for as many instances.
    std::uint32_t* Keys() const { return reinterpret_cast<std::uint32_t*>(_block + 1); }
    QEXExtensionBase** Instances() const {
      return reinterpret_cast<QEXExtensionBase**>(reinterpret_cast<std::byte*>(_block) +
                                                  InstancesOffset(_block->Capacity));
    }

    Header* _block = nullptr;
  };
  // The interface a query hands out, before its reference is counted; null when none serves it.
  void* Served(const QEXIID& iIID);
  void* ServeFrom(QEXObject& iTarget, const QEXIID& iIID);
  void DestroyExtensions();

  ULONG _references = 1;
  int _componentState = static_cast<int>(QEXComponentState::Live);
  // The late type's address, marked in its lowest bit once the object is removed.
  static constexpr std::uintptr_t kRemoved = 1;
  std::uintptr_t _type;
  QEXCompactVector<QEXObject*> _delegates;
  // Each instance also knows the object whose data it serves.
  Slots _extensions;
};

// Final overriders of the base interface for an object class that implements interfaces itself.
template <class... Interfaces>
class QEXObjectWith : public QEXObject, public Interfaces... {
  // Naming the interfaces here makes every library that implements one know it by name.
  static inline const bool kNamedAll = (Interfaces::kNamed && ...);

 public:
  explicit QEXObjectWith(const QEXLateType& iType) : QEXObject(iType) { (void)kNamedAll; }

  HRESULT QueryInterface(const QEXIID& iIID, void** oInterface) final { return Query(iIID, oInterface); }
  ULONG AddRef() final { return QEXObject::AddRef(); }
  ULONG Release() final { return Drop(); }
  const QEXMetaClass& GetMetaObject() const final { return QEXObject::GetMetaObject(); }
  bool IsA(std::string_view iName) const final { return QEXObject::IsA(iName); }
  bool IsAKindOf(std::string_view iName) const final { return QEXObject::IsAKindOf(iName); }
  QEXObject* GetImpl() const final { return QEXObject::GetImpl(); }
  HRESULT InvokeChangeComponentState(int iFrom, int iTo, QEXBaseUnknown* iContext) final {
    return QEXObject::InvokeChangeComponentState(iFrom, iTo, iContext);
  }
  int GetComponentState() const final { return QEXObject::GetComponentState(); }

 protected:
  void* QueryNative(const QEXIID& iIID) override {
    void* found = nullptr;
    ((found = found ? found : (iIID == Interfaces::kIID ? static_cast<Interfaces*>(this) : nullptr)), ...);
    return found;
  }
};
