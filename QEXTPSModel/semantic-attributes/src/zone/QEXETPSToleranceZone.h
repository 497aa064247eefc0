#pragma once

#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXITPSToleranceZone.h"
#include "zone/QEXTPSZoneForm.h"

// The tolerance zone of both tolerance kinds, read from and written to the tolerance's attributes;
// the zone form is computed from the tolerance's geometry. It keeps nothing: every call reads the
// feature anew.
class QEXETPSToleranceZone final : public QEXFeatureExtension<QEXITPSToleranceZone, QEXIKEBToleranceZone> {
 public:
  HRESULT SetToleranceValue(double iValue, int iUnused) override;
  HRESULT GetToleranceValue(double* oValue, int iUnused) override;
  HRESULT SetToleranceValue(double iValue) override;
  HRESULT GetToleranceValue(double* oValue) override;
  HRESULT SetZoneForm(int iForm) override;
  HRESULT GetZoneForm(int* oForm) override;
  HRESULT GetPerpendicularDirection(double* oDirection, QEXITTRS** oTTRS) override;
  HRESULT SetValueType(int iType) override;
  HRESULT GetValueType(int* oType) override;
  HRESULT SetNonUniformBoundaries(QEXITTRS* iMM, QEXITTRS* iLM) override;
  HRESULT GetNonUniformBoundaries(QEXITTRS** oMM, QEXITTRS** oLM) override;
  HRESULT SetACS(bool iACS) override;
  HRESULT GetACS(bool* oACS) override;
  HRESULT IsACSApplicable(bool* oApplicable) override;
  HRESULT SetLeaderSymbol(QEXBaseUnknown_var iLeader) override;

 private:
  // The stored value of the knowledge parameter that gives the value by name.
  HRESULT GetNamedToleranceValue(double& oValue);
  // What decides the zone form; false when the tolerance has no first TTRS to read.
  bool ReadZoneFormInputs(QEXTPSZoneFormInputs& oInputs) const;
  // The software levels of the tolerance, against those of the present zone rules.
  void ReadRuleLevels(QEXTPSZoneFormInputs& ioInputs) const;
  // How the first TTRS stands to the first TTRS of the tolerance's reference frame; false when either
  // is missing.
  bool ReadFrameRelation(QEXITTRS& iToleranced, QEXTPSZoneFormInputs& ioInputs) const;
  // The first TTRS of the tolerance's reference frame; null without one.
  QEX_var<QEXITTRS> FrameTTRS() const;
  // The first TTRS the annotation applies to; null when it has none.
  QEX_var<QEXITTRS> FirstTTRS() const;

  // Links a TTRS into a single-link attribute and tells the record of linked TTRS.
  HRESULT SetTTRSLink(const Attribute<QEXISpecObject_var>& iAttribute, QEXITTRS* iTTRS);
  // Empties a single-link attribute that holds a TTRS, and lets the TTRS go when nothing else uses it.
  HRESULT ClearTTRSLink(const Attribute<QEXISpecObject_var>& iAttribute);
  void ClearPerpendicularDirection();
  void ClearShiftedProfile();
  // Redraws the current viewer with a temporary representation of the annotation, disposed of
  // afterwards. E_FAIL when the markups component, the representation or the current layout, window
  // or viewer is missing.
  HRESULT RefreshViewer();
};
