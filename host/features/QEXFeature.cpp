#include "QEXFeature.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <type_traits>

#include "QEXFeatureCatalogRegistry.h"
#include "QEXFeatureContainer.h"
#include "features/LifeCycleObject.h"
#include "features/QEXIBuild.h"
#include "features/QEXOsmCreateEarlateBlockByName.h"
#include "features/QEXOsmEarlyEmulator.h"
#include "features/QEXSpecLifeCycleObjectExt.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXError.h"

// A slot of any layout, in any of a feature's blocs, has its place in the feature's table.
static_assert(QEXFeatureLayout::kMostSlots == QEXSlotTable::kMostNumbers);

namespace {
// One clock for every stamp: edits and builds are ordered against each other.
std::int64_t gClock = 0;
std::int64_t Tick() {
  return ++gClock;
}
// The walks of features, each numbered: the up-to-date test, the walk of dependents and the listing
// of inputs. None of them runs inside another, so that one mark on each feature serves them all.
std::uint64_t gWalks = 0;

// The list of a walk of dependents, taken from buffers kept from one walk to the next so that walks
// allocate nothing once the model stops growing. A walk's hooks may edit, and walk again, while the
// walk's list is read: each walk in progress has its own buffer.
class WalkBuffer {
 public:
  WalkBuffer() : Features(Buffer(gDepth++)) {}
  ~WalkBuffer() { --gDepth; }
  WalkBuffer(const WalkBuffer&) = delete;
  WalkBuffer& operator=(const WalkBuffer&) = delete;
  std::vector<QEXFeature*>& Features;

 private:
  static std::vector<QEXFeature*>& Buffer(std::size_t iDepth) {
    // A deque keeps the buffers in place as it grows.
    static std::deque<std::vector<QEXFeature*>> buffers;
    if (buffers.size() <= iDepth) buffers.emplace_back();
    return buffers[iDepth];
  }
  static inline std::size_t gDepth = 0;
};

// Attributes whose edits are bookkeeping, not changes of the feature.
constexpr std::string_view kUnstampedAttributes[] = {"SchemaData", "Requirement"};
bool IsStamped(std::string_view iName) {
  return std::find(std::begin(kUnstampedAttributes), std::end(kUnstampedAttributes), iName) ==
         std::end(kUnstampedAttributes);
}

bool HoldsFeature(QEXItemKind iKind) {
  return iKind == QEXItemKind::Object || iKind == QEXItemKind::Owned;
}

QEXFeature* Target(const QEXFeatureValue& iValue) {
  const auto* target = std::get_if<QEXFeature*>(&iValue);
  return target ? *target : nullptr;
}

// The value's alternative matching an item kind.
bool Fits(QEXItemKind iKind, const QEXFeatureValue& iValue) {
  if (std::holds_alternative<std::monostate>(iValue)) return true;
  switch (iKind) {
    case QEXItemKind::Integer:
      return std::holds_alternative<int>(iValue);
    case QEXItemKind::Boolean:
      return std::holds_alternative<bool>(iValue);
    case QEXItemKind::Double:
      return std::holds_alternative<double>(iValue);
    case QEXItemKind::String:
      return std::holds_alternative<QEXStoredText>(iValue);
    case QEXItemKind::Object:
    case QEXItemKind::Owned:
      return std::holds_alternative<QEXFeature*>(iValue);
  }
  return false;
}

// Every removal goes through the feature's life-cycle interface, so that a type's extension can cut
// its ties before the modeler's own removal.
void RemoveThroughLifeCycle(QEXFeature& iFeature, int iClosing) {
  QEX_var<LifeCycleObject> lifeCycle(static_cast<QEXISpecObject*>(&iFeature));
  if (lifeCycle)
    lifeCycle->remove(iClosing);
  else
    iFeature.RemoveFromModel(iClosing != 0);
}
}  // namespace

// The modeler's own removal, served on every feature unless a type's extension takes over.
QEX_TIE(QEXSpecLifeCycleObjectExt, LifeCycleObject, "QEXFeature");

void QEXRemoveFeature(QEXBaseUnknown* iFeature, int iClosing) {
  if (QEXFeature* feature = QEXFeature::From(iFeature)) feature->RemoveFromModel(iClosing != 0);
}

QEXFeature::QEXFeature(const QEXFeatureType& iType, QEXFeatureContainer& iContainer, QEXUnicodeString iName)
    : QEXObjectWith(*iType.LateType),
      _blocs(&iType.NoBlocs()),
      _container(&iContainer),
      _name(iName),
      _changeStamp(Tick()) {
  if (!iType.AcceptsAddedAttributes) return;
  MadeRare().Added =
      std::make_unique<QEXFeatureLayout>(iType.LateType->Name(), std::span<const QEXItemDecl>());
}

QEXFeature::LastFound QEXFeature::gLastFound;

QEXFeature::~QEXFeature() {
  ForgetLastFound();
}

QEXFeature* QEXFeature::From(QEXBaseUnknown* iObject) {
  if (!iObject) return nullptr;
  return dynamic_cast<QEXFeature*>(iObject->GetImpl());
}

void QEXFeature::AddBlocOf(std::string_view iName, const QEXFeatureLayout& iLayout) {
  // The one copy of each name and layout, for the whole run: a few hundred recur in every feature of a
  // kind. Found without a copy of the name.
  struct Sought {
    std::string_view Name;
    const QEXFeatureLayout* Layout;
  };
  struct Before {
    using is_transparent = void;
    static bool Less(const Sought& iLeft, const Sought& iRight) {
      if (iLeft.Name != iRight.Name) return iLeft.Name < iRight.Name;
      return std::less<const QEXFeatureLayout*>()(iLeft.Layout, iRight.Layout);
    }
    static Sought Of(const QEXFeatureBloc& iKind) { return {iKind.Name, iKind.Layout}; }
    bool operator()(const QEXFeatureBloc& iLeft, const QEXFeatureBloc& iRight) const {
      return Less(Of(iLeft), Of(iRight));
    }
    bool operator()(const QEXFeatureBloc& iLeft, const Sought& iRight) const {
      return Less(Of(iLeft), iRight);
    }
    bool operator()(const Sought& iLeft, const QEXFeatureBloc& iRight) const {
      return Less(iLeft, Of(iRight));
    }
  };
  static std::set<QEXFeatureBloc, Before>& kinds = *new std::set<QEXFeatureBloc, Before>();
  auto found = kinds.find(Sought{iName, &iLayout});
  if (found == kinds.end()) found = kinds.insert({std::string(iName), &iLayout}).first;
  ForgetLastFound();
  _blocs = &_blocs->With(*found);
  _current = static_cast<int>(BlocCount()) - 1;
}

const QEXFeatureBlocs& QEXFeatureType::NoBlocs() const {
  if (!NoBlocsMade) NoBlocsMade.reset(new QEXFeatureBlocs{this, {}, {}});
  return *NoBlocsMade;
}

const QEXFeatureBlocs& QEXFeatureBlocs::With(const QEXFeatureBloc& iBloc) const {
  std::unique_ptr<QEXFeatureBlocs>& longer = Longer[&iBloc];
  if (!longer) {
    longer.reset(new QEXFeatureBlocs{Type, Blocs, {}});
    longer->Blocs.push_back(&iBloc);
  }
  return *longer;
}

const QEXSlotValues& QEXFeature::Stored(Place iPlace) const {
  static const QEXSlotValues kNone;
  const QEXSlotValues* values = _values.Find(iPlace.Key());
  return values ? *values : kNone;
}

// ---- finding attributes and items

QEXFeature::Place QEXFeature::Find(std::string_view iName) {
  if (IsRemoved()) return {};
  const std::uint64_t hash = QEXFeatureLayout::Hash(iName);
  int bloc = 0;
  const auto in = [&](const QEXFeatureLayout& iLayout) {
    const int slot = iLayout.Find(iName, hash);
    return slot >= 0 ? Place{&iLayout, bloc, slot} : Place{};
  };
  // The blocs in the order of LayoutOf: the type's own, the added attributes, those given.
  const QEXFeatureType& type = Type();
  if (const Place found = in(type.Attributes)) return found;
  if (type.AcceptsAddedAttributes) {
    ++bloc;
    if (const Place found = in(*_rare->Added)) return found;
  }
  for (const QEXFeatureBloc* given : _blocs->Blocs) {
    ++bloc;
    if (const Place found = in(*given->Layout)) return found;
  }
  return {};
}

QEXFeature::Place QEXFeature::Find(const QEXISpecAttrKey* iKey) {
  if (!iKey || IsRemoved()) return {};
  if (gLastFound.Feature == this && gLastFound.Key == iKey) return gLastFound.Found;
  const Place place = Find(iKey->GetName());
  if (place && place.Declared().Key == iKey) gLastFound = {this, iKey, place};
  return place;
}

QEXFeature::Place QEXFeature::FindFeatureList(const QEXISpecAttrKey* iKey) {
  const Place place = Find(iKey);
  return place && place.Declared().IsList && HoldsFeature(place.Declared().Kind) ? place : Place{};
}

int QEXFeature::Current() const {
  if (IsRemoved() || _current < 0 || _current >= static_cast<int>(BlocCount())) return -1;
  return _current;
}

QEXFeature::Rare& QEXFeature::MadeRare() {
  if (!_rare) _rare = std::make_unique<Rare>();
  return *_rare;
}

QEXFeature::LinkEntries* QEXFeature::CurrentLinks() {
  if (!_rare || Current() < 0) return nullptr;
  for (Rare::BlocLinks& links : _rare->Links)
    if (links.Bloc == _current) return &links.Entries;
  return nullptr;
}

template <class Visit>
void QEXFeature::ForEachLinkEntry(Visit&& iVisit) {
  if (!_rare) return;
  for (Rare::BlocLinks& links : _rare->Links) iVisit(links.Entries);
}

int QEXFeature::CurrentListSize(QEXItemKind iKind) {
  const int bloc = Current();
  if (bloc < 0) return 0;
  const QEXFeatureLayout& layout = LayoutOf(static_cast<std::size_t>(bloc));
  const int slot = layout.ListSlot(iKind);
  return slot < 0 ? 0 : static_cast<int>(Stored({&layout, bloc, slot}).size());
}

const QEXFeatureValue* QEXFeature::Read(Place iPlace, int iPosition) {
  if (!iPlace || iPosition < 0) return nullptr;
  const auto& values = Stored(iPlace);
  const std::size_t index = iPosition == 0 ? 0 : static_cast<std::size_t>(iPosition - 1);
  if (index >= values.size()) return nullptr;
  if (!iPlace.Declared().IsList && iPosition > 1) return nullptr;
  return &values[index];
}

template <class Value>
Value QEXFeature::ReadAs(Place iPlace, int iPosition, Value iDefault) {
  const QEXFeatureValue* value = Read(iPlace, iPosition);
  if (!value) return iDefault;
  if constexpr (std::is_same_v<Value, QEXUnicodeString>) {
    const QEXStoredText* text = std::get_if<QEXStoredText>(value);
    return text ? text->Text() : iDefault;
  } else if (const Value* typed = std::get_if<Value>(value)) {
    return *typed;
  }
  // Integers and booleans read as each other: non-zero is true, true is 1.
  if constexpr (std::is_same_v<Value, bool>) {
    if (const int* integer = std::get_if<int>(value)) return *integer != 0;
  }
  if constexpr (std::is_same_v<Value, int>) {
    if (const bool* flag = std::get_if<bool>(value)) return *flag ? 1 : 0;
  }
  return iDefault;
}

// ---- writing

HRESULT QEXFeature::Write(Place iPlace, int iPosition, QEXFeatureValue iValue) {
  if (!iPlace || iPosition < 0) return E_FAIL;
  const QEXFeatureLayout::Slot& slot = iPlace.Declared();
  if (!Fits(slot.Kind, iValue)) return E_FAIL;
  QEXSlotValues* held = Values(iPlace);
  if (!held) return E_FAIL;
  QEXSlotValues& values = *held;
  std::size_t index = 0;
  if (slot.IsList)
    index = iPosition == 0 ? values.size() : static_cast<std::size_t>(iPosition - 1);
  else if (iPosition > 1)
    return E_FAIL;
  if (index < values.size() && values[index] == iValue) return S_OK;
  if (!TakesValue(iValue)) return E_FAIL;
  if (index >= values.size()) values.resize(index + 1);
  if (values[index] == iValue) return S_OK;
  const QEXFeatureValue previous = std::exchange(values[index], iValue);
  Attach(slot, iValue);
  Detach(slot, previous);
  Touched(slot);
  return S_OK;
}

HRESULT QEXFeature::WriteFeature(Place iPlace, int iPosition, QEXBaseUnknown* iObject) {
  QEXFeature* target = nullptr;
  if (iObject) {
    target = From(iObject);
    if (!target) return E_FAIL;
  }
  return Write(iPlace, iPosition, target ? QEXFeatureValue(target) : QEXFeatureValue());
}

QEXFeature::Item QEXFeature::CurrentItem(QEXItemKind iKind, int iIndex) const {
  const int bloc = Current();
  if (bloc < 0) return {};
  const QEXFeatureLayout& layout = LayoutOf(static_cast<std::size_t>(bloc));
  const QEXFeatureLayout::Address address = layout.Locate(iKind, iIndex);
  if (address.Slot < 0) return {};
  return {{&layout, bloc, address.Slot}, address.Position};
}

HRESULT QEXFeature::WriteItem(QEXItemKind iKind, int iIndex, QEXFeatureValue iValue) {
  const Item item = CurrentItem(iKind, iIndex);
  return item.At ? Write(item.At, item.Position, std::move(iValue)) : E_FAIL;
}

void QEXFeature::Attach(const QEXFeatureLayout::Slot& iSlot, const QEXFeatureValue& iValue) {
  QEXFeature* target = Target(iValue);
  if (!target) return;
  target->AddPointer(this, !iSlot.Reference, IsInput(iSlot, *target));
  UnsettleOnUpdate();
  if (iSlot.Kind != QEXItemKind::Owned || target->_father == this) return;
  // A child has one father: taking it here takes it out of its previous owner.
  if (QEXFeature* previous = std::exchange(target->_father, this)) previous->ForgetChild(target);
  _children.push_back(target);
}

void QEXFeature::Detach(const QEXFeatureLayout::Slot& iSlot, const QEXFeatureValue& iValue) {
  // A child taken out of an item stays a child: moving children between items orphans none of them.
  if (QEXFeature* target = Target(iValue))
    target->RemovePointer(this, !iSlot.Reference, IsInput(iSlot, *target));
}

void QEXFeature::ForgetChild(QEXFeature* iChild) {
  ForgetTarget(iChild);
  _children.erase_if([&](const QEXFeature* iHeld) { return iHeld == iChild; });
  if (iChild->_father == this) iChild->_father = nullptr;
}

void QEXFeature::Touched(const QEXFeatureLayout::Slot& iSlot) {
  if (IsStamped(iSlot.Name)) Edited();
}

void QEXFeature::Edited() {
  _changeStamp = Tick();
  NotifyImpact();
}

template <class Reach>
void QEXFeature::Dependents(Reach&& iReach, std::vector<QEXFeature*>& oReached) {
  // Each feature reached is marked with this walk, so that a wide model is walked in time proportional
  // to its size.
  const std::uint64_t walk = ++gWalks;
  std::vector<QEXFeature*>& reached = oReached;
  reached.assign(1, this);
  _mark = walk;
  for (std::size_t next = 0; next < reached.size(); ++next) {
    QEXFeature* feature = reached[next];
    auto reach = [&](QEXFeature* iDependent) {
      if (!iDependent || iDependent->_mark == walk || !iReach(*iDependent)) return;
      iDependent->_mark = walk;
      reached.push_back(iDependent);
    };
    // An owner not built from the feature holds it without standing on it.
    const QEXFeature* holder = !feature->Type().BuildsIntoOwner ? feature->_father : nullptr;
    for (const Pointer& pointer : feature->_pointedBy)
      if (pointer.Standing > 0 && pointer.Source != holder) {
        // Recorded even where the walk stops, so that what a dependent knows of its changed inputs
        // stays whole.
        if (pointer.Inputs > 0) pointer.Source->InputChanged(feature);
        reach(pointer.Source);
      }
    // A child that builds into its owner is an input of it through the item holding it, if any.
    if (!holder) reach(feature->_father);
  }
}

// The edited feature and every feature that depends on it, through links or as a father, each once.
void QEXFeature::NotifyImpact() {
  ForgetChangedInputs();
  if (!QEXOsmEarlyEmulator::AnyRegistered()) {
    UnsettleOnUpdate();
    return;
  }
  const WalkBuffer impacted;
  Dependents([](const QEXFeature& iDependent) { return !iDependent.IsRemoved(); }, impacted.Features);
  for (QEXFeature* feature : impacted.Features) feature->_settled = false;
  // The hooks run once the walk is over.
  QEX_var<QEXISpecObject> keepAlive(static_cast<QEXISpecObject*>(this));
  for (QEXFeature* feature : impacted.Features)
    if (QEXOsmEarlyEmulator* hooks = feature->Hooks()) hooks->AfterNotifyImpact(feature);
}

void QEXFeature::UnsettleOnUpdate() {
  ForgetChangedInputs();
  // Nothing settled builds from a feature that is not, but through a feature being walked: the walk
  // stops at what is neither.
  if (!IsSettledOnUpdate()) return;
  const auto settled = [](const QEXFeature& iDependent) { return iDependent.IsSettledOnUpdate(); };
  const WalkBuffer reached;
  Dependents(settled, reached.Features);
  for (QEXFeature* feature : reached.Features) feature->_settled = false;
}

bool QEXFeature::IsSettledOnUpdate() const {
  return _updating || _settled;
}

void QEXFeature::SettleOnUpdate() {
  // The inputs not recorded have neither changed nor left settlement since the feature was last settled.
  bool settled = true;
  bool newerThanBuild = _changedInputsKnown && _inputNewerThanBuild;
  const auto judge = [&](const QEXFeature* iInput) {
    if (iInput->IsRemoved()) return;
    settled = settled && iInput->IsSettledOnUpdate();
    newerThanBuild = newerThanBuild || iInput->_changeStamp > _builtStamp;
  };
  if (_changedInputsKnown)
    for (const QEXFeature* input : ChangedInputs()) judge(input);
  else
    ForEachInput(judge);
  _settled = settled;
  if (!settled) return;
  ClearChangedInputs();
  _changedInputsKnown = true;
  _inputNewerThanBuild = newerThanBuild;
}

void QEXFeature::InputChanged(QEXFeature* iInput) {
  if (!_changedInputsKnown) return;
  const std::span<QEXFeature* const> recorded = ChangedInputs();
  if (std::find(recorded.begin(), recorded.end(), iInput) != recorded.end()) return;
  // Beyond a few, walking every input costs little more than searching those recorded.
  constexpr std::size_t kMostRecorded = 32;
  if (recorded.size() == kMostRecorded) {
    ForgetChangedInputs();
    return;
  }
  MadeRare().ChangedInputs.push_back(iInput);
}

void QEXFeature::ForgetChangedInputs() {
  _changedInputsKnown = false;
  ClearChangedInputs();
}

std::span<QEXFeature* const> QEXFeature::ChangedInputs() const {
  if (!_rare) return {};
  return {_rare->ChangedInputs.data(), _rare->ChangedInputs.size()};
}

void QEXFeature::ClearChangedInputs() {
  if (!_rare || _rare->ChangedInputs.empty()) return;
  _rare->ChangedInputs.clear();
  // Most features record changed inputs only now and then: the room goes with the last of them.
  if (_rare->Links.empty() && !_rare->Added && _rare->OutOfUpdate.empty()) _rare.reset();
}

QEXOsmEarlyEmulator* QEXFeature::Hooks() const {
  const std::uint64_t registration = QEXEarlyEmulatorRegistrations();
  const QEXFeatureType& type = Type();
  if (type.HooksRegistration != registration) {
    type.Hooks = QEXOsmEarlyEmulator::Find(type.LateType->Name());
    type.HooksRegistration = registration;
  }
  return type.Hooks;
}

void QEXFeature::RecordedUpToDate(bool iUpToDate) {
  if (QEXOsmEarlyEmulator* hooks = Hooks()) hooks->AfterSetUpToDate(this, iUpToDate);
}

void QEXFeature::AddPointer(QEXFeature* iSource, bool iStanding, bool iInput) {
  const std::uint16_t standing = iStanding ? 1 : 0;
  const std::uint16_t input = iInput ? 1 : 0;
  for (Pointer& pointer : _pointedBy)
    if (pointer.Source == iSource) {
      ++pointer.Links;
      pointer.Standing = static_cast<std::uint16_t>(pointer.Standing + standing);
      pointer.Inputs = static_cast<std::uint16_t>(pointer.Inputs + input);
      return;
    }
  _pointedBy.push_back({iSource, 1, standing, input});
}

void QEXFeature::Pointers::push_back(const Pointer& iPointer) {
  if (empty()) {
    _one = iPointer;
    return;
  }
  if (_many.empty()) {
    _many.resize(2);
    _many[0] = std::exchange(_one, {});
    _many[1] = iPointer;
    return;
  }
  _many.push_back(iPointer);
}

void QEXFeature::Pointers::erase(Pointer* iFirst, Pointer* iLast) {
  if (_many.empty()) {
    if (iFirst != iLast) _one = {};
    return;
  }
  _many.erase(iFirst, iLast);
  if (_many.size() != 1) return;
  _one = _many[0];
  _many.clear();
}

bool QEXFeature::TakesLinks(const QEXFeature* iSource, std::size_t iMore) const {
  const auto found = std::find_if(_pointedBy.begin(), _pointedBy.end(),
                                  [&](const Pointer& iPointer) { return iPointer.Source == iSource; });
  const std::size_t links = found == _pointedBy.end() ? 0 : found->Links;
  return iMore <= kMostLinks - links;
}

bool QEXFeature::TakesValue(const QEXFeatureValue& iValue) const {
  const QEXFeature* target = Target(iValue);
  return !target || target->TakesLinks(this, 1);
}

void QEXFeature::RemovePointer(QEXFeature* iSource, bool iStanding, bool iInput) {
  const auto found = std::find_if(_pointedBy.begin(), _pointedBy.end(),
                                  [&](const Pointer& iPointer) { return iPointer.Source == iSource; });
  if (found == _pointedBy.end()) return;
  if (iStanding) --found->Standing;
  // No longer an input of the source, it may not stay among its changed inputs.
  if (iInput && --found->Inputs == 0) iSource->ForgetChangedInputs();
  if (--found->Links == 0) _pointedBy.erase(found);
}

void QEXFeature::CountInputLinks(const QEXFeature* iSource, int iChange) {
  for (Pointer& pointer : _pointedBy)
    if (pointer.Source == iSource) pointer.Inputs = static_cast<std::uint16_t>(pointer.Inputs + iChange);
}

void QEXFeature::DropSource(const QEXFeature* iSource) {
  _pointedBy.erase_if([&](const Pointer& iPointer) { return iPointer.Source == iSource; });
}

template <class Visit>
void QEXFeature::ForEachSlot(Visit&& iVisit) {
  // A visit writes no slot that was never written: the slots stay in place.
  for (std::size_t at = 0; at < _values.size(); ++at) {
    const QEXSlotTable::Key key = _values.KeyAt(at);
    const QEXFeatureLayout& layout = LayoutOf(QEXSlotTable::BlocOf(key));
    iVisit(layout.Slots()[QEXSlotTable::SlotOf(key)], _values.ValuesAt(at));
  }
}

template <class Visit>
void QEXFeature::ForEachValue(Visit&& iVisit) {
  ForEachSlot([&](const QEXFeatureLayout::Slot& iSlot, QEXSlotValues& iValues) {
    for (QEXFeatureValue& value : iValues) iVisit(iSlot, value);
  });
}

void QEXFeature::ForgetTarget(QEXFeature* iTarget) {
  // Losing a target is an edit where writing the hole would be one.
  bool edited = false;
  ForEachValue([&](const QEXFeatureLayout::Slot& iSlot, QEXFeatureValue& iValue) {
    if (Target(iValue) != iTarget) return;
    iValue = std::monostate();
    edited = edited || IsStamped(iSlot.Name);
  });
  ForEachLinkEntry([&](LinkEntries& iLinks) {
    for (QEXFeature*& item : iLinks.Items)
      if (item == iTarget) {
        item = nullptr;
        edited = true;
      }
  });
  iTarget->DropSource(this);
  // Features that close together tell no one of the links they lose.
  if (edited && !_container->IsClosing()) Edited();
  UnsettleOnUpdate();
}

// ---- QEXISpecAttrAccess

QEXISpecAttrKey* QEXFeature::GetAttrKey(const char* iName) {
  if (!iName || IsRemoved()) return nullptr;
  const std::string_view name(iName);
  if (gLastFound.Feature == this && gLastFound.Key->GetName() == name)
    return const_cast<QEXISpecAttrKey*>(gLastFound.Key);
  const Place place = Find(name);
  if (!place) return nullptr;
  gLastFound = {this, place.Declared().Key, place};
  return const_cast<QEXISpecAttrKey*>(gLastFound.Key);
}

bool QEXFeature::HasValue(const QEXISpecAttrKey* iKey) {
  const Place place = Find(iKey);
  if (!place) return false;
  return std::any_of(Stored(place).begin(), Stored(place).end(), [](const QEXFeatureValue& iValue) {
    const auto* held = std::get_if<QEXHeldLink>(&iValue);
    return held ? !held->Object->IsRemoved() : !std::holds_alternative<std::monostate>(iValue);
  });
}

int QEXFeature::GetInteger(const QEXISpecAttrKey* iKey, int iPosition) {
  return ReadAs(Find(iKey), iPosition, 0);
}
bool QEXFeature::GetBoolean(const QEXISpecAttrKey* iKey, int iPosition) {
  return ReadAs(Find(iKey), iPosition, false);
}
double QEXFeature::GetDouble(const QEXISpecAttrKey* iKey, int iPosition) {
  return ReadAs(Find(iKey), iPosition, 0.0);
}
QEXUnicodeString QEXFeature::GetString(const QEXISpecAttrKey* iKey, int iPosition) {
  return ReadAs(Find(iKey), iPosition, QEXUnicodeString());
}
// Writing checks the kind: only an integer item also takes a boolean, stored as 1 or 0.
HRESULT QEXFeature::SetInteger(const QEXISpecAttrKey* iKey, int iValue, int iPosition) {
  return Write(Find(iKey), iPosition, iValue);
}
HRESULT QEXFeature::SetBoolean(const QEXISpecAttrKey* iKey, bool iValue, int iPosition) {
  const Place place = Find(iKey);
  if (place && place.Declared().Kind == QEXItemKind::Integer) return Write(place, iPosition, iValue ? 1 : 0);
  return Write(place, iPosition, iValue);
}
HRESULT QEXFeature::SetDouble(const QEXISpecAttrKey* iKey, double iValue, int iPosition) {
  return Write(Find(iKey), iPosition, iValue);
}
HRESULT QEXFeature::SetString(const QEXISpecAttrKey* iKey, const QEXUnicodeString& iValue, int iPosition) {
  return Write(Find(iKey), iPosition, iValue);
}

QEXISpecObject* QEXFeature::GetSpecObject(const QEXISpecAttrKey* iKey, int iPosition) {
  const QEXFeatureValue* value = Read(Find(iKey), iPosition);
  QEXFeature* target = value ? Target(*value) : nullptr;
  if (!target || target->IsRemoved()) return nullptr;
  target->AddRef();
  return target;
}

QEXBaseUnknown* QEXFeature::GetListItem(const QEXISpecAttrKey* iKey, QEXLinkResolution, int iPosition) {
  if (const QEXFeatureValue* value = Read(Find(iKey), iPosition))
    if (const auto* held = std::get_if<QEXHeldLink>(value)) {
      QEXObject* object = held->Object.Get();
      if (!object || object->IsRemoved()) return nullptr;
      object->AddRef();
      return object;
    }
  // Every target lies in this document: loading it or not resolves alike.
  const QEXISpecObject_var target = QEXISpecObject_var::Adopt(GetSpecObject(iKey, iPosition));
  return QEXBaseUnknown_var(target).Detach();
}

HRESULT QEXFeature::SetListItem(const QEXISpecAttrKey* iKey, QEXBaseUnknown* iObject, int iPosition) {
  const Place place = Find(iKey);
  if (!place || !HoldsFeature(place.Declared().Kind)) return E_FAIL;
  return WriteFeature(place, iPosition, iObject);
}

HRESULT QEXFeature::InsertListItem(const QEXISpecAttrKey* iKey, QEXBaseUnknown* iObject, int iPosition) {
  const Place place = FindFeatureList(iKey);
  if (!place) return E_FAIL;
  QEXFeature* target = From(iObject);
  if (!target) return E_FAIL;
  QEXSlotValues* values = Values(place);
  if (!values) return E_FAIL;
  if (iPosition < 1 || iPosition > static_cast<int>(values->size()) + 1) return E_INVALIDARG;
  if (!target->TakesLinks(this, 1)) return E_FAIL;
  values->insert(values->begin() + (iPosition - 1), QEXFeatureValue(target));
  Attach(place.Declared(), target);
  Touched(place.Declared());
  return S_OK;
}

HRESULT QEXFeature::RemoveListItem(const QEXISpecAttrKey* iKey, int iPosition) {
  const Place place = Find(iKey);
  if (!place || !place.Declared().IsList) return E_FAIL;
  // A slot never written holds no item.
  QEXSlotValues* values = _values.Find(place.Key());
  if (!values || iPosition < 1 || iPosition > static_cast<int>(values->size())) return E_INVALIDARG;
  const QEXFeatureValue removed = (*values)[static_cast<std::size_t>(iPosition - 1)];
  values->erase(values->begin() + (iPosition - 1));
  Detach(place.Declared(), removed);
  Touched(place.Declared());
  return S_OK;
}

HRESULT QEXFeature::RemoveListValue(const QEXISpecAttrKey* iKey, QEXBaseUnknown* iObject) {
  const Place place = FindFeatureList(iKey);
  QEXFeature* target = From(iObject);
  if (!place || !target) return E_FAIL;
  QEXSlotValues* values = _values.Find(place.Key());
  const auto removed =
      values ? values->erase_if([&](const QEXFeatureValue& iValue) { return Target(iValue) == target; }) : 0;
  if (removed == 0) return S_FALSE;
  for (std::size_t item = 0; item < removed; ++item) Detach(place.Declared(), target);
  Touched(place.Declared());
  return S_OK;
}

int QEXFeature::LocateListItem(const QEXISpecAttrKey* iKey, QEXBaseUnknown* iObject) {
  const Place place = Find(iKey);
  QEXFeature* target = From(iObject);
  if (!place || !target) return 0;
  const auto& values = Stored(place);
  const auto found = std::find(values.begin(), values.end(), QEXFeatureValue(target));
  return found == values.end() ? 0 : static_cast<int>(found - values.begin()) + 1;
}

HRESULT QEXFeature::SetListItemPosition(const QEXISpecAttrKey* iKey, QEXBaseUnknown* iObject, int iPosition) {
  const int from = LocateListItem(iKey, iObject);
  const Place place = FindFeatureList(iKey);
  // Found in the list, the item lies in a slot written.
  QEXSlotValues* held = place && from != 0 ? _values.Find(place.Key()) : nullptr;
  if (!held) return E_FAIL;
  QEXSlotValues& values = *held;
  if (iPosition < 1 || iPosition > static_cast<int>(values.size())) return E_INVALIDARG;
  if (iPosition == from) return S_OK;
  // The item moves; what the list holds stays, so links and children are untouched.
  const auto first = values.begin() + (std::min(from, iPosition) - 1);
  const auto last = values.begin() + std::max(from, iPosition);
  if (from < iPosition)
    std::rotate(first, first + 1, last);
  else
    std::rotate(first, last - 1, last);
  Touched(place.Declared());
  return S_OK;
}

HRESULT QEXFeature::ReplaceLinks(std::string_view iName, const std::vector<QEXBaseUnknown_var>& iObjects) {
  if (IsRemoved()) return E_FAIL;
  const Place place = Find(iName);
  if (!place || !place.Declared().IsList || place.Declared().Kind != QEXItemKind::Object) return E_FAIL;
  std::vector<QEXFeatureValue> values;
  for (const QEXBaseUnknown_var& object : iObjects) {
    if (QEXFeature* feature = From(object.Get())) {
      if (feature->IsRemoved()) return E_FAIL;
      values.emplace_back(feature);
      continue;
    }
    auto* held = object ? dynamic_cast<QEXObject*>(object->GetImpl()) : nullptr;
    if (!held || held->IsRemoved()) return E_FAIL;
    values.emplace_back(QEXHeldLink{QEXRef<QEXObject>::Share(held)});
  }
  // Each target's links from this feature, once the list is replaced, stay within the bound.
  std::map<QEXFeature*, std::ptrdiff_t> added;
  for (const QEXFeatureValue& value : values)
    if (QEXFeature* target = Target(value)) ++added[target];
  for (const QEXFeatureValue& value : Stored(place))
    if (QEXFeature* target = Target(value)) --added[target];
  for (const auto& [target, more] : added)
    if (more > 0 && !target->TakesLinks(this, static_cast<std::size_t>(more))) return E_FAIL;
  QEXSlotValues* stored = Values(place);
  if (!stored) return E_FAIL;
  for (const QEXFeatureValue& value : *stored) Detach(place.Declared(), value);
  stored->assign(std::move(values));
  for (const QEXFeatureValue& value : *stored) Attach(place.Declared(), value);
  Touched(place.Declared());
  return S_OK;
}

HRESULT QEXFeature::AppendLinkedItem(const QEXISpecAttrKey* iKey, QEXBaseUnknown* iLinkable, int, int) {
  const Place place = FindFeatureList(iKey);
  if (!place) return E_FAIL;
  return InsertListItem(iKey, iLinkable, static_cast<int>(Stored(place).size()) + 1) == S_OK ? S_OK : E_FAIL;
}

int QEXFeature::GetUpdateState(const QEXISpecAttrKey* iKey) {
  const Place place = Find(iKey);
  if (!place) return 0;
  return TakesPartInUpdate(place.Declared()) ? 1 : 0;
}

HRESULT QEXFeature::SetUpdateState(const QEXISpecAttrKey* iKey, bool iActive) {
  const Place place = FindFeatureList(iKey);
  if (!place) return E_FAIL;
  const std::string& name = place.Declared().Name;
  // What the lists of that name hold stops or starts being an input.
  const auto countInputs = [&](int iChange) {
    ForEachValue([&](const QEXFeatureLayout::Slot& iSlot, const QEXFeatureValue& iValue) {
      if (QEXFeature* target = Target(iValue); target && iSlot.Name == name && IsInput(iSlot, *target))
        target->CountInputLinks(this, iChange);
    });
  };
  countInputs(-1);
  if (_rare) _rare->OutOfUpdate.erase_if([&](const std::string& iHeld) { return iHeld == name; });
  if (!iActive) MadeRare().OutOfUpdate.push_back(name);
  countInputs(1);
  UnsettleOnUpdate();
  return S_OK;
}

bool QEXFeature::TakesPartInUpdate(const QEXFeatureLayout::Slot& iSlot) const {
  return !_rare || std::find(_rare->OutOfUpdate.begin(), _rare->OutOfUpdate.end(), iSlot.Name) ==
                       _rare->OutOfUpdate.end();
}

HRESULT QEXFeature::ListObjectsOfType(const QEXISpecAttrKey* iKey, const char* iInterfaceName,
                                      QEXListValQEXBaseUnknown_var& ioObjects) {
  const Place place = FindFeatureList(iKey);
  if (!place) return E_FAIL;
  const QEXIID* asked = iInterfaceName ? QEXDictionary::FindInterface(iInterfaceName) : nullptr;
  if (iInterfaceName && !asked) return E_FAIL;
  for (const QEXFeatureValue& value : Stored(place)) {
    QEXFeature* member = Target(value);
    if (!member || member->IsRemoved()) continue;
    QEXBaseUnknown_var answer;
    if (asked && FAILED(member->Query(*asked, answer.OutVoid()))) continue;
    ioObjects.Append(QEXBaseUnknown_var(static_cast<QEXISpecObject*>(member)));
  }
  return S_OK;
}

HRESULT QEXFeature::FinishUpdate(int, int) {
  if (IsRemoved()) return E_FAIL;
  Edited();
  return S_OK;
}

int QEXFeature::GetListSize(const QEXISpecAttrKey* iKey) {
  const Place place = Find(iKey);
  if (!place) return 0;
  if (place.Declared().IsList) return static_cast<int>(Stored(place).size());
  return HasValue(iKey) ? 1 : 0;
}

HRESULT QEXFeature::UnsetAttribute(const QEXISpecAttrKey* iKey) {
  const Place place = Find(iKey);
  if (!place) return E_FAIL;
  QEXSlotValues* held = _values.Find(place.Key());
  if (!held) return S_OK;
  const QEXSlotValues removed = std::exchange(*held, QEXSlotValues());
  for (const QEXFeatureValue& value : removed) Detach(place.Declared(), value);
  if (!removed.empty()) Touched(place.Declared());
  return S_OK;
}

QEXList<QEX_var<QEXISpecAttrKey>> QEXFeature::ListAttributes() {
  QEXList<QEX_var<QEXISpecAttrKey>> keys;
  if (IsRemoved()) return keys;
  for (std::size_t bloc = 0; bloc < BlocCount(); ++bloc)
    for (const QEXFeatureLayout::Slot& slot : LayoutOf(bloc).Slots())
      if (Find(slot.Name).Declared().Key == slot.Key) keys.Append(const_cast<QEXISpecAttrKey*>(slot.Key));
  return keys;
}

std::unique_ptr<QEXListValQEXBaseUnknown_var> QEXFeature::ListPointingObjects(const QEXIID& iIID, int, int) {
  std::unique_ptr<QEXListValQEXBaseUnknown_var> found;
  for (const Pointer& pointer : _pointedBy) {
    QEXFeature* source = pointer.Source;
    // Most sources are set aside by their type alone, without the query that makes an extension.
    QEXBaseUnknown_var answered;
    if (!source->MayAnswer(iIID) || FAILED(source->QueryInterface(iIID, answered.OutVoid()))) continue;
    if (!found) found = std::make_unique<QEXListValQEXBaseUnknown_var>();
    found->Append(QEXBaseUnknown_var(static_cast<QEXISpecObject*>(source)));
  }
  return found;
}

// ---- QEXIEarlySpec

HRESULT QEXFeature::AddBloc(const char* iType, const char* iName, int, int, int) {
  if (IsRemoved() || !iType || !iName) return E_FAIL;
  if (HasBloc(iName)) return SelectBloc(iName);
  const QEXFeatureLayout* layout = QEXFindBlocLayout(iType);
  if (!layout) return E_FAIL;
  if (!TakesBloc()) return E_FAIL;
  // Declaring a bloc is no edit: the values later written into it are.
  AddBlocOf(iName, *layout);
  return S_OK;
}

namespace {
// A bloc made apart from any feature: its layout, until a feature takes it.
class QEXEarlateBlock final : public QEXObject {
 public:
  explicit QEXEarlateBlock(const QEXFeatureLayout& iLayout)
      : QEXObject(QEXLateType::Declare("QEXEarlateBlock")), Layout(&iLayout) {}

  const QEXFeatureLayout* Layout;
  bool Taken = false;

 private:
  ~QEXEarlateBlock() override = default;
};
}  // namespace

HRESULT QEXOsmCreateEarlateBlockByName(const char* iType, QEXBaseUnknown** oBloc) {
  if (!iType || !oBloc) return E_INVALIDARG;
  *oBloc = nullptr;
  const QEXFeatureLayout* layout = QEXFindBlocLayout(iType);
  if (!layout) return E_FAIL;
  *oBloc = new QEXEarlateBlock(*layout);
  return S_OK;
}

HRESULT QEXFeature::AddBlocObject(QEXBaseUnknown* iBloc, const char* iName, int, int, int) {
  auto* bloc = iBloc ? dynamic_cast<QEXEarlateBlock*>(iBloc->GetImpl()) : nullptr;
  if (IsRemoved() || !bloc || bloc->Taken || !iName || !*iName || HasBloc(iName) || !TakesBloc())
    return E_FAIL;
  bloc->Taken = true;
  AddBlocOf(iName, *bloc->Layout);
  return S_OK;
}

bool QEXFeature::HasBloc(const char* iName) {
  if (IsRemoved() || !iName || !*iName) return false;
  return std::any_of(_blocs->Blocs.begin(), _blocs->Blocs.end(),
                     [&](const QEXFeatureBloc* iBloc) { return iBloc->Name == iName; });
}

HRESULT QEXFeature::SelectBloc(const char* iName) {
  if (IsRemoved() || !iName || !*iName) return E_FAIL;
  const std::vector<const QEXFeatureBloc*>& blocs = _blocs->Blocs;
  for (std::size_t i = 0; i < blocs.size(); ++i)
    if (blocs[i]->Name == iName) {
      _current = static_cast<int>(1 + AddedBlocs() + i);
      return S_OK;
    }
  return E_FAIL;
}

HRESULT QEXFeature::SetSpecItem(QEXBaseUnknown* iObject, int iIndex, int, int) {
  const Item item = CurrentItem(QEXItemKind::Object, iIndex);
  return item.At ? WriteFeature(item.At, item.Position, iObject) : E_FAIL;
}

HRESULT QEXFeature::SetAggregatedItem(QEXBaseUnknown* iObject, int iIndex, int, int) {
  const Item item = CurrentItem(QEXItemKind::Owned, iIndex);
  return item.At ? WriteFeature(item.At, item.Position, iObject) : E_FAIL;
}

template <class Value>
Value QEXFeature::ReadItem(QEXItemKind iKind, int iIndex, Value iDefault) {
  const Item item = CurrentItem(iKind, iIndex);
  return item.At ? ReadAs(item.At, item.Position, iDefault) : iDefault;
}

int QEXFeature::GetInteger(int iIndex) {
  return ReadItem(QEXItemKind::Integer, iIndex, 0);
}
bool QEXFeature::GetBoolean(int iIndex) {
  return ReadItem(QEXItemKind::Boolean, iIndex, false);
}
double QEXFeature::GetDouble(int iIndex) {
  return ReadItem(QEXItemKind::Double, iIndex, 0.0);
}
QEXUnicodeString QEXFeature::GetString(int iIndex) {
  return ReadItem(QEXItemKind::String, iIndex, QEXUnicodeString());
}

QEXISpecObject* QEXFeature::ReadItemObject(QEXItemKind iKind, int iIndex) {
  QEXFeature* target = ReadItem<QEXFeature*>(iKind, iIndex, nullptr);
  if (!target || target->IsRemoved()) return nullptr;
  target->AddRef();
  return target;
}

HRESULT QEXFeature::SetLinkItem(QEXBaseUnknown* iObject, int iPosition, int) {
  if (Current() < 0 || iPosition < 1) return E_FAIL;
  QEXFeature* target = From(iObject);
  QEXFeatureContainer* container = target ? nullptr : QEXFeatureContainer::From(iObject);
  if (iObject && !target && !container) return E_FAIL;
  const auto size = static_cast<std::size_t>(iPosition);
  LinkEntries* current = CurrentLinks();
  if (!current) current = &MadeRare().Links.emplace_back(Rare::BlocLinks{_current, {}}).Entries;
  LinkEntries& links = *current;
  if (links.Items.size() < size) links.Items.resize(size);
  if (links.Containers.size() < size) links.Containers.resize(size);
  QEXFeature*& item = links.Items[size - 1];
  QEXRef<QEXFeatureContainer>& heldContainer = links.Containers[size - 1];
  if (item == target && heldContainer.Get() == container) return S_OK;
  if (target && !target->TakesLinks(this, 1)) return E_FAIL;
  if (item) item->RemovePointer(this, true, false);
  item = target;
  heldContainer = QEXRef<QEXFeatureContainer>::Share(container);
  if (target) target->AddPointer(this, true, false);
  Edited();
  return S_OK;
}

QEXBaseUnknown* QEXFeature::GetLinkItem(int iPosition) {
  const LinkEntries* links = CurrentLinks();
  if (!links || iPosition < 1 || static_cast<std::size_t>(iPosition) > links->Items.size()) return nullptr;
  const auto index = static_cast<std::size_t>(iPosition - 1);
  if (QEXFeatureContainer* container = links->Containers[index].Get()) {
    if (container->IsRemoved()) return nullptr;
    container->AddRef();
    return static_cast<QEXObject*>(container);
  }
  QEXFeature* target = links->Items[index];
  if (!target || target->IsRemoved()) return nullptr;
  target->AddRef();
  return static_cast<QEXISpecObject*>(target);
}

// ---- QEXISpecObject

HRESULT QEXFeature::SetName(const QEXUnicodeString& iName) {
  if (IsRemoved()) return E_FAIL;
  if (_name.Holds(iName.Wide())) return S_OK;
  _name = iName;
  Edited();
  return S_OK;
}

QEXISpecObject* QEXFeature::GetFather() {
  if (IsRemoved() || !_father || _father->IsRemoved()) return nullptr;
  _father->AddRef();
  return _father;
}

QEXIContainer* QEXFeature::GetOwningContainer() {
  if (IsRemoved()) return nullptr;
  _container->AddRef();
  return _container;
}

QEXISpecObject* QEXFeature::Instanciate(const QEXUnicodeString& iName, QEXIContainer* iContainer, int) {
  QEXFeatureContainer* container = QEXFeatureContainer::From(iContainer);
  if (IsRemoved() || !_isStartUp || !container) return nullptr;
  QEX_var<QEXISpecObject> created(container->Instantiate(Type(), iName).Get());
  return created.Detach();
}

HRESULT QEXFeature::RemoveComponent(QEXISpecObject* iChild, int) {
  QEXFeature* child = From(iChild);
  if (IsRemoved() || !child || child->_father != this) return E_FAIL;
  RemoveThroughLifeCycle(*child, 0);
  return S_OK;
}

HRESULT QEXFeature::AddAttribute(const char* iName, QEXAttrKind iKind, QEXAttrKind iListKind) {
  QEXFeatureLayout* added = _rare ? _rare->Added.get() : nullptr;
  if (IsRemoved() || !iName || !*iName || !added) return E_FAIL;
  const bool isList = iKind == QEXAttrKind::List;
  const QEXAttrKind element = isList ? iListKind : iKind;
  QEXItemKind kind{};
  if (!QEXItemKindOf(element, kind)) return E_INVALIDARG;
  if (const Place existing = Find(iName); existing)
    return existing.Declared().Kind == kind && existing.Declared().IsList == isList ? S_FALSE : E_FAIL;
  ForgetLastFound();
  return added->Add(kind, iName, isList) < 0 ? E_FAIL : S_OK;
}

template <class Visit>
void QEXFeature::ForEachInput(Visit&& iVisit) {
  ForEachSlot([&](const QEXFeatureLayout::Slot& iSlot, const QEXSlotValues& iValues) {
    if (!HoldsFeature(iSlot.Kind) || iSlot.Reference || !TakesPartInUpdate(iSlot)) return;
    for (const QEXFeatureValue& value : iValues)
      if (QEXFeature* input = Target(value); input && IsInput(iSlot, *input)) iVisit(input);
  });
}

bool QEXFeature::IsInput(const QEXFeatureLayout::Slot& iSlot, const QEXFeature& iTarget) const {
  // A child that does not build into its owner is held by it, not built from.
  return HoldsFeature(iSlot.Kind) && !iSlot.Reference && TakesPartInUpdate(iSlot) &&
         (iSlot.Kind != QEXItemKind::Owned || iTarget.Type().BuildsIntoOwner);
}

template <class Visit>
void QEXFeature::ForEachChangedInput(Visit&& iVisit) {
  // A visit may make the changed inputs unknown: every input is then visited.
  for (std::size_t next = 0; _changedInputsKnown && next < ChangedInputs().size(); ++next)
    if (QEXFeature* input = ChangedInputs()[next]; !input->IsRemoved()) iVisit(input);
  if (!_changedInputsKnown)
    for (QEXFeature* input : Inputs()) iVisit(input);
}

std::vector<QEXFeature*> QEXFeature::Inputs() {
  // Each input met is marked with this listing, so that a long list is listed in time proportional to
  // its length.
  const std::uint64_t listing = ++gWalks;
  std::vector<QEXFeature*> inputs;
  ForEachInput([&](QEXFeature* iInput) {
    if (iInput->IsRemoved() || iInput->_mark == listing) return;
    iInput->_mark = listing;
    inputs.push_back(iInput);
  });
  return inputs;
}

bool QEXFeature::IsBuiltAfterInputs() {
  if (IsRemoved() || _forcedOutOfDate || _builtStamp < _changeStamp) return false;
  bool upToDate = true;
  const auto judge = [&](const QEXFeature* iInput) {
    upToDate = upToDate && iInput->_changeStamp <= _builtStamp;
  };
  if (_changedInputsKnown && !_inputNewerThanBuild)
    for (const QEXFeature* input : ChangedInputs()) judge(input);
  else
    ForEachInput(judge);
  if (upToDate) _inputNewerThanBuild = false;
  return upToDate;
}

bool QEXFeature::IsUpToDate() {
  if (QEXOsmEarlyEmulator* hooks = Hooks()) hooks->BeforeIsUpToDate(this);
  // The features the walk judges, kept from one walk to the next so that none allocates.
  static std::vector<QEXFeature*> judged;
  judged.clear();
  const bool upToDate = IsUpToDateOnWalk(++gWalks, judged);
  // Up to date, the feature and everything it builds from are built after what they build from: an
  // update would build none of them, and need not walk them. Those being updated settle as their
  // update ends.
  if (upToDate)
    for (QEXFeature* feature : judged)
      if (!feature->_settled && !feature->_updating) {
        feature->_settled = true;
        feature->ClearChangedInputs();
        feature->_changedInputsKnown = true;
      }
  return upToDate;
}

bool QEXFeature::IsUpToDateOnWalk(std::uint64_t iWalk, std::vector<QEXFeature*>& ioJudged) {
  // Met again: a feature judged on this walk, or one being judged, which closes a cycle.
  if (_mark == iWalk) return _upToDateOnWalk;
  // Settled: it and everything it builds from are built after what they build from.
  if (_settled) return true;
  _mark = iWalk;
  ioJudged.push_back(this);
  _upToDateOnWalk = true;  // until judged: a cycle that closes here ends on it
  bool upToDate = IsBuiltAfterInputs();
  ForEachInput([&](QEXFeature* iInput) {
    if (upToDate && !iInput->IsRemoved()) upToDate = iInput->IsUpToDateOnWalk(iWalk, ioJudged);
  });
  _upToDateOnWalk = upToDate;
  return upToDate;
}

void QEXFeature::SetUpToDateState(bool iUpToDate) {
  _forcedOutOfDate = !iUpToDate;
  if (iUpToDate) _builtStamp = Tick();
  if (!iUpToDate) UnsettleOnUpdate();
  RecordedUpToDate(iUpToDate);
}

HRESULT QEXFeature::Update() {
  return QEXGuarded("feature update", [&] { RunUpdate(QEXBaseUnknown_var()); });
}

void QEXFeature::RunUpdate(const QEXBaseUnknown_var&) {
  if (IsRemoved()) throw QEXError("a removed feature cannot be updated");
  if (_updating) return;  // a cycle closes here
  // Walked already, and nothing it builds from changed since: walking it again would build nothing.
  if (_settled) return;
  QEX_var<QEXISpecObject> keepAlive(static_cast<QEXISpecObject*>(this));
  if (QEXOsmEarlyEmulator* hooks = Hooks()) hooks->BeforeUpdate(this);
  _updating = true;
  // A feature that ends its update unsettled, because something it builds from changed meanwhile or
  // failed, unsettles what was settled on it while it was being walked.
  struct EndOfUpdate {
    QEXFeature& Feature;
    ~EndOfUpdate() {
      if (!Feature._settled) Feature.UnsettleOnUpdate();
      Feature._updating = false;
    }
  } endOfUpdate{*this};
  ForEachChangedInput([](QEXFeature* iInput) { iInput->RunUpdate(QEXBaseUnknown_var()); });
  // The inputs are up to date now, or close a cycle: only their last changes matter.
  if (IsBuiltAfterInputs()) {
    SettleOnUpdate();
    return;
  }
  const std::int64_t buildStart = gClock;
  if (QEX_var<QEXIBuild> build(static_cast<QEXISpecObject*>(this)); build && FAILED(build->Build()))
    throw QEXError("the build of " + _name.ConvertToChar() + " failed");
  _forcedOutOfDate = false;
  _builtStamp = Tick();
  _inputNewerThanBuild = false;
  // A build may write into what it builds from, as an annotation placing its drawing: what it wrote
  // into builds again, so that the update leaves nothing it walked out of date. What it wrote into
  // left settlement, and is recorded among the changed inputs.
  ForEachChangedInput([&](QEXFeature* iInput) {
    if (iInput->_changeStamp > buildStart && !iInput->IsSettledOnUpdate())
      iInput->RunUpdate(QEXBaseUnknown_var());
  });
  // Settled before the hooks run, so that an edit of theirs unsettles it again.
  SettleOnUpdate();
  RecordedUpToDate(true);
}

// ---- QEXIProperty

bool QEXFeature::HasProperty(const char* iName) {
  return iName && _properties.Find(iName);
}

template <class Value>
HRESULT QEXFeature::ReadProperty(const char* iName, Value& oValue) {
  if (IsRemoved() || !iName) return E_FAIL;
  const Property* found = _properties.Find(iName);
  if (!found) return E_FAIL;
  const Value* value = std::get_if<Value>(found);
  if (!value) return E_FAIL;
  oValue = *value;
  return S_OK;
}

HRESULT QEXFeature::WriteProperty(const char* iName, Property iValue) {
  if (IsRemoved() || !iName || !*iName) return E_FAIL;
  _properties.Write(iName, std::move(iValue));
  return S_OK;
}

// ---- removal

void QEXFeature::RemoveFromModel(bool iClosing) {
  if (IsRemoved() || _removing) return;
  QEX_var<QEXISpecObject> keepAlive(static_cast<QEXISpecObject*>(this));
  _removing = true;
  if (QEXOsmEarlyEmulator* hooks = Hooks()) hooks->OnRemove(this, iClosing);
  // What it owns goes with it.
  for (QEXFeature* child : std::vector<QEXFeature*>(_children.begin(), _children.end()))
    RemoveThroughLifeCycle(*child, iClosing ? 1 : 0);
  Close();
  // What its extensions cache may hold it, or another removed feature, in a cycle.
  ReleaseCaches();
  _container->Forget(this);
}

void QEXFeature::Close() {
  // Features of containers that close together, which all live until every one is closed, keep no
  // account of each other: each empties its own links, so that closing takes time proportional to the
  // links.
  const auto closesWith = [&](const QEXFeature* iOther) {
    return _container->ClosesWith(*iOther->_container);
  };
  // Links to this feature leave holes; its own links leave the index of their targets. The index of
  // its sources is taken, not copied: each source forgetting it would erase itself from it.
  const auto sources = std::exchange(_pointedBy, {});
  for (const Pointer& pointer : sources)
    if (!closesWith(pointer.Source)) pointer.Source->ForgetTarget(this);
  ForEachValue([&](const QEXFeatureLayout::Slot&, QEXFeatureValue& iValue) {
    if (QEXFeature* target = Target(iValue); target && !closesWith(target)) target->DropSource(this);
    iValue = std::monostate();
  });
  ForEachLinkEntry([&](LinkEntries& iLinks) {
    for (QEXFeature*& item : iLinks.Items)
      if (QEXFeature* target = std::exchange(item, nullptr); target && !closesWith(target))
        target->DropSource(this);
    iLinks.Containers.clear();
  });
  if (_father && closesWith(_father))
    _father = nullptr;
  else if (_father)
    _father->ForgetChild(this);
  for (QEXFeature* child : std::exchange(_children, {})) child->_father = nullptr;
  ForgetLastFound();
  _settled = false;
  ForgetChangedInputs();
  MarkRemoved();
}
