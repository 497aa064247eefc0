#pragma once

#include "documents/QEXPathElement.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// The part container's maker of import links: a feature of the part that stands for an element seen in
// another context (another instance, of this part or of another one) and follows it. The link answers
// QEXIMmiImportExtLink, QEXIConnection, QEXIMmiContract and QEXIMmiDelegateAccess; its geometry is its
// target's, placed in the part's axes by the relative placement of the two contexts.
class QEXIMmiExternalLinkFactory : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIMmiExternalLinkFactory, "5D2B8E31-6C4A-4E97-B1F0-2A3C4D5E6F0B");

  // Link kinds and load modes (the codes of links across documents).
  static constexpr int kAssociative = 1;  // the link follows its target's edits: the only kind made here
  static constexpr int kLoad = 0;         // a target's document is loaded when the link is resolved
  static constexpr int kNoLoad = 2;       // it is not (in memory every document is loaded anyway)

  // The path of the import link of iTarget's leaf into the part of iContext (a path from a product's
  // root through an instance down to this container's part feature), new, for the caller: iContext's
  // elements, then the link feature. The link is made on first demand, named iName (empty: "Import.N",
  // N never given twice), and found again for the same target in the same context. iInterface names
  // the interface the target must answer ("QEXBaseUnknown": any). The target's leaf is a face of a
  // part seen through an instance of the same product. Null for null paths, another kind than
  // kAssociative, a load mode other than kLoad and kNoLoad, a context that does not end on this
  // container's part, a target in the same context (it needs no link), or a target that is no face of
  // a placed part. The arguments iReserved... are reserved; pass 0.
  virtual QEXPathElement* CreateExternalLink(QEXPathElement* iTarget, QEXPathElement* iContext,
                                             const char* iInterface, int iKind, int iLoadMode, int iReserved1,
                                             const QEXUnicodeString& iName, int iReserved2,
                                             int iReserved3) = 0;
};
QEX_IID(QEXIMmiExternalLinkFactory);
using QEXIMmiExternalLinkFactory_var = QEX_var<QEXIMmiExternalLinkFactory>;
