#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// The situation features of a reference frame as the frame expert lists them: one entry for each group
// of datums whose notation carries "[PT]", "[SL]" or "[PL]", in the order of the frame's text,
// compartment after compartment. An entry has the text of its group ("(A-B)"), its modifier text, its
// compartment (1 to 3) and the geometry that realises it (normally a TTRS), which the frame keeps.
// Every operation answers an HRESULT.
class QEXIKEBDynamicManagerForDRFSituationFeatures : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBDynamicManagerForDRFSituationFeatures, "56854D6D-F222-44A3-B5C6-26E2A3EAE2A3");

  // Gives the entry of that text, modifier and compartment the object (null takes it away), and
  // writes it into the frame at once. E_FAIL when no entry matches.
  virtual HRESULT SetEntryObject(const QEXUnicodeString& iText, const QEXUnicodeString& iModifier,
                                 const int& iBox, QEXBaseUnknown* iObject) = 0;
  virtual HRESULT GetEntryCount(int& oCount) = 0;
  // The entry at a position from 1; oObject null when it has none. E_INVALIDARG beyond the count.
  virtual HRESULT GetEntry(const int& iIndex, QEXUnicodeString& oText, QEXUnicodeString& oModifier, int& oBox,
                           QEXBaseUnknown_var& oObject) = 0;
};
QEX_IID(QEXIKEBDynamicManagerForDRFSituationFeatures);
using QEXIKEBDynamicManagerForDRFSituationFeatures_var =
    QEX_var<QEXIKEBDynamicManagerForDRFSituationFeatures>;
