// Volatile parameters: real-valued values that belong to no container.
#include <cmath>

#include "QEXCkeParmKinds.h"
#include "knowledge/QEXICkeParmFactory.h"
#include "knowledge/QEXIParmAsStored.h"
#include "knowledge/QEXParmDictionary.h"
#include "runtime/QEXObject.h"

namespace {
// One real, length or angle value, in the system unit of its kind.
class QEXVolatileParm final : public QEXObjectWith<QEXICkeParm, QEXIParmAsStored> {
 public:
  // Takes iValue as it is, since the factory's Create lets only finite values through. The kind is
  // kept by reference, so its entry must outlive the parameter.
  QEXVolatileParm(const QEXCkeParmKindEntry& iKind, QEXUnicodeString iName, double iValue)
      : QEXObjectWith(QEXLateType::Declare("QEXVolatileParm")),
        _kind(iKind),
        _name(std::move(iName)),
        _value(iValue) {}

  QEXUnicodeString GetName() override { return _name; }
  QEXCkeParmKind GetKind() override { return _kind.Kind; }
  const QEXCkeType* GetType() override { return _kind.Type(); }

  HRESULT GetRealValue(double& oValue) override {
    oValue = _value;
    return S_OK;
  }
  HRESULT SetRealValue(double iValue) override {
    // NaN and the infinities are refused before the assignment, so a failed call leaves the old
    // value in place.
    if (!std::isfinite(iValue)) return E_INVALIDARG;
    _value = iValue;
    return S_OK;
  }
  // A real, length or angle value has no integer or boolean reading: these four fail whatever the
  // value, and the getters leave their output untouched.
  HRESULT GetIntegerValue(int&) override { return E_FAIL; }
  HRESULT SetIntegerValue(int) override { return E_FAIL; }
  HRESULT GetBooleanValue(bool&) override { return E_FAIL; }
  HRESULT SetBooleanValue(bool) override { return E_FAIL; }

  HRESULT GetValueText(QEXUnicodeString& oText) override {
    oText = QEXFormatNumber(_value);
    return S_OK;
  }
  HRESULT SetValueText(const QEXUnicodeString& iText) override {
    // Going through SetRealValue refuses text whose number is not finite. The number is taken in
    // the system unit, with no conversion by the kind.
    const std::optional<double> value = iText.ConvertToNum();
    return value ? SetRealValue(*value) : E_INVALIDARG;
  }

  QEXICkeParmRange_var GetRangeAndStep() override { return {}; }
  bool IsReadOnly() override { return _readOnly; }
  HRESULT SetReadOnly(bool iReadOnly) override {
    _readOnly = iReadOnly;
    return S_OK;
  }
  QEXBaseUnknown_var GetDrivingRelation() override { return {}; }

  // QEXIParmAsStored
  HRESULT GetStoredValue(double& oValue) override {
    // The value is held in the system unit; the stored unit appears only in the arguments of these
    // two methods, converted by the kind on the way out and on the way in.
    oValue = _kind.ToStored(_value);
    return S_OK;
  }
  HRESULT SetStoredValue(double iValue) override {
    if (!std::isfinite(iValue)) return E_INVALIDARG;
    _value = _kind.FromStored(iValue);
    return S_OK;
  }

 private:
  // Private, so that code outside the class can neither delete a parameter through this type nor
  // make one on the stack.
  ~QEXVolatileParm() override = default;

  const QEXCkeParmKindEntry& _kind;
  QEXUnicodeString _name;
  double _value;
  bool _readOnly = false;
};

// Makes parameters of the three real-valued kinds; a request for an integer, boolean or string
// gets a null parameter, so callers must test the result.
class QEXVolatileParmFactory final : public QEXObjectWith<QEXICkeParmFactory> {
 public:
  QEXVolatileParmFactory() : QEXObjectWith(QEXLateType::Declare("QEXVolatileParmFactory")) {
    KeepForTheRun();
  }

  QEXICkeParm_var CreateLength(const QEXUnicodeString& iName, double iMetres) override {
    return Create(QEXCkeParmKind::Length, iName, iMetres);
  }
  QEXICkeParm_var CreateAngle(const QEXUnicodeString& iName, double iRadians) override {
    return Create(QEXCkeParmKind::Angle, iName, iRadians);
  }
  QEXICkeParm_var CreateDimension(const QEXUnicodeString& iName, const QEXCkeMagnitude* iMagnitude,
                                  double iValue) override {
    // Magnitudes are compared by address, which is enough because the dictionary keeps a single
    // object for each. A null magnitude, or one that is neither of these two, falls through to the
    // null result.
    if (iMagnitude && iMagnitude == QEXParmDictionary::LengthType()) return CreateLength(iName, iValue);
    if (iMagnitude && iMagnitude == QEXParmDictionary::AngleType()) return CreateAngle(iName, iValue);
    return {};
  }
  QEXICkeParm_var CreateReal(const QEXUnicodeString& iName, double iValue) override {
    return Create(QEXCkeParmKind::Real, iName, iValue);
  }
  QEXICkeParm_var CreateInteger(const QEXUnicodeString&, int) override { return {}; }
  QEXICkeParm_var CreateBoolean(const QEXUnicodeString&, bool) override { return {}; }
  QEXICkeParm_var CreateString(const QEXUnicodeString&, const QEXUnicodeString&) override { return {}; }

 private:
  ~QEXVolatileParmFactory() override = default;

  static QEXICkeParm_var Create(QEXCkeParmKind iKind, const QEXUnicodeString& iName, double iValue) {
    const QEXCkeParmKindEntry* kind = QEXFindParmKind(iKind);
    // The one gate for new parameters: an unknown kind or a value that is not finite gives null,
    // so a parameter's value starts finite.
    if (!kind || !std::isfinite(iValue)) return {};
    return QEXICkeParm_var::Adopt(new QEXVolatileParm(*kind, iName, iValue));
  }
};
}  // namespace

QEXICkeParmFactory* QEXParmDictionary::GetVolatileFactory() {
  // Made on the first call and shared by the later ones, which get the same pointer.
  static QEXVolatileParmFactory* const factory = new QEXVolatileParmFactory();
  return factory;
}
