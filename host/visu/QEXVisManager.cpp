#include "visu/QEXVisManager.h"

#include <algorithm>

#include "visu/QEX2DRep.h"
#include "visu/QEXI2DGeoVisu.h"
#include "visu/QEXI3DGeoVisu.h"
#include "visu/QEXI3DSideCompVisu.h"
#include "visu/QEXITPS3DGeoVisu.h"

namespace {
template <class Visu, class Rep>
QEXBaseUnknown_var RepThrough(QEXBaseUnknown* iObject) {
  const QEX_var<Visu> visu(iObject);
  if (visu.IsNull()) return {};
  return QEXBaseUnknown_var(QEX_var<Rep>::Adopt(visu->GetRep()).Get());
}

// The representation the object gives through the interface; null when it does not answer it, or
// gives none now, or the interface is no visualisation.
QEXBaseUnknown_var RepOf(QEXBaseUnknown* iObject, const QEXIID& iInterface) {
  if (iInterface == QEXI3DGeoVisu::kIID) return RepThrough<QEXI3DGeoVisu, QEX3DRep>(iObject);
  if (iInterface == QEXI3DSideCompVisu::kIID) return RepThrough<QEXI3DSideCompVisu, QEX3DRep>(iObject);
  if (iInterface == QEXITPS3DGeoVisu::kIID) return RepThrough<QEXITPS3DGeoVisu, QEX3DRep>(iObject);
  if (iInterface == QEXI2DGeoVisu::kIID) return RepThrough<QEXI2DGeoVisu, QEX2DRep>(iObject);
  return {};
}

void Show(const QEXBaseUnknown_var& iRep, bool iShown) {
  if (const QEX3DRep_var rep(iRep); !rep.IsNull()) rep->SetShown(iShown);
  if (const QEX2DRep_var rep(iRep); !rep.IsNull()) rep->SetShown(iShown);
}
}  // namespace

QEXVisManager* QEXVisManager::GetVisManager() {
  static QEXVisManager manager;
  return &manager;
}

HRESULT QEXVisManager::AttachTo(QEXPathElement* iPath, QEX3DViewpoint* iViewpoint,
                                const std::vector<QEXIID>& iInterfaces, QEXBaseUnknown*, int, int, int, int,
                                int iShow) {
  if (!iPath || !iViewpoint || iPath->GetSize() == 0) return E_INVALIDARG;
  QEXBaseUnknown* object = iPath->GetElement(iPath->GetSize());
  for (const QEXIID& candidate : iInterfaces) {
    const QEXBaseUnknown_var rep = RepOf(object, candidate);
    if (rep.IsNull()) continue;
    Show(rep, iShow != 0);
    _attachments.push_back({iViewpoint, rep});
    return S_OK;
  }
  return E_FAIL;
}

HRESULT QEXVisManager::DetachFrom(QEX3DViewpoint* iViewpoint, int) {
  const auto before = _attachments.size();
  std::erase_if(_attachments,
                [iViewpoint](const Attachment& attachment) { return attachment.Viewpoint == iViewpoint; });
  return _attachments.size() == before ? S_FALSE : S_OK;
}

QEXListValQEXBaseUnknown_var QEXVisManager::ListReps(const QEX3DViewpoint* iViewpoint) const {
  QEXListValQEXBaseUnknown_var reps;
  for (const Attachment& attachment : _attachments)
    if (attachment.Viewpoint == iViewpoint) reps.Append(attachment.Rep);
  return reps;
}
