#pragma once

#include <optional>

#include "features/QEXIBuild.h"
#include "features/QEXISpecObject.h"
#include "math/QEXMathPlane.h"
#include "support/QEXFeatureExtension.h"

// The build of an annotation, which the feature modeler's update runs: the annotation's view is
// brought up to date, the kind's own step runs, then the kind's private build and the redraw of its
// drafting counterpart, the semantic status of the annotation and of those tied to it, its knowledge
// links, its assembly twins and its display. It always succeeds: a step that fails leaves its effect
// out, and the status says what is wrong.
class QEXEBuildAdapt : public QEXFeatureExtension<QEXIBuild> {
 public:
  HRESULT Build() override;

  // The kind's own step; by default the status of the annotation's basic dimensions.
  virtual HRESULT BuildSpecifics();
  // Brings the Z of the annotation's plane to where its anchor is, as the Z checker proposes.
  // oChanged says whether it moved. E_FAIL when the checker or the annotation's drawing is missing.
  virtual HRESULT RecomputeZ(bool& oChanged);

  // Computes the feature's semantic status and stores it in its "Status", adding the status bloc when
  // the feature has none; with iRefreshVisu, its display is redrawn. Nothing for a feature that has no
  // semantic validity or whose status cannot be computed.
  static void StoreSemanticStatus(const QEXBaseUnknown_var& iFeature, bool iRefreshVisu);
  // The status of every basic dimension that locates the annotation, each redrawn. E_FAIL when the
  // annotation has no list of them.
  HRESULT UpdateBasicDimensionsStatus();

 protected:
  // The plane of a drafting view's sketch, from its absolute axis (each direction of length 1 kept as
  // it is, the others normalised, a zero one taken as (1, 0, 0)); none without a sketch.
  static std::optional<QEXMathPlane> SketchPlane(QEXBaseUnknown* iDraftingView);

  // Whether the build already asked the annotation to redraw its drafting counterpart.
  bool _textRefreshed = false;

 private:
  void UpdateView();
  void UpdateComplementaryStatus();
  void UpdatePrincipalStatus();
  void UpdateAssemblyTwins();
};
