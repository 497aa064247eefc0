#pragma once

#include <string_view>

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXUnicodeString.h"

// The containers of a document, by kind: a part document's part container "QEXPrtCont" and the
// applicative containers that modules add to any document ("QEXTTRSCont" ...), among them the drafting
// container "QEXDrwCont" that holds the document's drafting and its drafting standard.
inline constexpr std::string_view kQEXDraftingContainerKind = "QEXDrwCont";

// The document's container of that kind, as the interface asked, into *oContainer with a reference for
// the caller. Only the drafting container is made when it is missing (every document has one on
// demand); nothing else is created. E_INVALIDARG for a null output or document; E_FAIL, and null, when
// the document has no such container, it does not answer the interface or the document is closed.
QEX_HOST_API HRESULT QEXGetApplicativeContainer(void** oContainer, QEXBaseUnknown* iDocument,
                                                const QEXIID& iIID, const QEXUnicodeString& iIdentifier);

// A new applicative container of that kind in the document, as the interface asked, the same way. The
// container type names the modeler's kind of container ("QEXFeatCont": of features, the only kind made
// here); the applicative identifier is reserved (pass an empty text). E_INVALIDARG as above, for an
// empty kind or another type; E_FAIL when the document holds a container of that kind already (it is
// found with QEXGetApplicativeContainer) or is closed.
QEX_HOST_API HRESULT QEXCreateApplicativeContainer(void** oContainer, QEXBaseUnknown* iDocument,
                                                   const QEXUnicodeString& iIdentifier, const QEXIID& iIID,
                                                   const char* iContainerType,
                                                   const QEXUnicodeString& iApplicativeIdentifier);

// The document's compound container, with a reference for the caller: the object that stands for all
// of its containers (its drafting structure is made through it). Null for anything that is no open
// document.
QEX_HOST_API QEXBaseUnknown* QEXGetCompoundContainer(QEXBaseUnknown* iDocument);

// The document's transactions take in an applicative container made after the document was opened: its
// changes are undone and redone with the document's; twice is once. E_INVALIDARG for null; E_FAIL for a
// container of another document or a closed document.
QEX_HOST_API HRESULT QEXAddTransactionsOnNewContainers(QEXBaseUnknown* iDocument, QEXBaseUnknown* iContainer);
