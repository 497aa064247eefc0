#pragma once

#include "features/QEXIBuild.h"
#include "runtime/QEXExtension.h"
#include "runtime/QEXList.h"

class QEXITPSExtractionView;
class QEXITPSViewList;
class QEXTPSComponent45;

// The build of an extraction view, which the feature modeler's update runs: source views no longer
// defined by TTRS are dropped, the side follows the profile when it turned over, and the source views
// are made anew along the profile when the side changed, when there are fewer of them than the
// profile carries, or when a global copy changed the view's orientation. It never fails: a step that
// cannot be done is left out.
class QEXEBuildTPSExtrView final : public QEXExtension<QEXIBuild> {
 public:
  HRESULT Build() override;

 private:
  // Keeps only the source views defined by TTRS.
  static void DropUndefinedSources(QEXITPSExtractionView& iExtraction);
  // Brings the side and the source views in step with the profile.
  void FollowProfile(QEXITPSExtractionView& iExtraction);
  // Makes the source views anew along the profile, through the extraction views' planes.
  void RebuildSources(QEXITPSExtractionView& iExtraction, QEXTPSComponent45& iPlanes, int iType,
                      bool iInverted, QEXListValQEXBaseUnknown_var& iProfilePlanes);
};
