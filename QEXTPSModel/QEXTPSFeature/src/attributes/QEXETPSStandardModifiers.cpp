#include "attributes/QEXETPSStandardModifiers.h"

#include <algorithm>

#include "drafting/QEXIDftAnnDataFromStd.h"
#include "drafting/QEXIDftGDT.h"
#include "drafting/QEXIDrwAnnotation.h"
#include "support/QEXTPSAttributeNames.h"
#include "support/QEXTPSStandard.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXTPSDimensionSymbols.h"
#include "tolerancing/QEXTPSMarkers.h"

namespace {
// The dimension kinds that take no independency: chamfers and oriented dimensions.
constexpr int kWithoutIndependency[] = {4, 5, 6};

// The symbol tag of statistical tolerancing, and the frame's box that shows it after the value.
constexpr const char* kStatisticalTag = "<ST>";
constexpr int kValueRow = 1;
constexpr int kValueBox = 0;

// The standard of an annotation; none for an object that is no annotation.
QEXTPSStandard StandardOfAnnotation(QEXBaseUnknown& iObject) {
  return QEX_var<QEXITPS>(&iObject) ? QEXTPSStandardOf(iObject) : QEXTPSStandard();
}

// The characters of a symbol tag under the standard of the frame's drafting container.
HRESULT Translated(QEXIDftGDT& iFrame, const QEXUnicodeString& iTag, QEXUnicodeString& oText) {
  const QEXIDrwAnnotation_var element(&iFrame);
  QEXBaseUnknown_var data;
  if (!element || FAILED(element->GetStandardData(data.Out())) || !data) return E_FAIL;
  const QEXIDftAnnDataFromStd_var standard(data.Get());
  QEXUnicodeString scratch;
  return standard ? standard->TranslateTag(iTag, scratch, oText) : E_FAIL;
}
}  // namespace

HRESULT QEXETPSIndependency::IsApplicable(bool& oApplicable) const {
  oApplicable = false;
  if (!QEX_var<QEXITPS>(&Object())) return E_FAIL;
  const QEXTPSStandard standard = QEXTPSStandardOf(Object());
  if (!standard.NewerModifiers || standard.ISO) return E_FAIL;
  int type = 0;
  if (FAILED(Attributes().Read(attr::DimensionType, type)) ||
      std::ranges::find(kWithoutIndependency, type) != std::end(kWithoutIndependency))
    return S_FALSE;
  oApplicable = true;
  return S_OK;
}

HRESULT QEXETPSIndependency::GetIndependency(bool* oIndependent) {
  if (!oIndependent || !IsBound()) return E_FAIL;
  // A kind without independency still reads the negation of its envelope condition.
  bool applicable = false;
  if (FAILED(IsApplicable(applicable))) return E_FAIL;
  *oIndependent = false;
  bool envelope = false;
  if (FAILED(Attributes().Read(attr::EnvelopCondition, envelope))) return E_FAIL;
  *oIndependent = !envelope;
  return S_OK;
}

HRESULT QEXETPSIndependency::SetIndependency(bool iIndependent) {
  bool applicable = false;
  QEXAttributes attributes = Attributes();
  if (FAILED(IsApplicable(applicable)) || !applicable || !attributes.Declares(attr::EnvelopCondition))
    return E_FAIL;
  attributes.Write(attr::EnvelopCondition, !iIndependent);
  if (!QEX_var<QEXITPSDimension>(&Object())) return E_NOINTERFACE;
  QEXTPSDimensionSymbols symbols(Object());
  return S_OK;
}

HRESULT QEXETPSStatisticalTolerancing::IsApplicable(bool* oApplicable) {
  if (!oApplicable) return E_FAIL;
  *oApplicable = false;
  if (!StandardOfAnnotation(Object()).NewerModifiers) return E_FAIL;
  *oApplicable = true;
  return S_OK;
}

HRESULT QEXETPSStatisticalTolerancing::GetStatisticalTolerancing(bool* oOn) {
  if (!oOn || !IsBound()) return E_FAIL;
  bool applicable = false;
  IsApplicable(&applicable);
  if (!applicable) return E_FAIL;
  *oOn = false;
  return Attributes().Read(attr::StatisticalTolerancing, *oOn);
}

HRESULT QEXETPSStatisticalTolerancing::SetStatisticalTolerancing(bool iOn) {
  bool applicable = false;
  QEXAttributes attributes = Attributes();
  if (FAILED(IsApplicable(&applicable)) || !attributes.Declares(attr::StatisticalTolerancing)) return E_FAIL;
  if (const HRESULT written = attributes.Write(attr::StatisticalTolerancing, iOn); FAILED(written))
    return written;
  if (!QEX_var<QEXITPSDimension>(&Object())) return ShowInFrame(iOn);
  QEXTPSDimensionSymbols symbols(Object());
  return S_OK;
}

HRESULT QEXETPSStatisticalTolerancing::ShowInFrame(bool iOn) {
  const QEXIDftGDT_var frame(&Object());
  QEXIDftTextRangeEditor_var box;
  QEXUnicodeString symbol;
  QEXUnicodeString text;
  if (!frame || FAILED(frame->GetBoxText(kValueRow, kValueBox, box.Out())) || !box ||
      FAILED(Translated(*frame, kStatisticalTag, symbol)) ||
      FAILED(box->GetString(text, static_cast<int>(QEXTextRangeMode::Whole))))
    return E_FAIL;
  std::wstring shown = text.Wide();
  const std::size_t found = shown.find(symbol.Wide());
  if (iOn == (found != std::wstring::npos)) return S_OK;
  if (iOn)
    shown.append(symbol.Wide());
  else
    shown.erase(found, symbol.Wide().size());
  return box->SetString(QEXUnicodeString(shown), static_cast<int>(QEXTextRangeMode::Whole));
}
