#include "runtime/QEXObject.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

#include "runtime/QEXDictionary.h"
#include "runtime/QEXError.h"
#include "runtime/QEXExtension.h"
#include "runtime/QEXInstanceHeap.h"
#include "runtime/QEXLeakTracer.h"

namespace {
// The binding of the extension instance being created; read by its base constructor.
struct PendingBinding {
  QEXObject* Object = nullptr;
  QEXObject* Target = nullptr;
  const QEXMetaClass* Class = nullptr;
};
thread_local PendingBinding tPending;

// The kind of each extension class that has had an instance, by its class number: how the runtime
// destroys the instances it holds by their base. Never destroyed: an object held by a static handle is
// released after the static destructors ran, and its instances with it.
std::vector<const QEXExtensionKind*>& Kinds() {
  static auto* const kinds = new std::vector<const QEXExtensionKind*>();
  return *kinds;
}

const QEXExtensionKind& KindOf(std::uint32_t iClass) {
  return *Kinds()[iClass];
}

void Know(const QEXExtensionKind& iKind, std::uint32_t iClass) {
  std::vector<const QEXExtensionKind*>& kinds = Kinds();
  if (kinds.size() <= iClass) kinds.resize(iClass + 1, nullptr);
  kinds[iClass] = &iKind;
}
}  // namespace

QEXObject::QEXObject(const QEXLateType& iType) : _type(reinterpret_cast<std::uintptr_t>(&iType)) {
  static_assert(alignof(QEXLateType) > kRemoved, "the mark lies in bits an address leaves clear");
  QEXLeakTracer::Push(this);
}

QEXObject::~QEXObject() {
  DestroyExtensions();
  for (QEXObject* delegate : std::exchange(_delegates, {})) delegate->Drop();
  QEXLeakTracer::Pop(this);
}

void QEXObject::DestroyExtensions() {
  // Newest first. A destructor may still take a handle on the object: it is whole until they are gone.
  while (!_extensions.empty()) {
    const std::size_t last = _extensions.size() - 1;
    QEXExtensionBase* instance = _extensions.Instance(last);
    const QEXExtensionKind& kind = KindOf(_extensions.Class(last));
    _extensions.Remove(last);
    QEXObject& target = instance->Target();
    kind.Destroy(instance);
    if (&target != this) target.Drop();
  }
}

ULONG QEXObject::Drop() {
  if (--_references > 0) return _references;
  // The last reference: the extensions go while the object, derived classes included, is whole; the
  // reference held meanwhile keeps their handles on it from deleting it a second time.
  ++_references;
  DestroyExtensions();
  if (--_references > 0) return _references;
  delete this;
  return 0;
}

const QEXMetaClass& QEXObject::GetMetaObject() const {
  return QEXMetaClass::Of(typeid(*this));
}

bool QEXObject::IsA(std::string_view iName) const {
  return LateType().Name() == iName || GetMetaObject().Name() == iName;
}

bool QEXObject::IsAKindOf(std::string_view iName) const {
  return LateType().IsAKindOf(iName) || GetMetaObject().Name() == iName;
}

HRESULT QEXObject::InvokeChangeComponentState(int iFrom, int iTo, QEXBaseUnknown*) {
  if (_componentState != iFrom) return E_FAIL;
  _componentState = iTo;
  return S_OK;
}

void* QEXObject::QueryNative(const QEXIID&) {
  return nullptr;
}

HRESULT QEXObject::Query(const QEXIID& iIID, void** oInterface) {
  if (!oInterface) return E_INVALIDARG;
  *oInterface = nullptr;
  void* const found = Served(iIID);
  if (!found) return E_NOINTERFACE;
  ++_references;
  *oInterface = found;
  return S_OK;
}

void* QEXObject::Served(const QEXIID& iIID) {
  if (iIID == QEXBaseUnknown::kIID || iIID == IUnknown::kIID) return static_cast<QEXBaseUnknown*>(this);
  if (IsRemoved()) return nullptr;
  void* found = QueryNative(iIID);
  if (!found) found = ServeFrom(*this, iIID);
  for (std::size_t i = 0; !found && i < _delegates.size(); ++i) found = ServeFrom(*_delegates[i], iIID);
  return found;
}

bool QEXObject::MayAnswer(const QEXIID& iIID) {
  if (iIID == QEXBaseUnknown::kIID || iIID == IUnknown::kIID) return true;
  if (IsRemoved()) return false;
  if (QueryNative(iIID) || !LateType().EntriesFor(iIID).empty()) return true;
  return std::any_of(_delegates.begin(), _delegates.end(),
                     [&](QEXObject* iDelegate) { return !iDelegate->LateType().EntriesFor(iIID).empty(); });
}

void* QEXObject::ServeFrom(QEXObject& iTarget, const QEXIID& iIID) {
  const QEXDictionaryEntry* entry = QEXDictionary::Find(iTarget.LateType(), iIID, &iTarget);
  return entry ? entry->Create(*this, iTarget) : nullptr;
}

QEXExtensionBase* QEXObject::Extension(const QEXExtensionKind& iKind, QEXObject& iTarget) {
  const QEXMetaClass& kind = iKind.Class();
  if (QEXExtensionBase* known = _extensions.Find(kind.Number(), iTarget, &iTarget == this)) return known;
  const PendingBinding outer = tPending;
  tPending = {this, &iTarget, &kind};
  const std::size_t known = _extensions.size();
  QEXExtensionBase* instance = nullptr;
  // A constructor that raises serves nothing: the query fails, and nothing passes through it.
  QEXGuarded(kind.Name().c_str(), [&] {
    Know(iKind, kind.Number());
    instance = iKind.Create();
  });
  tPending = outer;
  if (!instance && _extensions.size() > known) {
    // The instance was known from its base's constructor on, before anything its own constructor
    // made: the first entry since is what is left of it, and is only taken out, never read.
    _extensions.Remove(known);
    if (&iTarget != this) iTarget.Drop();
  }
  return instance;
}

// Under the address sanitizer objects take heap blocks of their own, which it holds back a while once
// freed: a handle kept past its object's end, which removal leaves callers with, then reads freed
// memory and is reported, rather than reading the next object of its size in the slot it freed.
#if defined(__SANITIZE_ADDRESS__)
void* QEXObject::operator new(std::size_t iSize) {
  return ::operator new(iSize);
}

void QEXObject::operator delete(void* iObject, std::size_t iSize) noexcept {
  ::operator delete(iObject, iSize);
}
#else
void* QEXObject::operator new(std::size_t iSize) {
  return QEXInstanceHeap::The().Take(iSize);
}

void QEXObject::operator delete(void* iObject, std::size_t iSize) noexcept {
  QEXInstanceHeap::The().Give(iObject, iSize);
}
#endif

QEXObject::Slots::~Slots() {
  if (_block) QEXInstanceHeap::The().Give(_block, Bytes(_block->Capacity));
}

QEXExtensionBase* QEXObject::Slots::Find(std::uint32_t iClass, const QEXObject& iTarget, bool iOwn) const {
  if (!_block) return nullptr;
  const std::uint32_t key = Key(iClass, iOwn);
  const std::uint32_t* const keys = Keys();
  const std::uint32_t* const end = keys + _block->Size;
  for (const std::uint32_t* at = std::find(keys, end, key); at != end; at = std::find(at + 1, end, key))
    if (QEXExtensionBase* instance = Instances()[at - keys]; iOwn || &instance->Target() == &iTarget)
      return instance;
  return nullptr;
}

void QEXObject::Slots::Add(std::uint32_t iClass, QEXExtensionBase* iInstance, bool iOwn, std::size_t iUsual) {
  const std::size_t count = size();
  if (!_block || count == _block->Capacity) {
    Slots grown;
    const std::size_t capacity = _block ? 2 * count : std::max<std::size_t>(iUsual, 1);
    grown._block = static_cast<Header*>(QEXInstanceHeap::The().Take(Bytes(capacity)));
    *grown._block = {static_cast<std::uint32_t>(count), static_cast<std::uint32_t>(capacity)};
    if (_block) {
      std::copy_n(Keys(), count, grown.Keys());
      std::copy_n(Instances(), count, grown.Instances());
    }
    std::swap(_block, grown._block);  // the old block goes with grown
  }
  Keys()[count] = Key(iClass, iOwn);
  Instances()[count] = iInstance;
  ++_block->Size;
}

void QEXObject::Slots::Prefetch(const QEXLateType& iType) const {
  if (!_block) return;
  constexpr std::size_t kLine = 64;
  const std::size_t usual = iType.UsualExtensions();
  const auto* const first = reinterpret_cast<const std::byte*>(_block);
  for (std::size_t at = 0; at < Bytes(usual); at += kLine) __builtin_prefetch(first + at);
}

void QEXObject::Slots::Remove(std::size_t iAt) {
  const std::size_t count = size();
  std::copy(Keys() + iAt + 1, Keys() + count, Keys() + iAt);
  std::copy(Instances() + iAt + 1, Instances() + count, Instances() + iAt);
  --_block->Size;
}

int QEXObject::AddDelegatedInterface(QEXObject* iDelegate) {
  if (!iDelegate || iDelegate == this ||
      std::find(_delegates.begin(), _delegates.end(), iDelegate) != _delegates.end())
    return 1;
  iDelegate->AddRef();
  _delegates.push_back(iDelegate);
  return 0;
}

int QEXObject::RemoveDelegatedInterface(QEXObject* iDelegate, int) {
  const auto found = std::find(_delegates.begin(), _delegates.end(), iDelegate);
  if (found == _delegates.end()) return 1;
  _delegates.erase(found);
  iDelegate->Drop();
  return 0;
}

void QEXObject::KeepForTheRun() {
  ++_references;
  QEXLeakTracer::Pop(this);
}

void QEXObject::ReleaseCaches() {
  // A cache may release the last outside reference to this object: keep it whole meanwhile.
  ++_references;
  for (std::size_t i = 0; i < _extensions.size(); ++i)
    KindOf(_extensions.Class(i)).ReleaseCaches(_extensions.Instance(i));
  for (QEXObject* delegate : std::exchange(_delegates, {})) delegate->Drop();
  Drop();
}

QEXExtensionBase::QEXExtensionBase() : _binding(reinterpret_cast<std::uintptr_t>(tPending.Object)) {
  QEXObject* const object = tPending.Object;
  QEXObject* const target = tPending.Target;
  if (!object) throw QEXError("an extension is created by the runtime, for the object it extends");
  const QEXMetaClass* kind = tPending.Class;
  tPending = {};
  if (target != object) {
    static_assert(alignof(Delegation) > kDelegated, "the mark lies in bits an address leaves clear");
    void* const room = QEXInstanceHeap::The().Take(sizeof(Delegation));
    _binding = reinterpret_cast<std::uintptr_t>(::new (room) Delegation{object, target}) | kDelegated;
  }
  // Known to its object before the derived constructors run, so that a query made by their bodies
  // reaches this instance rather than creating a second one.
  const QEXLateType& type = object->LateType();
  try {
    object->_extensions.Add(kind->Number(), this, target == object, type.UsualExtensions());
    type.HeldExtensions(object->_extensions.size());
    // An instance serving a delegate's data keeps that delegate alive as long as itself.
    if (target != object) target->AddRef();
    QEXLeakTracer::Push(this);
  } catch (...) {
    // The slot and the reference on the delegate, when made, are undone by the runtime as it sees
    // the instance was not made; the record is this constructor's own.
    if (Delegated()) QEXInstanceHeap::The().Give(AsDelegation(), sizeof(Delegation));
    throw;
  }
}

void* QEXExtensionBase::operator new(std::size_t iSize) {
  return QEXInstanceHeap::The().Take(iSize);
}

void QEXExtensionBase::operator delete(void* iInstance, std::size_t iSize) noexcept {
  QEXInstanceHeap::The().Give(iInstance, iSize);
}

QEXExtensionBase::~QEXExtensionBase() {
  if (Delegated()) QEXInstanceHeap::The().Give(AsDelegation(), sizeof(Delegation));
  QEXLeakTracer::Pop(this);
}
