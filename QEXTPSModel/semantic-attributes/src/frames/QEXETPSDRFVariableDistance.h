#pragma once

#include "frames/QEXETPSDRFModifierAdapt.h"
#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXITPSVariableDistance.h"

// The variable distance "[DV]" of a group of two or more datums of a compartment, written after the
// group in parentheses: A-(B-C)[DV]. The groups of a compartment are its marked groups and, when a
// label stands outside the last of them, the whole compartment after them.
class QEXETPSDRFVariableDistance final : public QEXFeatureExtension<QEXITPSVariableDistance>,
                                         private QEXETPSDRFModifierAdapt {
 public:
  HRESULT GetGroupCount(int iBox, int* oCount) override;
  // The datums of the group, in compartment order; E_INVALIDARG for a group below 1, E_FAIL above the
  // count.
  HRESULT GetGroupDatums(int iBox, int iGroup, QEXListValQEXBaseUnknown_var* oDatums) override;
  // S_FALSE when unchanged; E_FAIL for given datums that are not a run of two or more of the
  // compartment's, in order, and for a compartment of fewer than two datums.
  HRESULT SetVariableDistance(int iBox, bool iOn, QEXListValQEXBaseUnknown_var* iDatums) override;
  // E_FAIL for a group above the count.
  HRESULT HasVariableDistance(int iBox, bool* oOn, const int* iGroup) override;

  int CountGroups(const QEXDRFCompartment& iCompartment) const override;
  bool IsDatumRun(const QEXListValQEXBaseUnknown_var* iGiven,
                  const QEXListValQEXBaseUnknown_var& iCompartment) const override;

 private:
  // Whether "[DV]" follows the token before the next label, group notation or separator.
  static bool FollowedByVariableDistance(const QEXDRFCompartment& iCompartment, int iPosition);
  // The position of the group mark of group iGroup; one past the last mark when there are fewer groups,
  // 1 when there are none.
  static int GroupMarkPosition(const QEXDRFCompartment& iCompartment, int iGroup);
  // The compartment text with "[DV]" given to or taken from the run of datums.
  HRESULT EditRun(const QEXDRFCompartment& iCompartment, int iBox, bool iOn,
                  const QEXListValQEXBaseUnknown_var& iRun, std::wstring& oText) const;
  // The compartment text with "[DV]" given to or taken from the whole compartment.
  HRESULT EditWhole(const QEXDRFCompartment& iCompartment, bool iOn, std::wstring& oText) const;
};
