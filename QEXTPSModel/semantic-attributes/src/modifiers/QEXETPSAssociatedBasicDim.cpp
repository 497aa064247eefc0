/*
 * Copies a caller's dimensions into a list attribute of the extended object and rebuilds a list
 * from it. List indexes start at 0, attribute positions at 1.
 */
#include "modifiers/QEXETPSAssociatedBasicDim.h"

#include "support/QEXTPSAttributeNames.h"
#include "tolerancing/QEXITPSComponent.h"
#include "tolerancing/QEXTPSLists.h"

HRESULT QEXETPSAssociatedBasicDim::SetBasicDimensions(QEXITPSList* iDims) {
  QEXAttributes attributes = Attributes();
  if (!attributes.Declares(attr::BasicDim)) return E_FAIL;
  // Old entries are emptied before the null check, so a null list clears them and still returns
  // E_FAIL.
  const int positions = attributes.Size(attr::BasicDim);
  for (int position = 1; position <= positions; ++position)
    attributes.Write(attr::BasicDim, QEXISpecObject_var(), position);
  if (!iDims) return E_FAIL;
  for (int index = 0; index < iDims->GetCount(); ++index) {
    QEX_var<QEXITPSComponent> item;
    if (FAILED(iDims->GetItem(index, item.Out())) || !item) continue;
    const QEXISpecObject_var dimension(item);
    // Positions follow the list's indexes: an item that is no feature leaves its position empty.
    if (dimension) attributes.Write(attr::BasicDim, dimension, index + 1);
  }
  return S_OK;
}

HRESULT QEXETPSAssociatedBasicDim::GetBasicDimensions(QEXITPSList** ioDims) {
  const QEXAttributes attributes = Attributes();
  if (!ioDims || !attributes.Declares(attr::BasicDim)) return E_FAIL;
  // A list passed in keeps its items and is added to; one is created only for a null pointer.
  if (!*ioDims) *ioDims = QEXCreateQEXITPSList();
  if (!*ioDims) return E_FAIL;
  QEXITPSList& dimensions = **ioDims;
  const int positions = attributes.Size(attr::BasicDim);
  for (int position = 1; position <= positions; ++position) {
    QEXISpecObject_var held;
    attributes.Read(attr::BasicDim, held, position);
    const QEX_var<QEXITPSComponent> dimension(held);
    // Appending closes gaps: with positions 1 and 3 filled, an empty list receives them at indexes
    // 0 and 1.
    if (dimension) dimensions.InsertItem(dimensions.GetCount(), dimension.Get());
  }
  return S_OK;
}

// Whether the annotation holds the list of basic dimensions.
extern "C" QEX_LIBRARY_API int QEXTPSConditionAssocBasicDim(QEXBaseUnknown* iObject, const QEXIID&) {
  // Both methods make this test first, and return E_FAIL where it fails.
  return QEXAttributes(iObject).Declares(attr::BasicDim) ? 1 : 0;
}
