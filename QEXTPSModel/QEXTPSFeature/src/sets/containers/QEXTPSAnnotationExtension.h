#pragma once

#include <vector>

#include "features/QEXISpecAttrAccess.h"
#include "runtime/QEX_var.h"

// The annotation extension of a product: a feature of the product's document whose list "TPSSets"
// ties the product to its annotation sets and result set.
namespace annotation_extension {
// The identifier under which a product carries it, and the catalog of its start-up.
inline constexpr const char* kIdentifier = "QEXTPSExtension#1@TTRSCont.feat";
inline constexpr const char* kCatalog = "TTRSCont.feat";

// The product's extension as the interface asked; empty when the product carries none.
QEX_var<QEXISpecAttrAccess> Of(QEXBaseUnknown* iProduct);
// The extension of the reference product of a product or an instance.
QEX_var<QEXISpecAttrAccess> OfReference(QEXBaseUnknown* iProduct);
// Whether the extension has its list "TPSSets".
bool Declares(QEXISpecAttrAccess& iExtension);
// The members of "TPSSets" in order, a dead link as an empty handle; empty without the list.
std::vector<QEXBaseUnknown_var> Members(QEXISpecAttrAccess& iExtension);
// Rewrites "TPSSets" as its live members that are annotation components, then the new member.
// E_FAIL when the extension has no such list or a write fails.
HRESULT Append(QEXISpecAttrAccess& iExtension, QEXBaseUnknown* iMember);
}  // namespace annotation_extension
