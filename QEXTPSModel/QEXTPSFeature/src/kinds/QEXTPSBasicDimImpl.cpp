/*
 * Finds which annotations use a basic dimension, and passes on its measured kind and its interface
 * identifiers. The search runs backwards: GetAssociatedTPSs goes through the objects that point to
 * the dimension and keeps those whose own basic dimensions include it, which Lists checks.
 */
#include "kinds/QEXTPSBasicDimImpl.h"

#include "kinds/QEXTPSDimensionValues.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSAssociatedBasicDim.h"
#include "tolerancing/QEXTPSLists.h"

namespace {
// Whether the list holds the annotation, compared as annotations.
bool Lists(QEXITPSList& iList, QEXITPS& iAnnotation) {
  for (int position = 0; position < iList.GetCount(); ++position) {
    QEX_var<QEXITPSComponent> member;
    if (SUCCEEDED(iList.GetItem(position, member.Out())) &&
        QEXComCmp(QEX_var<QEXITPS>(member.Get()).Get(), &iAnnotation))
      return true;
  }
  return false;
}
}  // namespace

HRESULT QEXTPSBasicDimImpl::GetAssociatedTPSs(QEXITPSList** ioList) {
  const QEX_var<QEXITPS> self(IsBound() ? &Object() : nullptr);
  if (!ioList || !self) return E_FAIL;
  // A list the caller passes in is added to, not emptied.
  if (!*ioList) *ioList = QEXCreateQEXITPSList();
  if (!*ioList) return E_FAIL;
  const QEX_var<QEXISpecAttrAccess> access(&Target());
  const auto pointing = access ? access->ListPointingObjects(IID_QEXBaseUnknown) : nullptr;
  // Nothing pointing here is no error: the list stays as it was.
  if (!pointing) return S_OK;
  for (const QEXBaseUnknown_var& object : *pointing) {
    const QEXITPSAssociatedBasicDim_var user(object.Get());
    QEXITPSList_var dimensions;
    // A pointer alone is not enough, since an object may refer to the dimension for another
    // reason; it must name it among its basic dimensions.
    if (!user || FAILED(user->GetBasicDimensions(dimensions.Out())) || !dimensions ||
        !Lists(*dimensions, *self))
      continue;
    if (const QEX_var<QEXITPSComponent> component(object.Get()); component)
      (*ioList)->InsertItem((*ioList)->GetCount(), component.Get());
  }
  return S_OK;
}

HRESULT QEXTPSBasicDimImpl::GetDimensionType(int* oType) {
  if (!IsBound()) return E_FAIL;
  return dimension::ReadKind(Attributes(), oType);
}

HRESULT QEXTPSBasicDimImpl::SetDimensionType(int iType) {
  if (!IsBound()) return E_FAIL;
  return dimension::WriteKind(Target(), Attributes(), iType);
}

void QEXTPSBasicDimImpl::GetTypeIID(const QEXIID** oIID) {
  // The caller's pointer is left untouched without a bound feature, so it should be set
  // beforehand.
  if (oIID && IsBound()) *oIID = &IID_QEXITPSBasicDim;
}

void QEXTPSBasicDimImpl::GetBaseTypeIID(const QEXIID** oIID) {
  if (oIID && IsBound()) *oIID = &IID_QEXITPSDimension;
}
