/*
 * Implements parameters as features whose whole state, apart from the event level, lives in
 * attributes. The kKinds table ties each kind to its late type, dictionary type, unit conversions
 * and attribute list; the feature types are declared from it at start-up, and QEXFindParmKind
 * searches it. One extension class, QEXCkeParmExt, serves all kinds and looks up its entry to
 * decide which calls apply. Setters check the kind and the input first, then write inside Edit,
 * which compares the feature's change stamp and publishes through PublishingLevels and
 * QEXEventCallbacks. Ranges, steps and tolerances are in the stored unit, while the main value is
 * in metres or radians.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "QEXCkeParmKinds.h"
#include "features/QEXAttributes.h"
#include "features/QEXISpecAttrAccess.h"
#include "features/QEXISpecObject.h"
#include "knowledge/QEXEventCallbacks.h"
#include "knowledge/QEXICkeParm.h"
#include "knowledge/QEXICkeParmRange.h"
#include "knowledge/QEXIParmAsStored.h"
#include "knowledge/QEXIParmEvents.h"
#include "knowledge/QEXIParmTolerance.h"
#include "knowledge/QEXParmDictionary.h"
#include "knowledge/QEXUnits.h"
#include "runtime/QEXDictionary.h"

namespace {
// The attributes of a parameter feature.
constexpr const char* kValue = "Value";              // metres, radians, or the value itself
// When this attribute exists it is written together with kValue in WriteQuantity, so the two
// describe the same quantity.
constexpr const char* kStoredValue = "StoredValue";  // millimetres, degrees: kinds with units only
constexpr const char* kLowerBound = "LowerBound";    // bounds and step in the stored unit
constexpr const char* kLowerBoundKind = "LowerBoundKind";
constexpr const char* kUpperBound = "UpperBound";
constexpr const char* kUpperBoundKind = "UpperBoundKind";
constexpr const char* kStep = "Step";
constexpr const char* kReadOnly = "ReadOnly";
// The tolerance of a real-valued kind: whether it has one, and its two deviations in the stored unit.
constexpr const char* kToleranced = "Toleranced";
constexpr const char* kFirstDeviation = "FirstDeviation";
constexpr const char* kSecondDeviation = "SecondDeviation";

constexpr std::string_view kChangeEvent = "QEXCkeParmChanged";

// Concatenates the arrays at compile time: the fold copies each part in turn and moves next on to
// where the following part starts. kIntegerItems, for instance, gets 1 + 5 + 1 = 7 declarations.
template <std::size_t... Sizes>
constexpr std::array<QEXItemDecl, (Sizes + ...)> Join(const std::array<QEXItemDecl, Sizes>&... iParts) {
  std::array<QEXItemDecl, (Sizes + ...)> joined{};
  auto next = joined.begin();
  ((next = std::copy(iParts.begin(), iParts.end(), next)), ...);
  return joined;
}

constexpr std::array kRangeItems{
    QEXItemDecl{QEXItemKind::Double, kLowerBound}, QEXItemDecl{QEXItemKind::Integer, kLowerBoundKind},
    QEXItemDecl{QEXItemKind::Double, kUpperBound}, QEXItemDecl{QEXItemKind::Integer, kUpperBoundKind},
    QEXItemDecl{QEXItemKind::Double, kStep}};
constexpr std::array kAccessItems{QEXItemDecl{QEXItemKind::Boolean, kReadOnly}};
constexpr std::array kToleranceItems{QEXItemDecl{QEXItemKind::Boolean, kToleranced},
                                     QEXItemDecl{QEXItemKind::Double, kFirstDeviation},
                                     QEXItemDecl{QEXItemKind::Double, kSecondDeviation}};
// The kind entries hold spans over these joined arrays, not copies, so the arrays need static
// storage.
constexpr auto kIntegerItems =
    Join(std::array{QEXItemDecl{QEXItemKind::Integer, kValue}}, kRangeItems, kAccessItems);
constexpr auto kRealItems =
    Join(std::array{QEXItemDecl{QEXItemKind::Double, kValue}}, kRangeItems, kAccessItems, kToleranceItems);
constexpr auto kQuantityItems =
    Join(std::array{QEXItemDecl{QEXItemKind::Double, kValue}, QEXItemDecl{QEXItemKind::Double, kStoredValue}},
         kRangeItems, kAccessItems, kToleranceItems);
constexpr auto kStringItems = Join(std::array{QEXItemDecl{QEXItemKind::String, kValue}}, kAccessItems);
constexpr auto kBooleanItems = Join(std::array{QEXItemDecl{QEXItemKind::Boolean, kValue}}, kAccessItems);

// Stands in as the converter of a real kind without units. A null pointer would not do, because
// HoldsReal recognises the real-valued kinds by ToStored being set.
constexpr double Unchanged(double iValue) {
  return iValue;
}

using Kind = QEXCkeParmKind;
// The dictionary types are reached through functions, so they are looked up on use and not while
// this table is initialised. A length of 0.025 metres has the stored value 25, and its range is
// checked against 25.
constexpr QEXCkeParmKindEntry kKinds[] = {
    {Kind::Integer, "QEXCkeInteger", [] { return QEXParmDictionary::IntegerType(); }, nullptr, nullptr, false,
     kIntegerItems},
    {Kind::Real, "QEXCkeReal", [] { return QEXParmDictionary::RealType(); }, &Unchanged, &Unchanged, false,
     kRealItems},
    {Kind::String, "QEXCkeString", [] { return QEXParmDictionary::StringType(); }, nullptr, nullptr, false,
     kStringItems},
    {Kind::Boolean, "QEXCkeBoolean", [] { return QEXParmDictionary::BooleanType(); }, nullptr, nullptr, false,
     kBooleanItems},
    {Kind::Length, "QEXCkeLength", []() -> const QEXCkeType* { return QEXParmDictionary::LengthType(); },
     &Millimetres, &ToMetres, true, kQuantityItems},
    {Kind::Angle, "QEXCkeAngle", []() -> const QEXCkeType* { return QEXParmDictionary::AngleType(); },
     &Degrees, &ToRadians, true, kQuantityItems},
};

constexpr std::string_view kParmSuperTypes[] = {kQEXCkeParmLateType};
// The variable exists for its initialiser, which declares the feature types during static
// initialisation. The table it walks is constexpr and therefore ready by then.
[[maybe_unused]] const bool gDeclared = [] {
  for (const QEXCkeParmKindEntry& kind : kKinds)
    QEXFeatureCatalog::DeclareFeatureType({kind.LateType, kParmSuperTypes, kind.Attributes});
  return true;
}();

struct Range {
  double Lower = 0;
  QEXCkeBound LowerKind = QEXCkeBound::None;
  double Upper = 0;
  QEXCkeBound UpperKind = QEXCkeBound::None;

  // A side of kind None is ignored, whatever number is kept with it. With 2 inclusive and 10
  // exclusive, 2 and 9.9 are admitted but 10 is not. Both sides must agree.
  bool Admits(double iValue) const {
    const bool aboveLower = LowerKind == QEXCkeBound::None ||
                            (LowerKind == QEXCkeBound::Inclusive ? iValue >= Lower : iValue > Lower);
    const bool belowUpper = UpperKind == QEXCkeBound::None ||
                            (UpperKind == QEXCkeBound::Inclusive ? iValue <= Upper : iValue < Upper);
    return aboveLower && belowUpper;
  }
};

// An enum variable can carry a number outside its enumerators through a cast. SetRange stores the
// kinds as integers and ReadRange casts them back unchecked, so this test keeps other numbers from
// being written.
bool IsBoundKind(QEXCkeBound iKind) {
  return iKind == QEXCkeBound::None || iKind == QEXCkeBound::Inclusive || iKind == QEXCkeBound::Exclusive;
}

// The event levels of the parameters that publish their changes, by parameter: most parameters stay
// silent, and keep nothing for it.
class PublishingLevels {
 public:
  static QEXCkeEventLevel Of(const QEXObject* iParameter) {
    const auto found = Find(iParameter);
    return found == Levels().end() ? QEXCkeEventLevel::Silent : found->second;
  }
  // Any earlier entry is erased first, so a parameter has at most one. Setting Silent therefore
  // just forgets the parameter, which is what the destructor uses.
  static void Set(const QEXObject* iParameter, QEXCkeEventLevel iLevel) {
    const auto found = Find(iParameter);
    if (found != Levels().end()) Levels().erase(found);
    if (iLevel != QEXCkeEventLevel::Silent) Levels().emplace_back(iParameter, iLevel);
  }

 private:
  using Entries = std::vector<std::pair<const QEXObject*, QEXCkeEventLevel>>;
  // A function-local static is built on first use, so it does not depend on the order of static
  // initialisation.
  static Entries& Levels() {
    static Entries levels;
    return levels;
  }
  static Entries::iterator Find(const QEXObject* iParameter) {
    return std::find_if(Levels().begin(), Levels().end(),
                        [&](const auto& iEntry) { return iEntry.first == iParameter; });
  }
};

// A parameter: the value of its kind, its range and step, its access flag and its events, all served by
// one instance over the parameter feature's attributes.
class QEXCkeParmExt final : public QEXExtension<QEXICkeParm, QEXIParmAsStored, QEXICkeParmRange,
                                                QEXIParmEvents, QEXIParmTolerance> {
 public:
  // Callbacks and levels are keyed by the object's address. If they stayed behind, a later object
  // at the same address would inherit them.
  ~QEXCkeParmExt() override {
    QEXEventCallbacks::ForgetPublisher(&Object());
    PublishingLevels::Set(&Object(), QEXCkeEventLevel::Silent);
  }

  // QEXICkeParm
  QEXUnicodeString GetName() override {
    QEXISpecObject_var feature(&Target());
    return feature ? feature->GetName() : QEXUnicodeString();
  }
  // A removed parameter answers None and a null type, which is how Copy recognises a source it
  // cannot use.
  QEXCkeParmKind GetKind() override { return Live() ? Entry()->Kind : QEXCkeParmKind::None; }
  const QEXCkeType* GetType() override { return Live() ? Entry()->Type() : nullptr; }

  HRESULT GetRealValue(double& oValue) override {
    // Integers are kept in an integer attribute, so they are read as int and widened. oValue is
    // assigned only after the read succeeds.
    if (Is(Kind::Integer)) {
      int value = 0;
      QEX_TRY(Read(kValue, value));
      oValue = value;
      return S_OK;
    }
    return HoldsReal() ? Read(kValue, oValue) : E_FAIL;
  }
  HRESULT SetRealValue(double iValue) override {
    // Integers must branch off before the HoldsReal test, which they fail because their entry has
    // no converter.
    if (Is(Kind::Integer)) return SetWholeNumber(iValue);
    if (!HoldsReal()) return E_FAIL;
    if (!std::isfinite(iValue)) return E_INVALIDARG;
    // The real value is kept as given and the stored one is derived from it; SetStoredValue works
    // the other way round.
    return WriteQuantity(iValue, Entry()->ToStored(iValue));
  }
  HRESULT GetIntegerValue(int& oValue) override { return Is(Kind::Integer) ? Read(kValue, oValue) : E_FAIL; }
  HRESULT SetIntegerValue(int iValue) override {
    if (!Is(Kind::Integer)) return E_FAIL;
    // The range test also fails when the range cannot be read, so the value is then refused.
    if (!AdmittedByRange(iValue)) return E_INVALIDARG;
    return WriteValue(iValue);
  }
  HRESULT GetBooleanValue(bool& oValue) override { return Is(Kind::Boolean) ? Read(kValue, oValue) : E_FAIL; }
  HRESULT SetBooleanValue(bool iValue) override { return Is(Kind::Boolean) ? WriteValue(iValue) : E_FAIL; }

  HRESULT GetValueText(QEXUnicodeString& oText) override;
  HRESULT SetValueText(const QEXUnicodeString& iText) override;

  QEXICkeParmRange_var GetRangeAndStep() override {
    // Only the numeric kinds answer the interface.
    return Live() ? QEXICkeParmRange_var(&Object()) : QEXICkeParmRange_var();
  }
  // An unreadable flag counts as not read-only.
  bool IsReadOnly() override {
    bool readOnly = false;
    return SUCCEEDED(Read(kReadOnly, readOnly)) && readOnly;
  }
  HRESULT SetReadOnly(bool iReadOnly) override {
    if (!Live()) return E_FAIL;
    return Edit(QEXCkeEventLevel::Definition, [&] { return Write(kReadOnly, iReadOnly); });
  }
  // This host has no formulas: every value is set directly.
  QEXBaseUnknown_var GetDrivingRelation() override { return {}; }

  // QEXIParmAsStored
  HRESULT GetStoredValue(double& oValue) override {
    if (!HoldsReal()) return E_FAIL;
    // A plain real has no separate stored attribute; its value serves as both.
    return Read(Entry()->KeepsStoredValue ? kStoredValue : kValue, oValue);
  }
  HRESULT SetStoredValue(double iValue) override {
    if (!HoldsReal()) return E_FAIL;
    if (!std::isfinite(iValue)) return E_INVALIDARG;
    // The caller's number is written unconverted, so 25.4 millimetres reads back as exactly 25.4
    // whatever rounding the metre value carries.
    return WriteQuantity(Entry()->FromStored(iValue), iValue);
  }

  // QEXIParmTolerance
  bool HasTolerance() override {
    bool toleranced = false;
    return HoldsReal() && SUCCEEDED(Read(kToleranced, toleranced)) && toleranced;
  }
  HRESULT GetTolerance(double& oFirst, double& oSecond) override {
    if (!HasTolerance()) return E_FAIL;
    // Both reads go to locals first, so the outputs change together or not at all.
    double first = 0;
    double second = 0;
    QEX_TRY(Read(kFirstDeviation, first));
    QEX_TRY(Read(kSecondDeviation, second));
    oFirst = first;
    oSecond = second;
    return S_OK;
  }
  HRESULT SetFirstBound(double iValue) override { return SetDeviation(kFirstDeviation, iValue); }
  HRESULT SetSecondBound(double iValue) override { return SetDeviation(kSecondDeviation, iValue); }
  HRESULT RemoveTolerance() override {
    if (!HoldsReal()) return E_FAIL;
    // S_FALSE tells the caller there was nothing to remove; no edit is made and no event is sent.
    if (!HasTolerance()) return S_FALSE;
    return Edit(QEXCkeEventLevel::Definition, [&] {
      // The deviations are cleared along with the flag, since a single setter turns the flag back
      // on. After removing -0.1 and 0.2, SetFirstBound(-0.3) gives -0.3 and 0, not -0.3 and the
      // old 0.2.
      QEX_TRY(Write(kFirstDeviation, 0.0));
      QEX_TRY(Write(kSecondDeviation, 0.0));
      return Write(kToleranced, false);
    });
  }

  // QEXICkeParmRange
  HRESULT SetRange(double iLower, QEXCkeBound iLowerKind, double iUpper, QEXCkeBound iUpperKind) override;
  HRESULT GetRange(double& oLower, QEXCkeBound& oLowerKind, double& oUpper,
                   QEXCkeBound& oUpperKind) override {
    if (!IsNumeric()) return E_FAIL;
    const std::optional<Range> range = ReadRange();
    if (!range) return E_FAIL;
    oLower = range->Lower;
    oLowerKind = range->LowerKind;
    oUpper = range->Upper;
    oUpperKind = range->UpperKind;
    return S_OK;
  }
  HRESULT SetStep(double iStep) override {
    if (!IsNumeric()) return E_FAIL;
    // Zero is accepted as a step; negative, infinite and NaN steps are refused.
    if (!std::isfinite(iStep) || iStep < 0) return E_INVALIDARG;
    return Edit(QEXCkeEventLevel::Definition, [&] { return Write(kStep, iStep); });
  }
  HRESULT GetStep(double& oStep) override { return IsNumeric() ? Read(kStep, oStep) : E_FAIL; }

  // QEXIParmEvents
  HRESULT SetEventLevel(QEXCkeEventLevel iLevel) override {
    if (iLevel != QEXCkeEventLevel::Silent && iLevel != QEXCkeEventLevel::Value &&
        iLevel != QEXCkeEventLevel::Definition)
      return E_INVALIDARG;
    // The level is held in memory for this object and is not written to the feature, so changing
    // it does not move the change stamp.
    PublishingLevels::Set(&Object(), iLevel);
    return S_OK;
  }
  QEXCkeEventLevel GetEventLevel() override { return PublishingLevels::Of(&Object()); }
  std::string_view GetChangeEvent() override { return kChangeEvent; }

 private:
  // The entry of its kind, found from its late type, which never changes; null for a late type that is
  // no parameter's.
  const QEXCkeParmKindEntry* Entry() const { return QEXFindParmKind(Target().LateType().Name()); }
  // Methods test this, directly or through Is, HoldsReal or IsNumeric, before they dereference
  // Entry, which can be null.
  bool Live() const { return Entry() && !Target().IsRemoved(); }
  bool Is(Kind iKind) const { return Live() && Entry()->Kind == iKind; }
  // A non-null ToStored marks Real, Length and Angle; Integer is numeric but not real-valued.
  bool HoldsReal() const { return Live() && Entry()->ToStored; }
  bool IsNumeric() const { return Live() && Entry()->Type()->IsNumeric(); }

  // Reads an attribute of the parameter feature; E_FAIL, oValue as it was, once it is removed.
  template <class Value>
  HRESULT Read(const char* iName, Value& oValue) const {
    return QEXAttributes(&Target()).Read(Attribute<Value>(iName), oValue);
  }
  template <class Value>
  HRESULT Write(const char* iName, const Value& iValue) {
    return QEXAttributes(&Target()).Write(Attribute<Value>(iName), iValue);
  }

  // The value of a kind without units.
  template <class Value>
  HRESULT WriteValue(const Value& iValue) {
    return Edit(QEXCkeEventLevel::Value, [&] { return Write(kValue, iValue); });
  }
  // A real value with its stored value, each kept as its writer gave it.
  HRESULT WriteQuantity(double iValue, double iStored) {
    // Both numbers are tested because the conversion can overflow: 1e306 metres is finite, but the
    // same length in millimetres exceeds the largest double. The range is kept in the stored unit,
    // so it is compared with iStored.
    if (!std::isfinite(iValue) || !std::isfinite(iStored) || !AdmittedByRange(iStored)) return E_INVALIDARG;
    // Both writes share one edit, so a listener gets a single event and finds the two values
    // already in agreement.
    return Edit(QEXCkeEventLevel::Value, [&] {
      QEX_TRY(Write(kValue, iValue));
      return Entry()->KeepsStoredValue ? Write(kStoredValue, iStored) : S_OK;
    });
  }
  // Accepts a real number for an integer parameter only when nothing is lost: 3.0 becomes 3, while
  // 3.5 and 2147483648.0 are refused. The limits are tested before the cast, because casting a
  // double outside the range of int is undefined behaviour.
  HRESULT SetWholeNumber(double iValue) {
    const bool whole = std::isfinite(iValue) && std::trunc(iValue) == iValue &&
                       iValue >= std::numeric_limits<int>::min() && iValue <= std::numeric_limits<int>::max();
    return whole ? SetIntegerValue(static_cast<int>(iValue)) : E_INVALIDARG;
  }
  // Runs an edit of the parameter and publishes it when it changed anything: the modeler's stamp moves
  // on real edits only.
  template <class Change>
  HRESULT Edit(QEXCkeEventLevel iLevel, Change&& iChange) {
    QEX_var<QEXISpecObject> feature(&Target());
    if (!feature) return E_FAIL;
    // The stamp has to be taken before the change runs, as it is the only evidence of whether an
    // attribute really changed.
    const std::int64_t before = feature->GetChangeStamp();
    // A failing change returns its error from here, so no event follows it.
    QEX_TRY(iChange());
    if (feature->GetChangeStamp() != before) Publish(iLevel);
    return S_OK;
  }

  // One deviation of the tolerance, which the parameter gets when it has none.
  HRESULT SetDeviation(const char* iDeviation, double iValue) {
    if (!HoldsReal()) return E_FAIL;
    if (!std::isfinite(iValue)) return E_INVALIDARG;
    return Edit(QEXCkeEventLevel::Definition, [&] {
      // The number is written before the flag, so the parameter does not count as toleranced until
      // its deviation is in place. The other deviation keeps whatever it held.
      QEX_TRY(Write(iDeviation, iValue));
      return Write(kToleranced, true);
    });
  }

  // Gives nothing unless all four attributes can be read, so callers do not work with half a
  // range.
  std::optional<Range> ReadRange() const {
    Range range;
    int lowerKind = 0;
    int upperKind = 0;
    if (FAILED(Read(kLowerBound, range.Lower)) || FAILED(Read(kLowerBoundKind, lowerKind)) ||
        FAILED(Read(kUpperBound, range.Upper)) || FAILED(Read(kUpperBoundKind, upperKind)))
      return std::nullopt;
    range.LowerKind = static_cast<QEXCkeBound>(lowerKind);
    range.UpperKind = static_cast<QEXCkeBound>(upperKind);
    return range;
  }
  // The current value in the stored unit, as the range sees it.
  std::optional<double> StoredForRange() const {
    if (Is(Kind::Integer)) {
      int value = 0;
      return SUCCEEDED(Read(kValue, value)) ? std::optional<double>(value) : std::nullopt;
    }
    // Entry is dereferenced without a check here; SetRange, the caller, has already passed
    // IsNumeric.
    double stored = 0;
    return SUCCEEDED(Read(Entry()->KeepsStoredValue ? kStoredValue : kValue, stored)) ? std::optional(stored)
                                                                                      : std::nullopt;
  }
  bool AdmittedByRange(double iStored) const {
    const std::optional<Range> range = ReadRange();
    return range && range->Admits(iStored);
  }

  void Publish(QEXCkeEventLevel iChange) {
    // The levels are compared by their numeric values, so the order of the enumerators matters: a
    // parameter publishes a change only when its own level is at least that of the change.
    if (static_cast<int>(PublishingLevels::Of(&Object())) < static_cast<int>(iChange)) return;
    // A callback may drop the last reference on the parameter.
    QEXBaseUnknown_var keepAlive(&Object());
    QEXEventCallbacks::Publish(&Object(), kChangeEvent);
  }
};

// Quantities are written in metres or radians without a unit, not in the stored unit. SetValueText
// reads the same form, and Copy relies on the pair to carry a value across.
HRESULT QEXCkeParmExt::GetValueText(QEXUnicodeString& oText) {
  if (!Live()) return E_FAIL;
  switch (Entry()->Kind) {
    case Kind::String:
      return Read(kValue, oText);
    case Kind::Boolean: {
      bool value = false;
      QEX_TRY(Read(kValue, value));
      oText = value ? "true" : "false";
      return S_OK;
    }
    case Kind::Integer: {
      int value = 0;
      QEX_TRY(Read(kValue, value));
      oText = QEXFormatNumber(static_cast<long long>(value));
      return S_OK;
    }
    case Kind::Real:
    case Kind::Length:
    case Kind::Angle: {
      double value = 0;
      QEX_TRY(Read(kValue, value));
      oText = QEXFormatNumber(value);
      return S_OK;
    }
    case Kind::None:
      break;
  }
  return E_FAIL;
}

// The text is converted and handed to the setter of the kind, so finiteness and range checks apply
// just as for a direct call. Text that does not parse gives E_INVALIDARG and leaves the value
// alone.
HRESULT QEXCkeParmExt::SetValueText(const QEXUnicodeString& iText) {
  if (!Live()) return E_FAIL;
  switch (Entry()->Kind) {
    case Kind::String:
      return WriteValue(iText);
    case Kind::Boolean:
      if (iText.Compare("true") == 2) return SetBooleanValue(true);
      if (iText.Compare("false") == 2) return SetBooleanValue(false);
      return E_INVALIDARG;
    case Kind::Integer: {
      const std::optional<long long> value = QEXParseInteger(iText.ConvertToChar());
      // The parsed number is wider than int, so it is checked before narrowing: 3000000000 is
      // refused instead of turning into a different integer.
      if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return E_INVALIDARG;
      return SetIntegerValue(static_cast<int>(*value));
    }
    case Kind::Real:
    case Kind::Length:
    case Kind::Angle: {
      const std::optional<double> value = QEXParseNumber(iText.ConvertToChar());
      return value ? SetRealValue(*value) : E_INVALIDARG;
    }
    case Kind::None:
      break;
  }
  return E_FAIL;
}

// A range is accepted only if the current value already lies in it, so a value and its range never
// disagree after a successful call. To move both, a caller may have to widen the range or change
// the value first.
HRESULT QEXCkeParmExt::SetRange(double iLower, QEXCkeBound iLowerKind, double iUpper,
                                QEXCkeBound iUpperKind) {
  if (!IsNumeric()) return E_FAIL;
  const Range range{iLower, iLowerKind, iUpper, iUpperKind};
  // NaN is rejected explicitly because comparisons with it are false, which would let it slip past
  // the crossed-bounds test. Infinite bounds are allowed.
  if (std::isnan(iLower) || std::isnan(iUpper) || !IsBoundKind(iLowerKind) || !IsBoundKind(iUpperKind))
    return E_INVALIDARG;
  const bool bothBounded = iLowerKind != QEXCkeBound::None && iUpperKind != QEXCkeBound::None;
  // Equal bounds pass this test. 5 to 5 with both sides inclusive then admits just the value 5,
  // while making either side exclusive admits nothing and fails the check of the current value.
  if (bothBounded && iLower > iUpper) return E_INVALIDARG;
  const std::optional<double> current = StoredForRange();
  if (!current) return E_FAIL;
  if (!range.Admits(*current)) return E_INVALIDARG;
  return Edit(QEXCkeEventLevel::Definition, [&] {
    QEX_TRY(Write(kLowerBound, iLower));
    QEX_TRY(Write(kLowerBoundKind, static_cast<int>(iLowerKind)));
    QEX_TRY(Write(kUpperBound, iUpper));
    return Write(kUpperBoundKind, static_cast<int>(iUpperKind));
  });
}

// Every parameter answers its value and its events; the numeric ones their range, the real-valued ones
// their stored value.
constexpr std::array<std::string_view, 3> kRealValued = {"QEXCkeReal", "QEXCkeLength", "QEXCkeAngle"};
// These names repeat the late types in kKinds. A numeric kind missing from this list would answer
// no range interface, and GetRangeAndStep would give null for it.
constexpr std::array<std::string_view, 4> kNumeric = {"QEXCkeInteger", "QEXCkeReal", "QEXCkeLength",
                                                      "QEXCkeAngle"};
}  // namespace

// These two interfaces are tied to the late type that all parameter types share, the following
// three to the individual types that support them.
QEX_TIE(QEXCkeParmExt, QEXICkeParm, kQEXCkeParmLateType);
QEX_TIE(QEXCkeParmExt, QEXIParmEvents, kQEXCkeParmLateType);
QEX_TIE(QEXCkeParmExt, QEXIParmAsStored, kRealValued);
QEX_TIE(QEXCkeParmExt, QEXIParmTolerance, kRealValued);
QEX_TIE(QEXCkeParmExt, QEXICkeParmRange, kNumeric);

// The result points into the static table, so it stays valid for the whole run and is not the
// caller's to free.
const QEXCkeParmKindEntry* QEXFindParmKind(QEXCkeParmKind iKind) {
  const auto found = std::find_if(std::begin(kKinds), std::end(kKinds),
                                  [&](const QEXCkeParmKindEntry& iEntry) { return iEntry.Kind == iKind; });
  return found == std::end(kKinds) ? nullptr : &*found;
}

const QEXCkeParmKindEntry* QEXFindParmKind(std::string_view iLateType) {
  // The comparison is between the characters of the names, not their addresses, so any string with
  // the same text matches.
  const auto found =
      std::find_if(std::begin(kKinds), std::end(kKinds),
                   [&](const QEXCkeParmKindEntry& iEntry) { return iEntry.LateType == iLateType; });
  return found == std::end(kKinds) ? nullptr : &*found;
}
