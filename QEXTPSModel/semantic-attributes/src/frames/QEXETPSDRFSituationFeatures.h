#pragma once

#include <string>

#include "frames/QEXETPSDRFModifierAdapt.h"
#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXITPSSituationFeatures.h"

// The situation features of groups of datums ("[PT]", "[SL]", "[PL]" after the group: (A-B)[SL]) and
// the geometry that realises each, as the frame expert's situation-feature manager lists them. The
// entries of a request are those of the compartment whose modifier is of the kind asked for (any of
// the three for kind 0), counted from 1.
class QEXETPSDRFSituationFeatures final : public QEXFeatureExtension<QEXITPSSituationFeatures>,
                                          private QEXETPSDRFModifierAdapt {
 public:
  // 0 and S_FALSE for none; E_FAIL for a kind outside 0 to 3.
  HRESULT GetSituationFeatureCount(int iKind, int iBox, int* oCount) override;
  // The compartment's datums whose labels the entry's group names, in compartment order.
  HRESULT GetSituationFeatureDatums(int iKind, int iBox, int iIndex,
                                    QEXListValQEXBaseUnknown_var* oDatums) override;
  // For the given datums (a run of the compartment's, in order), or for the entry's group. S_FALSE
  // when unchanged; E_INVALIDARG for kind 0 or -1, E_FAIL for another kind outside 1 to 3. Taking it
  // away leaves the group's parentheses.
  HRESULT SetSituationFeature(int iKind, int iBox, bool iOn, int iIndex,
                              QEXListValQEXBaseUnknown_var* iDatums) override;
  // The kind of the entry among all the compartment's entries.
  HRESULT GetSituationFeatureKind(int iBox, int iIndex, int* oKind) override;
  // Kept by the manager at once, without rewriting the frame's texts.
  HRESULT SetSituationFeatureObject(int iKind, int iBox, int iIndex,
                                    const QEXBaseUnknown_var& iObject) override;
  HRESULT GetSituationFeatureTTRS(int iKind, int iBox, int iIndex, QEX_var<QEXITTRS>& oTTRS) override;

 private:
  struct Entry {
    QEXUnicodeString Text;
    QEXUnicodeString Modifier;
    int Box = 0;
    QEXBaseUnknown_var Object;
  };
  // The compartment's tokens, its frame's situation-feature manager and the manager's entry count.
  struct Opened {
    QEXDRFCompartment Compartment;
    QEXIKEBDynamicManagerForDRFSituationFeatures_var Manager;
    int Count = -1;
  };
  // E_FAIL without the compartment or the manager; else the code of the count.
  HRESULT Open(int iBox, Opened& oOpened) const;
  // The iIndex-th entry of the kind in the compartment: S_FALSE when there is none.
  static HRESULT FindEntry(QEXIKEBDynamicManagerForDRFSituationFeatures& iManager, int iCount, int iKind,
                           int iBox, int iIndex, Entry& oEntry);
  // The datums that the entry's group names.
  static HRESULT SearchDatums(const QEXDRFCompartment& iCompartment, int iKind, int iBox, int iIndex,
                              QEXListValQEXBaseUnknown_var& oDatums);
};
