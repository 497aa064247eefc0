/*
 * Turns a selected object into the feature that can be linked to: an object that is already a
 * feature is returned itself, and anything else gets a B-rep leaf from its part's TTRS set. Both
 * paths hand the caller a reference through Detach.
 */
#include "ttrs/QEXIRGEAssociativityServices.h"

#include "QEXTTRSFeatures.h"
#include "QEXTTRSSet.h"
#include "documents/QEXIMmiContract.h"
#include "documents/QEXIMmiImportExtLink.h"
#include "features/QEXISpecObject.h"
#include "runtime/QEXObject.h"

namespace {
// A new B-rep leaf of a face, edge or vertex of a part that has a TTRS set, or of a selection of one.
HRESULT LeafOf(QEXBaseUnknown* iCell, QEXBaseUnknown** oLeaf) {
  QEXTTRSSetFeature* set = QEXTTRSSetFeature::Of(QEXTTRSSetFeature::OfCell(iCell).Get());
  if (!set) return E_FAIL;
  QEXISpecObject_var leaf;
  // The output is written only after the leaf exists, so on failure the null set by the calling
  // method stands.
  if (FAILED(set->CreateLeaf(iCell, leaf))) return E_FAIL;
  *oLeaf = QEXBaseUnknown_var(leaf.Get()).Detach();
  return S_OK;
}

class QEXRGEAssociativityServices final : public QEXObjectWith<QEXIRGEAssociativityServices> {
 public:
  QEXRGEAssociativityServices() : QEXObjectWith(QEXLateType::Declare("QEXRGEAssociativityServices")) {}

  HRESULT GetAssociativeElement(QEXBaseUnknown* iSelected, QEXBaseUnknown** oElement) override {
    if (!iSelected || !oElement) return E_INVALIDARG;
    *oElement = nullptr;
    // Tested before LeafOf, so that selecting a feature does not make a leaf for it.
    if (QEXISpecObject_var feature(iSelected); !feature.IsNull()) {
      *oElement = QEXBaseUnknown_var(feature.Get()).Detach();
      return S_OK;
    }
    return LeafOf(iSelected, oElement);
  }

  HRESULT GetStableElement(QEXBaseUnknown* iSelected, QEXBaseUnknown** oElement) override {
    return GetAssociativeElement(iSelected, oElement);
  }

  bool IsAssociativeContract(QEXBaseUnknown* iContract) override {
    if (!iContract) return false;
    // A leaf is accepted by its kind alone, before the contract's broken state is asked for.
    if (QEXBRepLeaf::Of(iContract)) return true;
    // An import link holds while what it is bound to is there.
    const QEXIMmiContract_var contract(iContract);
    return !QEX_var<QEXIMmiImportExtLink>(iContract).IsNull() && !contract.IsNull() && !contract->IsBroken();
  }

  HRESULT CreateDynamicBRep(QEXBaseUnknown* iBRepAccess, QEXBaseUnknown** oBRep) override {
    if (!iBRepAccess || !oBRep) return E_INVALIDARG;
    *oBRep = nullptr;
    // A feature is refused here, where GetAssociativeElement would return it as it is.
    if (!QEXISpecObject_var(iBRepAccess).IsNull()) return E_FAIL;
    return LeafOf(iBRepAccess, oBRep);
  }
};
}  // namespace

HRESULT CreateQEXIRGEAssociativityServices(QEXIRGEAssociativityServices** oServices) {
  if (!oServices) return E_INVALIDARG;
  *oServices = new QEXRGEAssociativityServices();
  return S_OK;
}
