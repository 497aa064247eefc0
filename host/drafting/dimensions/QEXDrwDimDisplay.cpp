#include <cmath>

#include "drafting/QEXIDrwDimDimension.h"
#include "drafting/QEXIDrwDimValue.h"
#include "drafting/QEXIDrwNumericalProperties.h"
#include "drafting/QEXNumericalDisplay.h"
#include "drafting/gdt/QEXDrwGDTKinds.h"
#include "drafting/standards/QEXDraftingStandards.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXLateType.h"
#include "runtime/QEXObject.h"

namespace {
constexpr int kMainValue = 1;
constexpr int kDualValue = 2;
// Every value is written as one decimal number.
constexpr int kOneField = 1;

// The format of a value as it stood when it was asked for.
class QEXDrwDimValueFormat final : public QEXObjectWith<QEXIDrwDimValueFormat> {
 public:
  explicit QEXDrwDimValueFormat(QEXDrwValueUnit iUnit)
      : QEXObjectWith(QEXLateType::Declare("QEXDrwDimValueFormat")), _unit(iUnit) {}

  HRESULT GetUnitCode(int& oCode) override {
    oCode = static_cast<int>(_unit);
    return S_OK;
  }
  HRESULT GetFieldNumber(int& oFields) override {
    oFields = kOneField;
    return S_OK;
  }
  HRESULT GetDisplayName(QEXUnicodeString& oName) override {
    oName = QEXUnicodeString();
    return S_OK;
  }

 private:
  QEXDrwValueUnit _unit;
};

// The numerical display of a drafting dimension, read from its values and its document's standard.
class QEXDrwDimNumericalDisplay final
    : public QEXExtension<QEXIDrwNumericalProperties, QEXIDrwDimValueDisplay> {
 public:
  HRESULT GetPrecision(int iValue, double& oPrecision) override {
    QEXIDrwDimValueComponent_var component;
    QEX_TRY(Component(iValue, component));
    int code = 0;
    QEX_TRY(component->GetNumericalDisplay(code));
    const std::optional<QEXNumericalDisplay> display =
        QEXNumericalDisplay::Decode(QEXDimensionValueDisplayCode(&Target(), code));
    if (!display) return E_FAIL;
    oPrecision = std::pow(10.0, -display->Precision);
    return S_OK;
  }

  HRESULT GetFormat(int iValue, QEXIDrwDimValueFormat** oFormat) override {
    if (!oFormat) return E_INVALIDARG;
    *oFormat = nullptr;
    QEXIDrwDimValueComponent_var component;
    QEX_TRY(Component(iValue, component));
    int type = 0;
    QEX_TRY(QEXIDrwDimDimension_var(&Target())->GetDimensionType(type));
    const bool angle = type == static_cast<int>(QEXDrwDimensionType::Angle);
    *oFormat = new QEXDrwDimValueFormat(angle ? QEXDrwValueUnit::Degree : QEXDrwValueUnit::Millimetre);
    return S_OK;
  }

 private:
  HRESULT Component(int iValue, QEXIDrwDimValueComponent_var& oComponent) {
    if (iValue != kMainValue && iValue != kDualValue) return E_INVALIDARG;
    const QEXIDrwDimValue_var value(&Target());
    if (Target().IsRemoved() || value.IsNull()) return E_FAIL;
    return iValue == kMainValue ? value->GetMainValue(oComponent.Out())
                                : value->GetDualValue(oComponent.Out());
  }
};
}  // namespace

QEX_TIE(QEXDrwDimNumericalDisplay, QEXIDrwNumericalProperties, kQEXDrwDimensionLateType);
QEX_TIE(QEXDrwDimNumericalDisplay, QEXIDrwDimValueDisplay, kQEXDrwDimensionLateType);
