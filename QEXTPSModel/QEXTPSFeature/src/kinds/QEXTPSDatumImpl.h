#pragma once

#include "features/QEXOsmEarlyEmulator.h"
#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXIKEBDatumSimple.h"
#include "tolerancing/QEXITPSComponent.h"
#include "tolerancing/QEXITPSDatumSimple.h"
#include "tolerancing/QEXITPSPrivateAccess.h"
#include "tolerancing/QEXTPSMarkers.h"

class QEXIKEBProjectedExtension;

// A semantic datum: its label (a knowledge parameter, so that a formula may drive it), its targets,
// the TTRS of its feature, its contacting feature, its theoretically exact sizes and its type. The
// flags of its extended feature belong to its projected extension, which the datum hands them to.
// Both datum interfaces share one body an operation.
class QEXTPSDatumImpl final : public QEXFeatureExtension<QEXITPSDatumSimple, QEXIKEBDatumSimple, QEXITPSDatum,
                                                         QEXITPSComponent, QEXITPSPrivateAccess> {
 public:
  HRESULT SetLabel(const wchar_t* iLabel) override;
  HRESULT GetLabel(wchar_t** oLabel) override;
  HRESULT SetTargets(QEXITPSList* iTargets) override;
  HRESULT GetTargets(QEXITPSList** ioTargets) override;
  HRESULT GetAllTargets(QEXITPSList** ioTargets) override;
  HRESULT SetTTRS(QEXITTRS* iTTRS) override;
  HRESULT GetTTRS(QEXITTRS** oTTRS) override;
  HRESULT UpdateAssociatedDimensions() override;
  HRESULT IsLabelDriven(bool* oDriven) override;
  HRESULT SetType(int iType) override;
  HRESULT GetType(int* oType) override;
  HRESULT SetContactingFeature(bool iOn) override;
  HRESULT GetContactingFeature(bool* oOn) override;
  HRESULT SetContactingFeatureTTRS(QEXITTRS* iTTRS) override;
  HRESULT GetContactingFeatureTTRS(QEXITTRS** oTTRS) override;
  HRESULT SetTheoreticallyExactSize(bool iOn) override;
  HRESULT GetTheoreticallyExactSize(bool* oOn) override;
  HRESULT SetTheoreticallyExact2ndSize(bool iOn) override;
  HRESULT GetTheoreticallyExact2ndSize(bool* oOn) override;
  HRESULT GetTheoreticallyExact2ndSize(bool* oOn, QEXITPSBasicDim** oBasicDim) override;
  HRESULT SetExtendedFeature(const bool& iOn) override;
  HRESULT GetExtendedFeature(bool* oOn) override;
  HRESULT SetExtendedFeatureShowInDRF(const bool& iShow) override;
  HRESULT GetExtendedFeatureShowInDRF(bool* oShow) override;
  HRESULT GetExtendedFeatureData(bool* oMissing, bool* oUniform, double* oOffset, double* oLength) override;
  HRESULT GetExtendedFeatureCG(QEXListValQEXBaseUnknown_var& ioGeometries) override;
  HRESULT SetExtendedFeatureCG(const QEXListValQEXBaseUnknown_var& iGeometries) override;

  void GetTypeIID(const QEXIID** oIID) override;
  void GetBaseTypeIID(const QEXIID** oIID) override;

 private:
  HRESULT AppendTargets(QEXITPSList** ioTargets, bool iWithReference);
  // Gives the datum's new TTRS to each target, at the second place of its list.
  void HandOnToTargets(QEXITTRS& iTTRS);
  // Its drawing follows the new TTRS: the first leader, the dimensions that show it, its text.
  void FollowWithDrawing(QEXITTRS& iTTRS);
  // The angle under which the geometry of the datum's part takes two directions for one.
  HRESULT PartAngularResolution(double& oRadians);
  // The basic dimension whose plane is normal to the datum's axis.
  HRESULT FindSecondSizeDimension(QEXITPSBasicDim** oBasicDim);
  QEX_var<QEXIKEBProjectedExtension> Extension();
};

// The hooks of the datum type: an edit of a datum (a new label) puts out of date those of its targets
// whose automatic labels no longer show it, so that the update labels them anew: the targets do not
// depend on their datum, which lists them.
class QEXTPSDatumEarlyEmulator final : public QEXOsmEarlyEmulator {
 public:
  void AfterNotifyImpact(QEXISpecObject* iFeature) override;
};
