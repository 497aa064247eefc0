#pragma once

#include "drafting/QEXIDibView.h"
#include "runtime/QEXExtension.h"
#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXITPSView.h"

class QEXIDftView;

// An annotation view over its feature's blocs: its drafting views, old and current, the TTRS that
// define it and the drafting services it hands on. It keeps nothing: every call reads the feature.
class QEXTPSViewImpl final : public QEXFeatureExtension<QEXITPSView> {
 public:
  HRESULT GetSet(QEXITPSSet** oSet) override;
  HRESULT GetTPSs(QEXITPSList** ioList) override;
  HRESULT GetDftView(QEXIDftView** oView) override;
  HRESULT IsActiveView(bool* oActive) override;
  HRESULT InitViewBlocks(QEXITTRSList* iTTRS) override;
  HRESULT GetTTRSs(QEXITTRSList** oList) override;
  HRESULT IsDefinedByTTRS(bool* oDefined) override;
  HRESULT SetDefinedByTTRS(bool iDefined) override;
  HRESULT GetMathPlane(QEXMathPlane** oPlane) override;
  HRESULT GetViewType(int* oType) override;
  HRESULT ComputeWithViewService(const QEXMathPlane* iPlane) override;
  HRESULT Set3DContextValue(double iValue) override;
  HRESULT Get3DContextValue(double* oValue) override;
  HRESULT GetBoundInfo(double oFirst[2], double oSecond[2]) override;
  HRESULT BuildVisu(QEXBaseUnknown** oSketch, QEX3DRep** oRep) override;
  HRESULT Set2DLayoutView(QEXBaseUnknown* iLayoutView) override;

  // What extraction views answer alike, on the view feature given.
  static HRESULT FindSet(QEXBaseUnknown& iView, QEXITPSSet** oSet);
  static HRESULT ApplyViewService(QEXBaseUnknown& iView, const QEXMathPlane* iPlane);
  static HRESULT SetContextValue(QEXBaseUnknown& iView, double iValue);
  static HRESULT GetContextValue(QEXBaseUnknown& iView, double* oValue);

 private:
  // Appends to the list the annotations drawn in one drafting view; an old one that holds nothing is
  // dropped from the view's list of old drafting views.
  void CollectAnnotations(QEXBaseUnknown* iDraftingView, QEXIDftView* iCurrent, QEXITPSList& ioList);
  // A new representation that holds the sketch's, shown through a viewpoint of its own for the time
  // it takes to build; E_FAIL without the visualisation or a representation of the sketch.
  static HRESULT ShowSketch(QEXBaseUnknown& iSketch, QEX3DRep** oRep);
};

// Tells the drafting side that a view is an annotation view; holds nothing.
class QEXTPSDbiViewImpl final : public QEXExtension<QEXIDibView> {};
