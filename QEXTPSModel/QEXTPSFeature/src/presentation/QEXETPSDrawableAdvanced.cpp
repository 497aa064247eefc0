/*
 * Stores a list of features by position and gives it back without its gaps.
 */
#include "presentation/QEXETPSDrawableAdvanced.h"

#include "support/QEXTPSAttributeNames.h"
#include "tolerancing/QEXIUnknownList.h"

HRESULT QEXETPSDrawableAdvanced::SetAnnotations(QEXIUnknownList* iList) {
  QEXAttributes attributes = Attributes();
  // A list counts as set once declared: one whose positions are all empty is still the feature's.
  if (!iList || !attributes.Declares(attr::AnnotAdvanced)) return E_FAIL;
  // Positions are kept: the old ones are emptied, not removed.
  const int stored = attributes.Size(attr::AnnotAdvanced);
  for (int position = 1; position <= stored; ++position)
    attributes.Write(attr::AnnotAdvanced, QEXISpecObject_var(), position);
  // Indexes start at 0 and positions at 1, so item 2 goes to position 3. An item that cannot be
  // read or is no feature leaves its position empty, and the later ones do not move up.
  for (unsigned index = 0; index < iList->GetCount(); ++index) {
    QEXBaseUnknown_var item;
    if (FAILED(iList->GetItem(index, item.Out()))) continue;
    if (const QEXISpecObject_var feature(item.Get()); feature)
      attributes.Write(attr::AnnotAdvanced, feature, static_cast<int>(index) + 1);
  }
  return S_OK;
}

HRESULT QEXETPSDrawableAdvanced::GetAnnotations(QEXIUnknownList** oList) {
  const QEXAttributes attributes = Attributes();
  if (!oList || !attributes.Declares(attr::AnnotAdvanced)) return E_FAIL;
  auto list = QEXIUnknownList_var::Adopt(QEXCreateQEXIUnknownList());
  if (!list) return E_FAIL;
  // Empty positions are skipped: features at positions 1 and 3 come back as items 0 and 1. A
  // declared list with nothing in it gives an empty list and S_OK.
  for (int position = 1; position <= attributes.Size(attr::AnnotAdvanced); ++position) {
    QEXISpecObject_var member;
    attributes.Read(attr::AnnotAdvanced, member, position);
    if (member) list->InsertItem(list->GetCount(), member.Get());
  }
  *oList = list.Detach();
  return S_OK;
}
