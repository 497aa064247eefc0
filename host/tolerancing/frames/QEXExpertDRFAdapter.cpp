// What the international rules allow the datums of a reference frame.
#include <array>

#include "tolerancing/QEXITPSComponent.h"
#include "tolerancing/QEXITPSDatumSimple.h"
#include "tolerancing/QEXTPSExpertDRFAdapter.h"
#include "tolerancing/QEXTPSLists.h"
#include "ttrs/QEXIKEBTTRS.h"
#include "ttrs/QEXITTRS.h"

namespace {
// The surfaces of the features of size, whose size a material condition can refer to.
constexpr std::array kFeaturesOfSize = {
    QEXTTRSSurfaceType::Sphere,         QEXTTRSSurfaceType::Cylinder,   QEXTTRSSurfaceType::ThreadCylinder,
    QEXTTRSSurfaceType::ParallelPlanes, QEXTTRSSurfaceType::OblongHole, QEXTTRSSurfaceType::RectangularHole};
// And the patterns of them.
constexpr unsigned kPatternsOfSize =
    QEXBits(QEXTTRSKindMask::SpherePattern) | QEXBits(QEXTTRSKindMask::TabPattern) |
    QEXBits(QEXTTRSKindMask::SlotPattern) | QEXBits(QEXTTRSKindMask::HolePattern) |
    QEXBits(QEXTTRSKindMask::OblongHolePattern) | QEXBits(QEXTTRSKindMask::ThreadPattern) |
    QEXBits(QEXTTRSKindMask::PinPattern) | QEXBits(QEXTTRSKindMask::RectangularHolePattern);

bool HoldsDatum(QEXITPSList& iDatums, QEXITPSDatumSimple& iDatum) {
  for (int index = 0; index < iDatums.GetCount(); ++index) {
    QEX_var<QEXITPSComponent> item;
    if (SUCCEEDED(iDatums.GetItem(index, item.Out())) && item && QEXComCmp(item.Get(), &iDatum)) return true;
  }
  return false;
}

bool IsOfSize(QEXITPSDatumSimple& iDatum) {
  QEX_var<QEXITTRS> ttrs;
  if (FAILED(iDatum.GetTTRS(ttrs.Out())) || !ttrs) return false;
  const QEX_var<QEXIKEBTTRS> classified(ttrs.Get());
  QEXTTRSComposition composition = QEXTTRSComposition::Elementary;
  QEXTTRSClass ttrsClass = QEXTTRSClass::Unset;
  unsigned mask = 0;
  QEXTTRSSurfaceType surface = QEXTTRSSurfaceType::Preset;
  if (!classified || FAILED(classified->GetClassification(composition, ttrsClass, mask, surface)))
    return false;
  for (QEXTTRSSurfaceType ofSize : kFeaturesOfSize)
    if (surface == ofSize) return true;
  return (mask & kPatternsOfSize) != 0;
}
}  // namespace

HRESULT QEXTPSExpertDRFAdapter::GetMatCondDatum(QEXITPSDatumSimple* iDatum, QEXITPSList* iFrameDatums,
                                                bool& oCapable) {
  if (!iDatum || !iFrameDatums) return E_INVALIDARG;
  oCapable = HoldsDatum(*iFrameDatums, *iDatum) && IsOfSize(*iDatum);
  return S_OK;
}
