#pragma once

#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXITPSExtractionView.h"
#include "tolerancing/QEXITPSView.h"

class QEXISketch;
class QEXMathBox2D;

// An extraction view over its feature's blocs: its source views, its extraction type, its profile
// sketch and its side. As a view it answers what its source views hold: their annotations and the
// box they cover seen from the first of them; it has no drafting view or plane of its own. It keeps
// nothing: every call reads the feature.
class QEXTPSExtractionViewImpl final : public QEXFeatureExtension<QEXITPSExtractionView, QEXITPSView> {
 public:
  // The extraction view.
  HRESULT GetViews(QEXITPSViewList** ioList) override;
  HRESULT SetViews(QEXITPSViewList* iViews) override;
  HRESULT GetExtractionType(int* oType) override;
  HRESULT SetExtractionType(int iType) override;
  HRESULT GetSketchProfile(QEXISketch** oSketch) override;
  HRESULT SetSketchProfile(QEXISketch* iSketch) override;
  HRESULT IsInverted(bool* oInverted) override;
  HRESULT ComputeTransformation(QEXBaseUnknown* iObject, void* ioData, QEXMathPlane* ioPlane) override;

  // The view.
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

 private:
  // Whether the sketch lies in another document than the extraction view; true whenever either
  // document cannot be told.
  bool IsInOtherDocument(QEXISketch* iSketch);
  // Adds the source views' boxes seen from the first of them (a source view without annotations adds
  // nothing); false when the last box or list asked for could not be read.
  static bool AddSourceBoxes(QEXITPSViewList& iSources, QEXMathBox2D& ioBox);
};
