#pragma once

#include <string_view>

#include "geometry/QEXBody.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"

// The late type of the import links that a part container's QEXIMmiExternalLinkFactory makes: features
// of the part container, outside the part's feature list, that stand for a face of a part seen through
// another instance of the same product.
inline constexpr std::string_view kQEXImportLinkLateType = "QEXImportLink";

// The geometry of an import link: its target face as the target part's current solid has it, moved
// from the target instance's axes into the link's part axes (by the inverse of the link's context
// placement after the target's placement), as a new body of the link's part geometry container, for
// the caller. S_FALSE and no body when the face is gone; E_INVALIDARG for no import link; E_FAIL when a
// document or an instance is closed, or the kernel fails.
QEX_HOST_API HRESULT QEXImportedFace(QEXBaseUnknown* iLink, QEXBody_var& oFace);
