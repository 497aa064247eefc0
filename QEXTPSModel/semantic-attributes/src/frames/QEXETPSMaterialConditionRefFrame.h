#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frames/QEXETPSDRFModifierAdapt.h"
#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXITPSMaterialCondition.h"

class QEXITPSList;

// The material conditions of a reference frame's datums, written after each datum's label in its
// compartment text ("B(M)"), or after a group of datums under the international rules ("(A-B)(M)"); and
// under the ASME rules the material boundary of a datum and its value, kept by the frame expert. The
// elements of a compartment are its datums under ASME; under the international rules its groups whose
// datums can all carry a condition, from the last group to the first, then each such datum of no group.
class QEXETPSMaterialConditionRefFrame final : public QEXFeatureExtension<QEXITPSMaterialCondition>,
                                               private QEXETPSDRFModifierAdapt {
 public:
  HRESULT SetDatumMaterialCondition(int iBox, int iCondition, int iIndex,
                                    QEXListValQEXBaseUnknown_var* iDatums) override;
  HRESULT SetMaterialCondition(int iCondition, QEXITPSDatumSimple* iDatum) override;
  HRESULT GetDatumMaterialCondition(int iBox, int iIndex, int* oCondition) override;
  HRESULT GetMaterialCondition(int* oCondition, QEXITPSDatumSimple* iDatum) override;
  HRESULT GetDatumCount(int iBox, int* oCount) override;
  HRESULT GetDatum(int iBox, int iIndex, QEXListValQEXBaseUnknown_var* oDatums) override;
  HRESULT SetDatumBoundaryModifier(int iBox, bool iOn, const int* iDatumIndex) override;
  HRESULT GetDatumBoundaryModifier(int iBox, bool* oOn, const int* iDatumIndex) override;
  HRESULT SetDatumBoundaryValue(int iBox, const QEXICkeParm_var& iValue, const int* iDatumIndex) override;
  HRESULT GetDatumBoundaryValue(int iBox, QEXICkeParm_var& oValue, const int* iDatumIndex) override;

 private:
  // The texts that write conditions 1 and 2, as the frame expert gives them.
  struct ConditionTexts {
    std::wstring Maximum;
    std::wstring Least;
  };
  // The datums that can carry a condition, in compartment order, with their labels.
  struct Capable {
    QEXListValQEXBaseUnknown_var Datums;
    std::vector<std::wstring> Labels;
  };
  // Where a datum's condition stands in a compartment text: after the last label token of the datum,
  // up to the next "-".
  struct ConditionPlace {
    QEXDRFCompartment Compartment;
    int Label = 0;
    int End = 0;
    int Maximum = 0;
    int Least = 0;
    ConditionTexts Texts;
    int Condition() const;
  };
  // Writes a condition where the place has none.
  using AddCondition = std::function<HRESULT(const std::wstring& iConditionText, std::wstring& oText)>;
  // A boundary datum of a compartment: its index, its label, its modifier index and the position of its
  // label token.
  struct BoundaryDatum {
    int Index = 0;
    std::wstring Label;
    int Modifier = 0;
    int Token = 0;
  };

  bool IsASME() const;
  HRESULT ReadConditionTexts(QEXIKEBDRFExpert& iExpert, ConditionTexts& oTexts) const;
  // The place of the condition after the datum's label in the text, split by the expert.
  HRESULT LocateCondition(QEXIKEBDRFExpert& iExpert, const std::wstring& iText, const std::wstring& iLabel,
                          ConditionPlace& oPlace) const;
  // The compartment text with the condition given to what stands at the place: S_FALSE when it has
  // that condition (none: no condition) already; E_FAIL for a code other than 0, 1 and 2.
  static HRESULT EditCondition(const ConditionPlace& iPlace, int iCondition, std::wstring& oText,
                               const AddCondition& iAdd);
  HRESULT ReadConditionAfter(QEXIKEBDRFExpert& iExpert, const std::wstring& iText,
                             const QEXBaseUnknown_var& iDatum, int& oCondition) const;
  // Whether the international rules let the datum carry a condition in the frame whose datums are given.
  static HRESULT IsCapable(QEXITPSDatumSimple& iDatum, QEXITPSList& iFrameDatums, bool& oCapable);
  HRESULT CollectCapable(const QEXListValQEXBaseUnknown_var& iDatums, Capable& oCapable);
  // The elements of the compartment (international rules), each in text order.
  HRESULT Elements(int iBox, std::vector<QEXListValQEXBaseUnknown_var>& oElements);
  // The datums of element iIndex, in text order.
  HRESULT Element(int iBox, int iIndex, QEXListValQEXBaseUnknown_var& oDatums);
  HRESULT ReadGroupCondition(int iBox, const QEXListValQEXBaseUnknown_var& iGroup, int& oCondition);
  HRESULT WriteGroupCondition(int iBox, int iCondition, const QEXListValQEXBaseUnknown_var& iGroup);
  // The group's compartment, every datum of the group able to carry a condition there.
  HRESULT OpenGroup(int iBox, const QEXListValQEXBaseUnknown_var& iGroup, QEXDRFCompartment& oCompartment);
  HRESULT LocateBoundaryDatum(int iBox, const int* iDatumIndex, const QEXDRFCompartment& iCompartment,
                              bool iWithToken, BoundaryDatum& oDatum);
  // The compartment of the boundary datum, the ASME rules applying.
  HRESULT OpenBoundary(int iBox, const int* iDatumIndex, bool iWithToken, QEXDRFCompartment& oCompartment,
                       BoundaryDatum& oDatum);
};
