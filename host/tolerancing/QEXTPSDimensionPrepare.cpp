#include "QEXAnnotationLateTypes.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXExtension.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSDimensionPrepare.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXITTRSList.h"

namespace {
// Whether a TTRS still stands on its geometry: not removed, and none of the status bits that call for
// re-pointing it at new geometry (never built, an element gone or invalid) is raised.
bool StandsOnItsGeometry(QEXITTRS& iTTRS) {
  unsigned status = 0;
  unsigned repointing = 0;
  if (iTTRS.GetStatus(status) != S_OK || iTTRS.GetTypeMask(repointing) != S_OK) return false;
  return (status & repointing) == 0;
}

// The preparation of a dimension for its placement: it may be placed and measured only while every
// TTRS it stands on still has its geometry.
class QEXTPSDimensionPrepare final : public QEXExtension<QEXITPSDimensionPrepare> {
 public:
  HRESULT Prepare(int iPreparation) override {
    if (iPreparation != static_cast<int>(QEXTPSDimensionPreparation::Placement)) return E_INVALIDARG;
    if (Target().IsRemoved()) return E_FAIL;
    const QEX_var<QEXITPS> annotation(&Object());
    if (annotation.IsNull()) return E_FAIL;
    QEX_var<QEXITTRSList> stoodOn;
    // A dimension that stands on nothing yet has nothing to measure that could be gone.
    if (annotation->GetTTRS(stoodOn.Out()) != S_OK || stoodOn.IsNull()) return S_OK;
    for (int position = 0; position < stoodOn->GetCount(); ++position) {
      QEX_var<QEXITTRS> ttrs;
      if (stoodOn->GetItem(position, ttrs.Out()) != S_OK || ttrs.IsNull()) return E_FAIL;
      if (!StandsOnItsGeometry(*ttrs)) return E_FAIL;
    }
    return S_OK;
  }
};
}  // namespace

QEX_TIE(QEXTPSDimensionPrepare, QEXITPSDimensionPrepare, kQEXPlacedDimensionLateTypes);
