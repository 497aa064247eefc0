#pragma once

#include <array>
#include <optional>
#include <vector>

#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXITPSMaterialCondition.h"
#include "tolerancing/QEXITPSReferenceFrame.h"
#include "tolerancing/semantic/QEXIKEBMaterialCondition.h"

// The material conditions of a tolerance: of its value and of each datum it refers to, kept together
// in the tolerance's integer "MaterialCondition" (QEXTPSMaterialConditionValue says how). From the
// standard level at which reference frames write their datums' conditions in their compartments, a
// datum's condition is read from the frame. It keeps nothing: every call reads the feature anew.
class QEXETPSMaterialCondition final
    : public QEXFeatureExtension<QEXITPSMaterialCondition, QEXIKEBMaterialCondition> {
 public:
  // The compartment and boundary operations belong to reference frames.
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

  HRESULT GetDatumMaterialConditions(int* oFirst, int* oSecond, int* oThird) override;

 private:
  // What the tolerance's reference frame says of its datums: the labels of its datum list in order
  // (empty for an entry without a label) and its three compartment texts.
  struct FrameDatums {
    QEX_var<QEXITPSReferenceFrame> Frame;
    std::vector<QEXUnicodeString> Labels;
    std::array<QEXUnicodeString, 3> Compartments;

    // The position in the list of the first datum of the label; 0 when none has it.
    int PositionOf(const QEXUnicodeString& iLabel) const;
    // Whether compartment iBox (1 to 3) holds a datum of the label.
    bool Holds(int iBox, const QEXUnicodeString& iLabel) const;
  };
  // Nothing when the tolerance has no reference frame or the frame cannot give its datums or texts.
  std::optional<FrameDatums> ReadFrame() const;

  HRESULT GetDatumCondition(int iStored, QEXITPSDatumSimple& iDatum, int& oCondition) const;
  // The stored value with the datum's condition set; nothing when it cannot be set.
  std::optional<int> WithDatumCondition(int iStored, int iCondition, QEXITPSDatumSimple& iDatum) const;
};
