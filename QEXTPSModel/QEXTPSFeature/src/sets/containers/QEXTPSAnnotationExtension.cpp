/*
 * Finds the annotation extension of a product, on the object itself or through its reference
 * product, and reads or rewrites the list of sets in it. Members takes a copy of the list, and
 * Append works from that copy, because it clears the list before writing it anew. A failed lookup
 * gives an empty handle, to be tested before the extension is passed on by reference.
 */
#include "QEXTPSAnnotationExtension.h"

#include "documents/QEXILinkableObject.h"
#include "documents/QEXIPrdObject.h"
#include "features/QEXAttributes.h"
#include "features/QEXIOsmExtendable.h"
#include "tolerancing/QEXITPSComponent.h"

namespace annotation_extension {
namespace {
constexpr Attribute<QEXISpecObject_var> kSets{"TPSSets"};
}  // namespace

QEX_var<QEXISpecAttrAccess> Of(QEXBaseUnknown* iProduct) {
  QEXIOsmExtendable_var extendable(iProduct);
  QEX_var<QEXISpecAttrAccess> extension;
  if (extendable) extendable->QueryExtension(kIdentifier, QEXISpecAttrAccess::kIID, extension.OutVoid());
  return extension;
}

QEX_var<QEXISpecAttrAccess> OfReference(QEXBaseUnknown* iProduct) {
  QEXIPrdObject_var product(iProduct);
  QEXIPrdObject_var reference;
  if (!product || FAILED(product->GetReferenceProduct(QEXIPrdObject::kIID, reference.OutVoid()))) return {};
  return Of(reference.Get());
}

bool Declares(QEXISpecAttrAccess& iExtension) {
  return QEXAttributes(iExtension).Declares(kSets);
}

std::vector<QEXBaseUnknown_var> Members(QEXISpecAttrAccess& iExtension) {
  const QEXAttributes extension(iExtension);
  std::vector<QEXBaseUnknown_var> members;
  // Positions count from 1, so a list of 3 is read at 1, 2 and 3. A member that cannot be read
  // keeps its place as an empty handle.
  for (int position = 1; position <= extension.Size(kSets); ++position) {
    QEXISpecObject_var member;
    extension.Read(kSets, member, position);
    members.emplace_back(member.Get());
  }
  return members;
}

HRESULT Append(QEXISpecAttrAccess& iExtension, QEXBaseUnknown* iMember) {
  QEXISpecAttrKey* sets = iExtension.GetAttrKey(kSets.Name());
  if (!sets) {
    // The extension is closed for update all the same.
    iExtension.FinishUpdate(0, 0);
    return E_FAIL;
  }
  // The members must be copied before the attribute is unset, as they are written back from this
  // copy.
  std::vector<QEXBaseUnknown_var> kept;
  for (const QEXBaseUnknown_var& member : Members(iExtension))
    if (member && QEXITPSComponent_var(member)) kept.push_back(member);
  kept.emplace_back(iMember);
  if (FAILED(iExtension.UnsetAttribute(sets))) return E_FAIL;
  HRESULT result = S_OK;
  for (const QEXBaseUnknown_var& member : kept) {
    // Sets of other documents are held by their links.
    QEXILinkableObject_var linkable(member);
    if (!linkable) continue;
    // A failed write is remembered but does not stop the loop: if the second of three fails, the
    // third is still written and the result is E_FAIL.
    if (FAILED(iExtension.AppendLinkedItem(sets, linkable.Get(), 0, 0))) result = E_FAIL;
  }
  iExtension.FinishUpdate(0, 0);
  return result;
}
}  // namespace annotation_extension
