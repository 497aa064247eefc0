#include "QEXETPSSetManager.h"

#include "features/QEXIDescendants.h"
#include "tolerancing/QEXITPSComponent.h"
#include "tolerancing/QEXITPSPrivateSet.h"
#include "tolerancing/QEXTPSLists.h"

HRESULT QEXETPSSetManagerMechPart::GetSets(QEXITPSList** ioSets, int, bool, QEXRawCollPV*,
                                           QEXListValQEXUnicodeString*) {
  if (!ioSets) return E_FAIL;
  if (!*ioSets) *ioSets = QEXCreateQEXITPSList();
  if (!*ioSets) return E_FAIL;
  QEX_var<QEXIDescendants> part(&Object());
  if (!part) return S_OK;
  QEXListValQEXISpecObject_var children;
  part->GetAllChildren(QEXITPSPrivateSet::kInterfaceName, children);
  for (const QEXISpecObject_var& child : children)
    if (QEXITPSComponent_var set(child); set) (*ioSets)->InsertItem((*ioSets)->GetCount(), set.Get());
  return S_OK;
}
