#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"
#include "tolerancing/QEXIKEBSet.h"

// Copies the annotations of a set into another part, with what they stand on (the component
// "QEXTPSGlobalCopyServices", made by name). The arguments after the set and the target part are those
// of the set's copy operations (QEXITPSSet::CopyTPSsToPart ...), in the order given here.
class QEXITPSGlobalCopyServices : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSGlobalCopyServices, "7C4D2E19-5B8A-4F63-A1D7-3E9B0C6F2A46");

  // Copies, recording in iAssociations which copy stands for which original.
  virtual HRESULT CopyWithAssociations(QEXIKEBSet* iSet, QEXBaseUnknown* iTargetPart,
                                       QEXBaseUnknown* iTargetSet, int iOptions, QEXBaseUnknown* iSources,
                                       QEXBaseUnknown* iAssociations, bool iKeepLinks) = 0;
  // Copies, finding the target's geometry by the tags of the source's: the source and target tag names
  // of faces, two further tag names, then the set's arguments and a last name.
  virtual HRESULT CopyByTags(QEXIKEBSet* iSet, QEXBaseUnknown* iTargetPart,
                             const QEXUnicodeString& iSourceTag, const QEXUnicodeString& iTargetTag,
                             const QEXUnicodeString& iOtherSourceTag, const QEXUnicodeString& iOtherTargetTag,
                             QEXBaseUnknown* iSources, QEXBaseUnknown* iTargetSet, int iOptions,
                             QEXBaseUnknown* iContext, const QEXUnicodeString& iName, bool iKeepLinks) = 0;
};
QEX_IID(QEXITPSGlobalCopyServices);
using QEXITPSGlobalCopyServices_var = QEX_var<QEXITPSGlobalCopyServices>;
