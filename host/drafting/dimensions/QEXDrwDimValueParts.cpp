#include "drafting/dimensions/QEXDrwDimValueParts.h"

#include "drafting/QEXNumericalDisplay.h"
#include "drafting/QEXTPSToleranceValueConversionToolBox.h"
#include "drafting/standards/QEXDraftingStandards.h"
#include "runtime/QEXLateType.h"

namespace {
// Format names are compared as the standard's tables write them: padded with blanks to this length.
constexpr int kFormatNameLength = 16;

bool IsToleranceType(int iType) {
  using Type = QEXDrwDimToleranceType;
  for (Type type : {Type::None, Type::Numerical, Type::AlphaNumerical, Type::AlphaNumericalPair}) {
    if (static_cast<int>(type) == iType) return true;
  }
  return false;
}
}  // namespace

// ---- Tolerance

QEXDrwDimTolerance::QEXDrwDimTolerance(QEXObject& iDimension)
    : QEXObjectWith(QEXLateType::Declare("QEXDrwDimTolerance")), QEXDrwHeldPart(iDimension) {}

bool QEXDrwDimTolerance::IsAlphaNumerical() const {
  return _type == QEXDrwDimToleranceType::AlphaNumerical ||
         _type == QEXDrwDimToleranceType::AlphaNumericalPair;
}

void* QEXDrwDimTolerance::QueryNative(const QEXIID& iIID) {
  if (iIID == IID_QEXIDrwDimToleranceNum && _type != QEXDrwDimToleranceType::Numerical) return nullptr;
  if (iIID == IID_QEXIDrwDimToleranceAlphaNum && !IsAlphaNumerical()) return nullptr;
  return QEXObjectWith::QueryNative(iIID);
}

HRESULT QEXDrwDimTolerance::GetToleranceType(int& oType) {
  if (!Held()) return E_FAIL;
  oType = static_cast<int>(_type);
  return S_OK;
}

HRESULT QEXDrwDimTolerance::SetToleranceType(int iType) {
  if (!Held()) return E_FAIL;
  if (!IsToleranceType(iType)) return E_INVALIDARG;
  _type = static_cast<QEXDrwDimToleranceType>(iType);
  return S_OK;
}

HRESULT QEXDrwDimTolerance::GetUpperValue(double& oUpper) {
  return QEXDrwCopy(Held(), _upper, oUpper);
}

HRESULT QEXDrwDimTolerance::GetLowerValue(double& oLower) {
  return QEXDrwCopy(Held(), _lower, oLower);
}

HRESULT QEXDrwDimTolerance::GetFormatName(QEXUnicodeString& oName) {
  if (!Held()) return E_FAIL;
  std::wstring name = _formatName.Wide();
  if (!name.empty() && name.size() < kFormatNameLength) name.resize(kFormatNameLength, L' ');
  oName = QEXUnicodeString(std::move(name));
  return S_OK;
}

HRESULT QEXDrwDimTolerance::SetFormatName(const QEXUnicodeString& iName) {
  return QEXDrwCopy(Held(), iName, _formatName);
}

HRESULT QEXDrwDimTolerance::SetUpperValue(double iUpper) {
  return QEXDrwCopy(Held(), iUpper, _upper);
}

HRESULT QEXDrwDimTolerance::SetLowerValue(double iLower) {
  return QEXDrwCopy(Held(), iLower, _lower);
}

HRESULT QEXDrwDimTolerance::GetDeviations(double& oUpper, double& oLower) {
  if (!Held()) return E_FAIL;
  oUpper = _upper;
  oLower = _lower;
  return S_OK;
}

HRESULT QEXDrwDimTolerance::SetDeviations(double iUpper, double iLower) {
  if (!Held()) return E_FAIL;
  _upper = iUpper;
  _lower = iLower;
  return S_OK;
}

HRESULT QEXDrwDimTolerance::GetDesignation(QEXUnicodeString& oDesignation) {
  return QEXDrwCopy(Held() && IsAlphaNumerical(), _designation, oDesignation);
}

HRESULT QEXDrwDimTolerance::SetDesignation(const QEXUnicodeString& iDesignation) {
  return QEXDrwCopy(Held() && IsAlphaNumerical(), iDesignation, _designation);
}

HRESULT QEXDrwDimTolerance::GetUpperText(QEXUnicodeString& oText) {
  return QEXDrwCopy(Held() && IsAlphaNumerical(), _upperText, oText);
}

HRESULT QEXDrwDimTolerance::GetLowerText(QEXUnicodeString& oText) {
  return QEXDrwCopy(Held() && IsAlphaNumerical(), _lowerText, oText);
}

HRESULT QEXDrwDimTolerance::SetTexts(const QEXUnicodeString& iUpper, const QEXUnicodeString& iLower) {
  if (!Held() || !IsAlphaNumerical()) return E_FAIL;
  _upperText = iUpper;
  _lowerText = iLower;
  return S_OK;
}

// ---- Value component

QEXDrwDimValueComponent::QEXDrwDimValueComponent(QEXObject& iDimension)
    : QEXObjectWith(QEXLateType::Declare("QEXDrwDimValueComponent")),
      QEXDrwHeldPart(iDimension),
      _tolerance(QEXDrwDimTolerance_var::Adopt(new QEXDrwDimTolerance(iDimension))) {}

QEXDrwDimValueComponent::~QEXDrwDimValueComponent() {
  _tolerance->LetGo();
}

void QEXDrwDimValueComponent::LetGoAll() {
  LetGo();
  _tolerance->LetGo();
}

HRESULT QEXDrwDimValueComponent::GetTolerance(QEXIDrwDimTolerance** oTolerance) {
  if (!oTolerance) return E_INVALIDARG;
  *oTolerance = nullptr;
  if (!Held()) return E_FAIL;
  return QEXDrwHandOut(_tolerance, oTolerance);
}

HRESULT QEXDrwDimValueComponent::GetTextSet(QEXIDrwDimValueTexts** oTexts) {
  if (!oTexts) return E_INVALIDARG;
  *oTexts = nullptr;
  if (!Held()) return E_FAIL;
  return QEXDrwHandOut(QEX_var<QEXIDrwDimValueTexts>(static_cast<QEXIDrwDimValueTexts*>(this)), oTexts);
}

HRESULT QEXDrwDimValueComponent::GetLimitsShown(int& oShown) {
  if (!Held()) return E_FAIL;
  oShown = _limitsShown ? 1 : 0;
  return S_OK;
}

HRESULT QEXDrwDimValueComponent::SetLimitsShown(int iShown) {
  if (!Held()) return E_FAIL;
  _limitsShown = iShown != 0;
  return S_OK;
}

HRESULT QEXDrwDimValueComponent::GetTexts(QEXUnicodeString& oPrefix, QEXUnicodeString& oSuffix,
                                          QEXUnicodeString& oUpper, QEXUnicodeString& oLower) {
  if (!Held()) return E_FAIL;
  oPrefix = _texts.Prefix;
  oSuffix = _texts.Suffix;
  oUpper = _texts.Upper;
  oLower = _texts.Lower;
  return S_OK;
}

HRESULT QEXDrwDimValueComponent::GetSymbols(QEXUnicodeString& oBefore, QEXUnicodeString& oAfter) {
  if (!Held()) return E_FAIL;
  oBefore = _texts.Before;
  oAfter = _texts.After;
  return S_OK;
}

HRESULT QEXDrwDimValueComponent::SetTexts(const QEXUnicodeString& iPrefix, const QEXUnicodeString& iSuffix,
                                          const QEXUnicodeString& iUpper, const QEXUnicodeString& iLower) {
  if (!Held()) return E_FAIL;
  _texts.Prefix = iPrefix;
  _texts.Suffix = iSuffix;
  _texts.Upper = iUpper;
  _texts.Lower = iLower;
  return S_OK;
}

HRESULT QEXDrwDimValueComponent::SetSymbols(const QEXUnicodeString& iBefore, const QEXUnicodeString& iAfter) {
  if (!Held()) return E_FAIL;
  _texts.Before = iBefore;
  _texts.After = iAfter;
  return S_OK;
}

HRESULT QEXDrwDimValueComponent::GetNumericalDisplay(int& oCode) {
  return QEXDrwCopy(Held(), _numericalDisplay, oCode);
}

HRESULT QEXDrwDimValueComponent::SetNumericalDisplay(int iCode) {
  if (!Held()) return E_FAIL;
  if (iCode != 0 && !QEXNumericalDisplay::Decode(iCode)) return E_INVALIDARG;
  _numericalDisplay = iCode;
  return S_OK;
}

QEXUnicodeString QEXDrwDimValueComponent::Written(QEXBaseUnknown& iElement, double iNumber) const {
  QEXUnicodeString text;
  QEXTPSToleranceValueConversionToolBox::ComputeStringAsPerNumDisplay(
      iNumber, QEXDimensionValueDisplayCode(&iElement, _numericalDisplay), text);
  return text;
}

QEXUnicodeString QEXDrwDimValueComponent::WrittenDeviation(QEXBaseUnknown& iElement,
                                                           double iDeviation) const {
  QEXUnicodeString text;
  QEXWriteTolerance(iDeviation, QEXDimensionValueDisplayCode(&iElement, _numericalDisplay), text);
  return text;
}
