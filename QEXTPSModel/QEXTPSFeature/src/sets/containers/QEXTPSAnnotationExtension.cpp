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

std::vector<QEXBaseUnknown_var> Members(QEXISpecAttrAccess& iExtension) {
  const QEXAttributes extension(iExtension);
  std::vector<QEXBaseUnknown_var> members;
  for (int position = 1; position <= extension.Size(kSets); ++position) {
    QEXISpecObject_var member;
    extension.Read(kSets, member, position);
    members.emplace_back(member.Get());
  }
  return members;
}

HRESULT Append(QEXISpecAttrAccess& iExtension, QEXBaseUnknown* iMember) {
  QEXAttributes extension(iExtension);
  if (!extension.Declares(kSets)) return E_FAIL;
  std::vector<QEXBaseUnknown_var> kept;
  for (const QEXBaseUnknown_var& member : Members(iExtension))
    if (member && QEXITPSComponent_var(member)) kept.push_back(member);
  kept.emplace_back(iMember);
  if (FAILED(extension.Unset(kSets))) return E_FAIL;
  HRESULT result = S_OK;
  for (const QEXBaseUnknown_var& member : kept) {
    // Sets of other documents are held by their links.
    if (!QEXILinkableObject_var(member)) continue;
    if (FAILED(extension.Write(kSets, QEXISpecObject_var(member)))) result = E_FAIL;
  }
  return result;
}
}  // namespace annotation_extension
