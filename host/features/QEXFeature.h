#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "QEXFeatureLayout.h"
#include "QEXFeatureProperties.h"
#include "QEXFeatureValue.h"
#include "features/QEXIEarlySpec.h"
#include "features/QEXIProperty.h"
#include "features/QEXISpecAttrAccess.h"
#include "features/QEXISpecObject.h"
#include "runtime/QEXArrayAccess.h"
#include "runtime/QEXCompactVector.h"
#include "runtime/QEXObject.h"
#include "runtime/QEXRef.h"

class QEXFeature;
class QEXFeatureContainer;
class QEXOsmEarlyEmulator;
struct QEXFeatureType;

// A bloc a feature holds past its type's own attributes: its name and layout. Blocs of a type are
// declared by name on every feature of a kind, so that a pair of them is kept once for the run and a
// feature's blocs designate it.
struct QEXFeatureBloc {
  std::string Name;
  const QEXFeatureLayout* Layout;
};

// A feature's type with the blocs it was given, in the order given. Features of a kind are given the
// same blocs in the same order, so that each such sequence is kept once, by its type, made from the one
// a bloc shorter, and a feature holds one pointer to it for its type and its blocs.
struct QEXFeatureBlocs {
  const QEXFeatureType* Type;
  std::vector<const QEXFeatureBloc*> Blocs;
  // The sequences of one bloc more, by that bloc.
  mutable std::map<const QEXFeatureBloc*, std::unique_ptr<QEXFeatureBlocs>> Longer;

  const QEXFeatureBlocs& With(const QEXFeatureBloc& iBloc) const;
};

// A feature type of the catalog: its late type and the layout of the attributes it declares itself.
struct QEXFeatureType {
  const QEXLateType* LateType;
  QEXFeatureLayout Attributes;
  bool AcceptsAddedAttributes;
  // Whether its owner is built from it (QEXFeatureTypeDecl::BuildsIntoOwner).
  bool BuildsIntoOwner = true;
  // The hooks of the type as last looked up, and the registration of hooks they were looked up after.
  mutable QEXOsmEarlyEmulator* Hooks = nullptr;
  mutable std::uint64_t HooksRegistration = 0;
  // The most slots a feature of the type came to write, up to those the type declares, so that the next
  // makes room for as many at its first write rather than growing to them one by one: features of one
  // type write much the same.
  mutable std::uint32_t UsualSlots = 0;
  // The type with no bloc given, from which its features' blocs grow; made by the type's first feature.
  const QEXFeatureBlocs& NoBlocs() const;
  mutable std::unique_ptr<QEXFeatureBlocs> NoBlocsMade = nullptr;
};

// A feature: typed data blocs and named attributes over one storage, links indexed both ways, owned
// children, properties and build state.
class QEXFeature final
    : public QEXObjectWith<QEXISpecObject, QEXISpecAttrAccess, QEXIEarlySpec, QEXIProperty> {
 public:
  QEXFeature(const QEXFeatureType& iType, QEXFeatureContainer& iContainer, QEXUnicodeString iName);

  // The most links one feature keeps to another, through every attribute and link entry together: a
  // write that would add one more fails.
  static constexpr std::size_t kMostLinks = UINT16_MAX;

  // The modeler's feature behind an interface pointer; null for anything else or a removed feature.
  static QEXFeature* From(QEXBaseUnknown* iObject);

  // QEXISpecObject
  QEXUnicodeString GetName() override { return _name.Text(); }
  HRESULT SetName(const QEXUnicodeString& iName) override;
  const QEXString& GetType() override { return Type().LateType->Name(); }
  QEXISpecObject* GetFather() override;
  QEXIContainer* GetOwningContainer() override;
  QEXIContainer* GetContainer() override { return GetOwningContainer(); }
  QEXISpecObject* Instanciate(const QEXUnicodeString& iName, QEXIContainer* iContainer, int) override;
  HRESULT RemoveComponent(QEXISpecObject* iChild, int iReserved) override;
  bool IsEqual(QEXBaseUnknown* iOther) override {
    return QEXComCmp(static_cast<QEXISpecObject*>(this), iOther);
  }
  HRESULT AddAttribute(const char* iName, QEXAttrKind iKind, QEXAttrKind iListKind) override;
  bool IsUpToDate() override;
  void SetUpToDateState(bool iUpToDate) override;
  HRESULT Update() override;
  void RunUpdate(const QEXBaseUnknown_var& iReserved) override;
  std::int64_t GetChangeStamp() override { return _changeStamp; }
  std::int64_t GetTimeStamp() override { return _builtStamp; }

  // QEXISpecAttrAccess
  QEXISpecAttrKey* GetAttrKey(const char* iName) override;
  bool HasAttribute(const char* iName) override { return static_cast<bool>(Find(iName)); }
  bool IsValuated(const QEXISpecAttrKey* iKey) override { return static_cast<bool>(Find(iKey)); }
  bool HasValue(const QEXISpecAttrKey* iKey) override;
  int GetInteger(const QEXISpecAttrKey* iKey, int iPosition) override;
  HRESULT SetInteger(const QEXISpecAttrKey* iKey, int iValue, int iPosition) override;
  bool GetBoolean(const QEXISpecAttrKey* iKey, int iPosition) override;
  HRESULT SetBoolean(const QEXISpecAttrKey* iKey, bool iValue, int iPosition) override;
  double GetDouble(const QEXISpecAttrKey* iKey, int iPosition) override;
  HRESULT SetDouble(const QEXISpecAttrKey* iKey, double iValue, int iPosition) override;
  QEXUnicodeString GetString(const QEXISpecAttrKey* iKey, int iPosition) override;
  HRESULT SetString(const QEXISpecAttrKey* iKey, const QEXUnicodeString& iValue, int iPosition) override;
  QEXISpecObject* GetSpecObject(const QEXISpecAttrKey* iKey, int iPosition) override;
  QEXBaseUnknown* GetListItem(const QEXISpecAttrKey* iKey, QEXLinkResolution iMode, int iPosition) override;
  HRESULT SetListItem(const QEXISpecAttrKey* iKey, QEXBaseUnknown* iObject, int iPosition) override;
  HRESULT InsertListItem(const QEXISpecAttrKey* iKey, QEXBaseUnknown* iObject, int iPosition) override;
  HRESULT RemoveListItem(const QEXISpecAttrKey* iKey, int iPosition) override;
  HRESULT RemoveListValue(const QEXISpecAttrKey* iKey, QEXBaseUnknown* iObject) override;
  int LocateListItem(const QEXISpecAttrKey* iKey, QEXBaseUnknown* iObject) override;
  HRESULT SetListItemPosition(const QEXISpecAttrKey* iKey, QEXBaseUnknown* iObject, int iPosition) override;
  int GetListSize(const QEXISpecAttrKey* iKey) override;
  HRESULT UnsetAttribute(const QEXISpecAttrKey* iKey) override;
  HRESULT AppendLinkedItem(const QEXISpecAttrKey* iKey, QEXBaseUnknown* iLinkable, int, int) override;
  HRESULT FinishUpdate(int, int) override;
  QEXList<QEX_var<QEXISpecAttrKey>> ListAttributes() override;
  std::unique_ptr<QEXListValQEXBaseUnknown_var> ListPointingObjects(const QEXIID& iIID, int, int) override;
  int GetUpdateState(const QEXISpecAttrKey* iKey) override;
  HRESULT SetUpdateState(const QEXISpecAttrKey* iKey, bool iActive) override;
  HRESULT ListObjectsOfType(const QEXISpecAttrKey* iKey, const char* iInterfaceName,
                            QEXListValQEXBaseUnknown_var& ioObjects) override;

  // Replaces a list of links whole: features of any document are linked, other live objects of the
  // host (objects of product structures) are held. E_FAIL, with the list untouched, for an attribute
  // that is no list of links or an object that is neither.
  HRESULT ReplaceLinks(std::string_view iName, const std::vector<QEXBaseUnknown_var>& iObjects);

  // QEXIEarlySpec
  HRESULT AddBloc(const char* iType, const char* iName, int, int, int) override;
  HRESULT AddBlocObject(QEXBaseUnknown* iBloc, const char* iName, int, int, int) override;
  bool HasBloc(const char* iName) override;
  HRESULT SelectBloc(const char* iName) override;
  int GetItemCount() override { return CurrentListSize(QEXItemKind::Object); }
  int GetAggregatedItemCount() override { return CurrentListSize(QEXItemKind::Owned); }
  HRESULT SetInteger(int iValue, int iIndex) override {
    return WriteItem(QEXItemKind::Integer, iIndex, iValue);
  }
  HRESULT SetBoolean(bool iValue, int iIndex) override {
    return WriteItem(QEXItemKind::Boolean, iIndex, iValue);
  }
  HRESULT SetDouble(double iValue, int iIndex) override {
    return WriteItem(QEXItemKind::Double, iIndex, iValue);
  }
  HRESULT SetString(const QEXUnicodeString& iValue, int iIndex) override {
    return WriteItem(QEXItemKind::String, iIndex, iValue);
  }
  HRESULT SetSpecItem(QEXBaseUnknown* iObject, int iIndex, int, int) override;
  HRESULT SetAggregatedItem(QEXBaseUnknown* iObject, int iIndex, int, int) override;
  int GetInteger(int iIndex) override;
  bool GetBoolean(int iIndex) override;
  double GetDouble(int iIndex) override;
  QEXUnicodeString GetString(int iIndex) override;
  QEXISpecObject* GetSpecItem(int iIndex) override { return ReadItemObject(QEXItemKind::Object, iIndex); }
  QEXISpecObject* GetAggregatedItem(int iIndex) override {
    return ReadItemObject(QEXItemKind::Owned, iIndex);
  }
  HRESULT SetLinkItem(QEXBaseUnknown* iObject, int iPosition, int) override;
  QEXBaseUnknown* GetLinkItem(int iPosition) override;

  // QEXIProperty
  bool HasProperty(const char* iName) override;
  HRESULT GetProperty(const char* iName, int& oValue) override { return ReadProperty(iName, oValue); }
  HRESULT SetProperty(const char* iName, int iValue) override { return WriteProperty(iName, iValue); }
  HRESULT GetProperty(const char* iName, double& oValue) override { return ReadProperty(iName, oValue); }
  HRESULT SetProperty(const char* iName, double iValue) override { return WriteProperty(iName, iValue); }
  HRESULT GetProperty(const char* iName, QEXUnicodeString& oValue) override {
    return ReadProperty(iName, oValue);
  }
  HRESULT SetProperty(const char* iName, const QEXUnicodeString& iValue) override {
    return WriteProperty(iName, iValue);
  }

  // The modeler's removal: hook, owned children, links both ways, caches, then the container lets it go.
  void RemoveFromModel(bool iClosing);
  // Closing: every link emptied without hooks; the container releases the feature afterwards.
  void Close();
  // The feature is a container's start-up, from which Instanciate makes new features.
  void MarkStartUp() { _isStartUp = true; }

 private:
  // The link entries of a bloc. An entry holds a feature, or else a container of the document (held
  // until the entry changes or the feature goes), at the same position.
  struct LinkEntries {
    std::vector<QEXFeature*> Items;
    std::vector<QEXRef<QEXFeatureContainer>> Containers;
  };
  // What few features have, kept apart: the link entries of their blocs, the attributes added to them,
  // the lists kept out of their updates and the inputs recorded as changed.
  struct Rare {
    struct BlocLinks {
      int Bloc;
      LinkEntries Entries;
    };
    QEXCompactVector<BlocLinks> Links;  // a bloc's made by its first link entry written
    // The layout of the attributes added to the feature: its first bloc after its type's own.
    std::unique_ptr<QEXFeatureLayout> Added;
    // The list attributes whose features are kept out of this one's updates, by name.
    QEXCompactVector<std::string> OutOfUpdate;
    // The inputs recorded as changed since the feature was last settled (_changedInputsKnown).
    QEXCompactVector<QEXFeature*> ChangedInputs;
  };
  // An attribute of the feature: the layout declaring it, the number of its bloc and its slot there.
  struct Place {
    const QEXFeatureLayout* Layout = nullptr;  // none: the feature has no such attribute
    int Bloc = -1;
    int Slot = -1;
    explicit operator bool() const { return Layout != nullptr; }
    const QEXFeatureLayout::Slot& Declared() const { return Layout->Slots()[static_cast<std::size_t>(Slot)]; }
    QEXSlotTable::Key Key() const {
      return QEXSlotTable::KeyOf(static_cast<std::size_t>(Bloc), static_cast<std::size_t>(Slot));
    }
  };
  // An item of the current bloc: its attribute, and its position there (QEXFeatureLayout::Locate).
  struct Item {
    Place At;
    int Position = 0;
  };
  using Property = QEXFeatureProperties::Value;
  // The last attribute found by key, and the feature it was found on: a key is asked for, then used at
  // once, often more than once, and most often on the feature read last. One for every feature, as
  // the modeler runs on one thread; valid while that feature adds no bloc or attribute, and forgotten
  // when it is removed or goes.
  struct LastFound {
    const QEXFeature* Feature = nullptr;
    const QEXISpecAttrKey* Key = nullptr;
    Place Found;
  };
  static LastFound gLastFound;
  void ForgetLastFound() {
    if (gLastFound.Feature == this) gLastFound = {};
  }

  ~QEXFeature() override;
  // The feature's blocs: its type's own attributes first (bloc 0, unnamed), then those it was given in
  // the order given, the added attributes first (unnamed) on a feature that accepts them.
  const QEXFeatureType& Type() const { return *_blocs->Type; }
  std::size_t BlocCount() const { return 1 + AddedBlocs() + _blocs->Blocs.size(); }
  // The blocs of added attributes: one on a feature that accepts them, none on another.
  std::size_t AddedBlocs() const { return Type().AcceptsAddedAttributes ? 1 : 0; }
  const QEXFeatureLayout& LayoutOf(std::size_t iBloc) const {
    if (iBloc == 0) return Type().Attributes;
    const std::size_t added = AddedBlocs();
    if (iBloc <= added) return *_rare->Added;
    return *_blocs->Blocs[iBloc - 1 - added]->Layout;
  }
  // Whether the feature may hold one bloc more.
  bool TakesBloc() const { return BlocCount() < QEXSlotTable::kMostNumbers; }
  void AddBlocOf(std::string_view iName, const QEXFeatureLayout& iLayout);
  // The values of an attribute for writing, made at its first write, null when the feature has written
  // the most slots already (QEXSlotTable::kMostWritten); for reading, without making any.
  QEXSlotValues* Values(Place iPlace) {
    const QEXFeatureType& type = Type();
    QEXSlotValues* values = _values.Made(iPlace.Key(), type.UsualSlots);
    const std::size_t written = std::min(_values.size(), type.Attributes.Slots().size());
    type.UsualSlots = std::max(type.UsualSlots, static_cast<std::uint32_t>(written));
    return values;
  }
  const QEXSlotValues& Stored(Place iPlace) const;
  Place Find(std::string_view iName);
  Place Find(const QEXISpecAttrKey* iKey);
  // A list attribute that holds features; none for any other.
  Place FindFeatureList(const QEXISpecAttrKey* iKey);
  // The current bloc; -1 without one.
  int Current() const;
  Rare& MadeRare();
  // The link entries of the current bloc; null without any.
  LinkEntries* CurrentLinks();
  template <class Visit>
  void ForEachLinkEntry(Visit&& iVisit);
  int CurrentListSize(QEXItemKind iKind);
  // The current bloc's item of a kind at an index; none without it.
  Item CurrentItem(QEXItemKind iKind, int iIndex) const;
  const QEXFeatureValue* Read(Place iPlace, int iPosition);
  HRESULT Write(Place iPlace, int iPosition, QEXFeatureValue iValue);
  HRESULT WriteItem(QEXItemKind iKind, int iIndex, QEXFeatureValue iValue);
  HRESULT WriteFeature(Place iPlace, int iPosition, QEXBaseUnknown* iObject);
  QEXISpecObject* ReadItemObject(QEXItemKind iKind, int iIndex);
  template <class Value>
  Value ReadAs(Place iPlace, int iPosition, Value iDefault);
  template <class Value>
  Value ReadItem(QEXItemKind iKind, int iIndex, Value iDefault);
  // Bookkeeping of one stored value entering or leaving a slot.
  void Attach(const QEXFeatureLayout::Slot& iSlot, const QEXFeatureValue& iValue);
  void Detach(const QEXFeatureLayout::Slot& iSlot, const QEXFeatureValue& iValue);
  void Touched(const QEXFeatureLayout::Slot& iSlot);
  // A real edit: a new change stamp, and the impact told to the hooks of what depends on the feature.
  void Edited();
  void NotifyImpact();
  // The feature and what depends on it, through links or as a father, each once and breadth first, in
  // oReached; the walk goes on through a dependent that iReach accepts.
  template <class Reach>
  void Dependents(Reach&& iReach, std::vector<QEXFeature*>& oReached);
  // The hooks of the feature's type learn that it was recorded up to date, or forced out of date.
  void RecordedUpToDate(bool iUpToDate);
  // One more or one fewer link from the source, which stands on this feature unless it only refers to it,
  // and builds from it when the link is one of its inputs.
  void AddPointer(QEXFeature* iSource, bool iStanding, bool iInput);
  // Whether the source may link this feature that many times more: no feature links another more than
  // kMostLinks times, a write past that fails.
  bool TakesLinks(const QEXFeature* iSource, std::size_t iMore) const;
  // Whether the value, written into this feature, leaves its target within that bound.
  bool TakesValue(const QEXFeatureValue& iValue) const;
  void RemovePointer(QEXFeature* iSource, bool iStanding, bool iInput);
  // The source's links to this feature that are its inputs, counted again as they stop or start being so.
  void CountInputLinks(const QEXFeature* iSource, int iChange);
  // The source no longer points to this feature, however many links it had.
  void DropSource(const QEXFeature* iSource);
  // Empties every value of this feature that designates the target.
  void ForgetTarget(QEXFeature* iTarget);
  // The child leaves this feature: its items and its father.
  void ForgetChild(QEXFeature* iChild);
  // The features the feature builds from: what its attributes hold, but the lists kept out of updates.
  template <class Visit>
  void ForEachInput(Visit&& iVisit);
  // Whether the target, held in the slot, is one of the feature's inputs.
  bool IsInput(const QEXFeatureLayout::Slot& iSlot, const QEXFeature& iTarget) const;
  // The inputs that may have changed since the feature was last settled: those recorded while they are
  // known, every input otherwise.
  template <class Visit>
  void ForEachChangedInput(Visit&& iVisit);
  // The input changed or left settlement: recorded while the changed inputs are known.
  void InputChanged(QEXFeature* iInput);
  // The changed inputs are no longer known: the next update walks every input.
  void ForgetChangedInputs();
  // The inputs recorded as changed; none while they are unknown.
  std::span<QEXFeature* const> ChangedInputs() const;
  // No input is recorded as changed, and the feature keeps no room for any.
  void ClearChangedInputs();
  // The same, each once, removed ones left out.
  std::vector<QEXFeature*> Inputs();
  bool TakesPartInUpdate(const QEXFeatureLayout::Slot& iSlot) const;
  // The hooks of the feature's type; null when it has none.
  QEXOsmEarlyEmulator* Hooks() const;
  // Settled, or being walked by an update.
  bool IsSettledOnUpdate() const;
  // Once the feature's update is over: settled when every input is, so that updates walk it no more
  // until something it builds from changes.
  void SettleOnUpdate();
  // The feature and what was settled on it are walked again by the next update: the feature, or
  // something they build from, changed.
  void UnsettleOnUpdate();
  // Built after its own last edit and after the last change of each input.
  bool IsBuiltAfterInputs();
  // Up to date as the walk of that number finds it; each feature is judged once a walk, and added to
  // ioJudged when it is.
  bool IsUpToDateOnWalk(std::uint64_t iWalk, std::vector<QEXFeature*>& ioJudged);
  // Each slot written, with its values, in the order of the blocs and their layouts; then each value.
  template <class Visit>
  void ForEachSlot(Visit&& iVisit);
  template <class Visit>
  void ForEachValue(Visit&& iVisit);
  template <class Value>
  HRESULT ReadProperty(const char* iName, Value& oValue);
  HRESULT WriteProperty(const char* iName, Property iValue);

  // The feature's type and the blocs it was given past its type's own and its added attributes.
  const QEXFeatureBlocs* _blocs;
  QEXFeatureContainer* _container;
  QEXFeature* _father = nullptr;
  // A model holds features by the thousand, most of them with few children, links and properties:
  // each list takes one pointer in the feature, and nothing until it holds something.
  QEXCompactVector<QEXFeature*> _children;  // owned through an item, now or earlier, until removed
  QEXStoredText _name;
  std::unique_ptr<Rare> _rare;
  QEXSlotTable _values;
  // A feature that links this one, with the count of its links, of those it stands on and of those
  // that are its inputs: the latter two are among the links, whose count is bounded (TakesLinks).
  struct Pointer {
    QEXFeature* Source = nullptr;
    std::uint16_t Links = 0;
    std::uint16_t Standing = 0;
    std::uint16_t Inputs = 0;
  };
  // The features that link this one, in the order they first pointed. Most features are linked by one
  // alone, their owner: that one lies in place, and a second moves both to the heap, until one is left.
  class Pointers : public QEXArrayAccess<Pointers, Pointer> {
   public:
    std::size_t size() const { return _many.empty() ? (_one.Source ? 1 : 0) : _many.size(); }
    Pointer* data() { return _many.empty() ? &_one : _many.data(); }
    const Pointer* data() const { return _many.empty() ? &_one : _many.data(); }
    void push_back(const Pointer& iPointer);
    void erase(Pointer* iFirst, Pointer* iLast);
    void erase(Pointer* iAt) { erase(iAt, iAt + 1); }

   private:
    Pointer _one;  // while the heap holds none: the one pointer, or none (no source)
    QEXCompactVector<Pointer> _many;
  };
  Pointers _pointedBy;
  QEXFeatureProperties _properties;
  std::int64_t _changeStamp;
  std::int64_t _builtStamp = 0;
  // The last walk of the up-to-date test, of dependents or of inputs that met the feature.
  std::uint64_t _mark = 0;
  int _current = -1;
  // The state flags share one word with the current bloc.
  bool _forcedOutOfDate : 1 = false;
  bool _updating : 1 = false;
  bool _removing : 1 = false;
  bool _isStartUp : 1 = false;
  // What the last walk of the up-to-date test found.
  bool _upToDateOnWalk : 1 = false;
  // Walked by an update, built after everything it builds from, and nothing of that changed since.
  bool _settled : 1 = false;
  // Since the feature was last settled, the inputs that changed or left settlement (Rare::ChangedInputs),
  // while they are known: its update then walks those alone, not every input, so that an edit of one member
  // of a large set is updated in time independent of the set's size. Unknown before the feature is first
  // settled, after an edit or a change of links of its own, and beyond a few changes.
  bool _changedInputsKnown : 1 = false;
  // Some input not recorded may have changed after the feature's last build: its inputs' stamps are
  // then all compared.
  bool _inputNewerThanBuild : 1 = true;
};
