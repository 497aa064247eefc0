#include "drafting/dimensions/QEXDrwDimension.h"

#include <algorithm>
#include <cmath>

#include "documents/QEXIBRepAccess.h"
#include "drafting/QEXIDrwEltInView.h"
#include "drafting/QEXTPSToleranceValueConversionToolBox.h"
#include "drafting/gdt/QEXDrwGDTKinds.h"
#include "drafting/gdt/QEXDrwSharedContent.h"
#include "drafting/views/QEXDrwView.h"
#include "features/QEXISpecObject.h"
#include "math/QEXMathConstants.h"
#include "runtime/QEXDictionary.h"

namespace {
// The symbol a diameter's value is written after, as the drafting standard names it.
constexpr const char* kDiameterTag = "<DIAMETER>";

// A deviation with its sign, as the value writes numbers: "+0.1", "-0.05", "0".
QEXUnicodeString WrittenDeviation(const QEXDrwDimValueComponent& iValue, QEXBaseUnknown& iElement,
                                  double iDeviation) {
  QEXUnicodeString text = iValue.WrittenDeviation(iElement, iDeviation);
  // A deviation written as zero takes no sign either.
  double written = 0.0;
  if (iDeviation <= 0.0 || FAILED(QEXTPSToleranceValueConversionToolBox::ConvertToDouble(text, written)) ||
      written == 0.0) {
    return text;
  }
  return QEXUnicodeString("+").Append(text);
}

QEXIContainer* ContainerOf(QEXBaseUnknown* iElement) {
  const QEXIBRepAccess_var selection = iElement;
  QEXISpecObject_var feature;
  if (!selection || selection->GetFeature(feature) != S_OK || !feature) return nullptr;
  return feature->GetContainer();
}

}  // namespace

QEXDrwDimension::Content::Content(QEXObject& iElement)
    : Main(QEXDrwDimValueComponent_var::Adopt(new QEXDrwDimValueComponent(iElement))),
      Dual(QEXDrwDimValueComponent_var::Adopt(new QEXDrwDimValueComponent(iElement))) {}

QEXDrwDimension::Content::~Content() {
  Main->LetGoAll();
  Dual->LetGoAll();
}

QEXDrwDimension::QEXDrwDimension()
    : _content(QEXDrwShareContent<QEXIDrwDimDimension>(*this, &QEXDrwDimension::_content)) {}

std::optional<QEXDrwMeasured> QEXDrwDimension::Measure() const {
  if (Removed() || _content->Elements.empty()) return std::nullopt;
  if (_content->Orientation == QEXDrwDimLineOrientation::Parallel) return QEXDrwMeasure(_content->Elements);
  const std::optional<QEXMathDirection> along = QEXDrwDirectionOf(_content->Reference.Get());
  if (!along) return std::nullopt;
  return QEXDrwMeasure(_content->Elements, along);
}

HRESULT QEXDrwDimension::LineInView(QEXMathPoint2D& oFirst, QEXMathPoint2D& oSecond) const {
  const std::optional<QEXDrwMeasured> measured = Measure();
  const QEXIDrwEltInView_var inView(&Target());
  QEXBaseUnknown_var view;
  QEXMathPlane plane;
  if (!measured || !inView || FAILED(inView->GetView(view.Out())) ||
      FAILED(QEXDrwViewPlane(view.Get(), plane))) {
    return E_FAIL;
  }
  oFirst = QEXDrwSpaceToView(plane, measured->From);
  oSecond = QEXDrwSpaceToView(plane, measured->To);
  return S_OK;
}

// ---- The dimension

HRESULT QEXDrwDimension::GetDimCst(QEXIDimCst** oConstraint) {
  if (!oConstraint) return E_INVALIDARG;
  *oConstraint = nullptr;
  if (Removed()) return E_FAIL;
  return QEXDrwHandOut(QEX_var<QEXIDimCst>(&Target()), oConstraint);
}

HRESULT QEXDrwDimension::GetValue(QEXIDrwDimValue** oValue) {
  if (!oValue) return E_INVALIDARG;
  *oValue = nullptr;
  if (Removed()) return E_FAIL;
  return QEXDrwHandOut(QEX_var<QEXIDrwDimValue>(&Target()), oValue);
}

HRESULT QEXDrwDimension::GetDimensionType(int& oType) {
  if (Removed()) return E_FAIL;
  const std::optional<QEXDrwMeasured> measured = Measure();
  oType = static_cast<int>(measured ? measured->Type : QEXDrwDimensionType::Undefined);
  return S_OK;
}

HRESULT QEXDrwDimension::GetDimLine(QEXIDrwDimLine** oLine) {
  if (!oLine) return E_INVALIDARG;
  *oLine = nullptr;
  if (Removed()) return E_FAIL;
  return QEXDrwHandOut(QEX_var<QEXIDrwDimLine>(&Target()), oLine);
}

// ---- Its value

HRESULT QEXDrwDimension::GetValue(double& oValue) {
  const std::optional<QEXDrwMeasured> measured = Measure();
  if (!measured) return E_FAIL;
  oValue = measured->Value;
  return S_OK;
}

HRESULT QEXDrwDimension::GetDualValueMode(int& oMode) {
  if (Removed()) return E_FAIL;
  oMode = _content->DualShown ? 1 : 0;
  return S_OK;
}

HRESULT QEXDrwDimension::SetDualValueMode(int iMode) {
  if (Removed()) return E_FAIL;
  _content->DualShown = iMode != 0;
  return S_OK;
}

HRESULT QEXDrwDimension::GetMainValue(QEXIDrwDimValueComponent** oValue) {
  if (!oValue) return E_INVALIDARG;
  *oValue = nullptr;
  if (Removed()) return E_FAIL;
  return QEXDrwHandOut(_content->Main, oValue);
}

HRESULT QEXDrwDimension::GetTolerance(QEXIDrwDimTolerance** oTolerance) {
  if (!oTolerance) return E_INVALIDARG;
  *oTolerance = nullptr;
  if (Removed()) return E_FAIL;
  return _content->Main->GetTolerance(oTolerance);
}

HRESULT QEXDrwDimension::GetDualValue(QEXIDrwDimValueComponent** oValue) {
  if (!oValue) return E_INVALIDARG;
  *oValue = nullptr;
  if (Removed()) return E_FAIL;
  return QEXDrwHandOut(_content->Dual, oValue);
}

HRESULT QEXDrwDimension::GetOffsets(double& oAlong, double& oAcross) {
  if (Removed()) return E_FAIL;
  oAlong = _content->Along;
  oAcross = _content->Across;
  return S_OK;
}

HRESULT QEXDrwDimension::SetOffsets(double iAlong, double iAcross) {
  if (Removed()) return E_FAIL;
  _content->Along = iAlong;
  _content->Across = iAcross;
  return S_OK;
}

HRESULT QEXDrwDimension::GetDisplay(QEXIDrwDimValueDisplay** oDisplay) {
  if (!oDisplay) return E_INVALIDARG;
  *oDisplay = nullptr;
  if (Removed()) return E_FAIL;
  return Object().Query(QEXIDrwDimValueDisplay::kIID, reinterpret_cast<void**>(oDisplay));
}

// ---- Its geometry

HRESULT QEXDrwDimension::GetGeometryCount(int& oCount) {
  if (Removed()) return E_FAIL;
  oCount = static_cast<int>(_content->Elements.size());
  return S_OK;
}

HRESULT QEXDrwDimension::GetGeometry(int iPosition, QEXBaseUnknown** oElement) {
  if (!oElement) return E_INVALIDARG;
  *oElement = nullptr;
  if (Removed()) return E_FAIL;
  if (iPosition < 1 || iPosition > kQEXDimensionMaxElements) return E_INVALIDARG;
  if (iPosition > static_cast<int>(_content->Elements.size())) return S_FALSE;
  return QEXDrwHandOut(_content->Elements[static_cast<size_t>(iPosition - 1)], oElement);
}

HRESULT QEXDrwDimension::SetGeometry(int iPosition, QEXBaseUnknown* iElement) {
  if (Removed()) return E_FAIL;
  const int count = static_cast<int>(_content->Elements.size());
  if (iPosition < 1 || iPosition > std::min(count + 1, kQEXDimensionMaxElements)) return E_INVALIDARG;
  if (!QEXDrwIsDimensionElement(iElement)) return E_INVALIDARG;
  const std::optional<QEXDrwMeasured> before = Measure();
  if (iPosition == count + 1) {
    _content->Elements.emplace_back(iElement);
  } else {
    _content->Elements[static_cast<size_t>(iPosition - 1)] = iElement;
  }
  FollowMeasuredKind(before ? std::optional(before->Type) : std::nullopt);
  return S_OK;
}

void QEXDrwDimension::FollowMeasuredKind(std::optional<QEXDrwDimensionType> iBefore) {
  const std::optional<QEXDrwMeasured> now = Measure();
  const bool wasDiameter = iBefore == QEXDrwDimensionType::Diameter;
  const bool isDiameter = now && now->Type == QEXDrwDimensionType::Diameter;
  if (wasDiameter == isDiameter) return;
  const QEXUnicodeString sign(kDiameterTag);
  for (QEXDrwDimValueComponent* value : {_content->Main.Get(), _content->Dual.Get()}) {
    const QEXDrwDimValueComponent::Texts& texts = value->WrittenTexts();
    if (isDiameter && texts.Before.IsEmpty()) value->SetSymbols(sign, texts.After);
    if (!isDiameter && texts.Before == sign) value->SetSymbols(QEXUnicodeString(), texts.After);
  }
}

HRESULT QEXDrwDimension::GetElements(QEXIContainer** oContainer, int& oCount, QEXBaseUnknown** oFirst,
                                     QEXBaseUnknown** oSecond, QEXBaseUnknown** oThird) {
  QEXBaseUnknown** const outputs[kQEXDimensionMaxElements] = {oFirst, oSecond, oThird};
  if (oContainer) *oContainer = nullptr;
  for (QEXBaseUnknown** output : outputs) {
    if (output) *output = nullptr;
  }
  if (Removed()) return E_FAIL;
  oCount = static_cast<int>(_content->Elements.size());
  if (oContainer && !_content->Elements.empty()) *oContainer = ContainerOf(_content->Elements.front().Get());
  for (size_t index = 0; index < _content->Elements.size(); ++index) {
    if (outputs[index]) QEXDrwHandOut(_content->Elements[index], outputs[index]);
  }
  return S_OK;
}

// ---- Its line

HRESULT QEXDrwDimension::GetOrientation(int& oMode, QEXBaseUnknown** oReference, double& oAngle) {
  if (oReference) *oReference = nullptr;
  QEXMathPoint2D first;
  QEXMathPoint2D second;
  if (Removed() || FAILED(LineInView(first, second))) return E_FAIL;
  oMode = static_cast<int>(_content->Orientation);
  oAngle = std::atan2(second.Y - first.Y, second.X - first.X) * QEXRadianToDegree;
  if (oReference && _content->Reference.Get()) QEXDrwHandOut(_content->Reference, oReference);
  return S_OK;
}

HRESULT QEXDrwDimension::GetPoints(QEXMathPoint2D& oFirst, QEXMathPoint2D& oSecond, QEXMathPoint2D& oMiddle) {
  if (FAILED(LineInView(oFirst, oSecond))) return E_FAIL;
  oMiddle = QEXMathPoint2D{(oFirst.X + oSecond.X) / 2.0, (oFirst.Y + oSecond.Y) / 2.0};
  return S_OK;
}

HRESULT QEXDrwDimension::SetOrientation(int iMode, QEXBaseUnknown* iReference) {
  if (Removed()) return E_FAIL;
  if (iMode == static_cast<int>(QEXDrwDimLineOrientation::Parallel)) {
    _content->Orientation = QEXDrwDimLineOrientation::Parallel;
    _content->Reference = nullptr;
    return S_OK;
  }
  if (iMode != static_cast<int>(QEXDrwDimLineOrientation::UserDefined) || !QEXDrwDirectionOf(iReference)) {
    return E_INVALIDARG;
  }
  _content->Orientation = QEXDrwDimLineOrientation::UserDefined;
  _content->Reference = iReference;
  return S_OK;
}

HRESULT QEXDrwDimension::SetOrientationReference(QEXBaseUnknown* iReference) {
  if (Removed() || _content->Orientation != QEXDrwDimLineOrientation::UserDefined) return E_FAIL;
  if (!QEXDrwDirectionOf(iReference)) return E_INVALIDARG;
  _content->Reference = iReference;
  return S_OK;
}

// ---- What it draws

HRESULT QEXDrwDimension::GetTextFields(DimensionTextFileds& oFields) {
  const std::optional<QEXDrwMeasured> measured = Measure();
  if (!measured) return E_FAIL;
  const QEXDrwDimValueComponent& main = *_content->Main;
  const QEXDrwDimTolerance& tolerance = main.Tolerance();
  const QEXDrwDimValueComponent::Texts& texts = main.WrittenTexts();
  QEXBaseUnknown& element = Target();
  oFields = DimensionTextFileds{};
  oFields.Text1 = main.Written(element, measured->Value);
  oFields.LimitsShown = main.LimitsShown() && tolerance.Type() == QEXDrwDimToleranceType::Numerical;
  if (oFields.LimitsShown) {
    oFields.Text2 = main.Written(element, measured->Value + tolerance.Upper());
    oFields.Text3 = main.Written(element, measured->Value + tolerance.Lower());
  } else if (tolerance.Type() == QEXDrwDimToleranceType::Numerical) {
    oFields.Text2 = WrittenDeviation(main, element, tolerance.Upper());
    oFields.Text3 = WrittenDeviation(main, element, tolerance.Lower());
  } else if (tolerance.Type() != QEXDrwDimToleranceType::None) {
    oFields.Text2 = tolerance.UpperText();
    oFields.Text3 = tolerance.LowerText();
  }
  oFields.Text4 = texts.Prefix;
  oFields.Text5 = texts.Suffix;
  oFields.Text6 = texts.After;
  oFields.Text7 = texts.Before;
  oFields.Text8 = texts.Upper;
  oFields.Text9 = texts.Lower;
  return S_OK;
}

QEX_TIE(QEXDrwDimension, QEXIDrwDimDimension, kQEXDrwDimensionLateType);
QEX_TIE(QEXDrwDimension, QEXIDrwDimValue, kQEXDrwDimensionLateType);
// A coordinate dimension holds its point as a dimension holds its geometry.
constexpr std::string_view kGeometryHolders[] = {kQEXDrwDimensionLateType, kQEXDrwCoordDimensionLateType};
QEX_TIE(QEXDrwDimension, QEXIDrwDimDimensionMdl, kGeometryHolders);
QEX_TIE(QEXDrwDimension, QEXIDimCst, kQEXDrwDimensionLateType);
QEX_TIE(QEXDrwDimension, QEXIDrwDimLine, kQEXDrwDimensionLateType);
QEX_TIE(QEXDrwDimension, QEXIDftGraphicDimension, kQEXDrwDimensionLateType);
