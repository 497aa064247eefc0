#include <algorithm>
#include <cstdlib>
#include <string>

#include "drafting/QEXIDftAnnotation.h"
#include "drafting/QEXIDrwDimDimension.h"
#include "math/QEXMathConstants.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXExtension.h"
#include "tolerancing/QEXIKEBDrawable.h"
#include "tolerancing/QEXITPSAdvDim.h"
#include "tolerancing/QEXITPSDimensionLimits.h"
#include "tolerancing/QEXITPSRedraw.h"

namespace {
// The dimension types that measure an angle, whose limits the model keeps in radians.
constexpr int kAngularTypes[] = {2, 6};

// The drafting formats a redrawn tolerance is shown in when it shows none of its kind yet.
constexpr const char* kNumericalFormat = "TOL_NUM2";
constexpr const char* kTabulatedFormat = "TOL_ALP1";

// What the drafting tolerance must show.
struct Shown {
  QEXDrwDimToleranceType Type = QEXDrwDimToleranceType::None;
  double Upper = 0.0;
  double Lower = 0.0;
  QEXUnicodeString Class;  // of a tabulated tolerance
};

// Draws a size dimension into its drafting dimension from what the annotation model says of it,
// writing only what differs: the tolerance of its main value, numerical with the dimension's limits
// (degrees for an angle) for numerical and general limits, alphanumerical with its class and limits for
// a tabulated one. A dimension without limits, a reference dimension and a single limit show no
// tolerance: the drafting tolerance holds two deviations from the measured size, which a reference
// dimension does not have and a lone maximum or minimum is not. The value itself is what the drafting
// dimension measures anew.
class QEXTPSDimensionRedraw final : public QEXExtension<QEXITPSRedraw> {
 public:
  // S_OK once the drafting dimension shows the dimension; S_FALSE when it is not drawn by one; E_FAIL
  // for a removed dimension, or one whose limits cannot be read (the drafting side keeps what it
  // showed).
  HRESULT Redraw() override {
    if (Object().IsRemoved()) return E_FAIL;
    const QEXIDrwDimTolerance_var tolerance = DraftingTolerance();
    if (!tolerance) return S_FALSE;
    Shown shown;
    QEX_TRY(Read(shown));
    return Write(*tolerance, shown);
  }

 private:
  QEXIDrwDimTolerance_var DraftingTolerance() const {
    const QEX_var<QEXIKEBDrawable> drawable(&Object());
    QEXIDftAnnotation_var drawn;
    if (!drawable || FAILED(drawable->GetAnnotation(drawn.Out())) || !drawn) return {};
    const QEXIDrwDimDimension_var dimension(drawn.Get());
    QEXIDrwDimValue_var value;
    QEXIDrwDimTolerance_var tolerance;
    if (!dimension || FAILED(dimension->GetValue(value.Out())) || !value ||
        FAILED(value->GetTolerance(tolerance.Out())))
      return {};
    return tolerance;
  }

  bool IsAngular() const {
    const QEX_var<QEXITPSAdvDim> kind(&Object());
    int type = 0;
    return kind && SUCCEEDED(kind->GetDimensionType(&type)) &&
           std::ranges::find(kAngularTypes, type) != std::end(kAngularTypes);
  }

  HRESULT Read(Shown& oShown) const {
    const QEXITPSDimensionLimits_var limits(&Object());
    int type = 0;
    if (!limits || FAILED(limits->GetValueType(&type))) return E_FAIL;
    switch (static_cast<QEXTPSDimensionValueType>(type)) {
      case QEXTPSDimensionValueType::Numerical:
      case QEXTPSDimensionValueType::GeneralTolerance:
        oShown.Type = QEXDrwDimToleranceType::Numerical;
        return ReadDeviations(*limits, oShown);
      case QEXTPSDimensionValueType::Tabulated: {
        QEX_TRY(ReadDeviations(*limits, oShown));
        wchar_t* text = nullptr;
        QEX_TRY(limits->GetTabulatedValue(&text));
        oShown.Class = QEXUnicodeString(text);
        std::free(text);
        oShown.Type = QEXDrwDimToleranceType::AlphaNumerical;
        return S_OK;
      }
      case QEXTPSDimensionValueType::SingleLimit:
      case QEXTPSDimensionValueType::Unlimited:
      case QEXTPSDimensionValueType::Reference:
        return S_OK;
    }
    return E_FAIL;
  }

  // The limits as deviations in the drafting dimension's unit.
  HRESULT ReadDeviations(QEXITPSDimensionLimits& iLimits, Shown& oShown) const {
    QEX_TRY(iLimits.GetLimits(&oShown.Lower, &oShown.Upper));
    if (IsAngular()) {
      oShown.Lower *= QEXRadianToDegree;
      oShown.Upper *= QEXRadianToDegree;
    }
    return S_OK;
  }

  static HRESULT Write(QEXIDrwDimTolerance& ioTolerance, const Shown& iShown) {
    int type = 0;
    ioTolerance.GetToleranceType(type);
    if (type != static_cast<int>(iShown.Type)) {
      QEX_TRY(ioTolerance.SetToleranceType(static_cast<int>(iShown.Type)));
      if (iShown.Type != QEXDrwDimToleranceType::None)
        ioTolerance.SetFormatName(iShown.Type == QEXDrwDimToleranceType::Numerical ? kNumericalFormat
                                                                                   : kTabulatedFormat);
    }
    // No tolerance is shown in no format, with no deviations left from one shown before.
    if (iShown.Type == QEXDrwDimToleranceType::None) {
      QEXUnicodeString format;
      ioTolerance.GetFormatName(format);
      if (!format.IsEmpty()) QEX_TRY(ioTolerance.SetFormatName(QEXUnicodeString()));
    }
    double upper = 0.0;
    double lower = 0.0;
    ioTolerance.GetUpperValue(upper);
    ioTolerance.GetLowerValue(lower);
    if (upper != iShown.Upper) QEX_TRY(ioTolerance.SetUpperValue(iShown.Upper));
    if (lower != iShown.Lower) QEX_TRY(ioTolerance.SetLowerValue(iShown.Lower));
    if (iShown.Type != QEXDrwDimToleranceType::AlphaNumerical) return S_OK;
    const QEXIDrwDimToleranceAlphaNum_var alphaNumerical(&ioTolerance);
    QEXUnicodeString designation;
    if (!alphaNumerical || FAILED(alphaNumerical->GetDesignation(designation))) return E_FAIL;
    if (designation != iShown.Class) QEX_TRY(alphaNumerical->SetDesignation(iShown.Class));
    return ShowClass(*alphaNumerical, iShown.Class);
  }

  // The class is written where the drafting tolerance shows its texts: a hole's and a shaft's class of
  // a fit ("H7/g6") one above the other, a single class ("H7") above alone.
  static HRESULT ShowClass(QEXIDrwDimToleranceAlphaNum& ioTolerance, const QEXUnicodeString& iClass) {
    const std::wstring& written = iClass.Wide();
    const std::size_t slash = written.find(L'/');
    const QEXUnicodeString upper(written.substr(0, slash));
    const QEXUnicodeString lower(slash == std::wstring::npos ? std::wstring() : written.substr(slash + 1));
    QEXUnicodeString shownUpper;
    QEXUnicodeString shownLower;
    ioTolerance.GetUpperText(shownUpper);
    ioTolerance.GetLowerText(shownLower);
    if (shownUpper == upper && shownLower == lower) return S_OK;
    return ioTolerance.SetTexts(upper, lower);
  }
};
}  // namespace

QEX_TIE(QEXTPSDimensionRedraw, QEXITPSRedraw, "QEXTPSDimension");
