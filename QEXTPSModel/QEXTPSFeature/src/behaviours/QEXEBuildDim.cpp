/*
 * Supplies the dimension step of the common build, and a build for restricted areas that wraps the
 * common one. The dimension step is a chain in which preparation and Z are gates: if either fails,
 * the circles and the drafting dimension are not touched. Components created by number do the
 * calculations, while this code passes them the annotation and writes results to the drawing. The
 * restricted area compares its semantic status before and after the common build and rebuilds its
 * basic dimensions only on a difference.
 */
#include "behaviours/QEXEBuildDim.h"

#include "documents/QEXISketch.h"
#include "drafting/QEXIDftAnnotation.h"
#include "drafting/QEXIDftView.h"
#include "drafting/QEXIDimCst.h"
#include "drafting/QEXIDrwDimDimension.h"
#include "features/QEXIContainer.h"
#include "runtime/QEXError.h"
#include "tolerancing/QEXIKEBDrawable.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSAssociatedBasicDim.h"
#include "tolerancing/QEXITPSBuildSkip.h"
#include "tolerancing/QEXITPSDimensionPrepare.h"
#include "tolerancing/QEXITPSGenerativeDimension.h"
#include "tolerancing/QEXITPSSemanticValidity.h"
#include "tolerancing/QEXITPSView.h"
#include "tolerancing/QEXTPSComponent27.h"
#include "tolerancing/QEXTPSComponent38.h"
#include "tolerancing/QEXTPSComponent43.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTolerancingComponents.h"

namespace {
// The circle is redefined through its three points, as one circle.
constexpr int kThroughThreePoints = static_cast<int>(QEXCircleRedefinition::ThroughThreePoints);

// Updates the feature; a modeler error is the feature's own, not this build's.
void UpdateFeature(QEXBaseUnknown* iFeature) {
  // Both the drafting dimension and the basic dimensions of a restricted area go through here, so
  // an error in one of them does not stop the caller.
  const QEXISpecObject_var feature(iFeature);
  if (feature) QEXGuarded("dimension build: update", [&] { feature->Update(); });
}
}  // namespace

HRESULT QEXEBuildDim::BuildSpecifics() {
  UpdateBasicDimensionsStatus();
  const QEX_var<QEXITPSDimensionPrepare> prepare(&Object());
  if (!prepare || FAILED(prepare->Prepare(static_cast<int>(QEXTPSDimensionPreparation::Placement))))
    return E_FAIL;
  // The value itself is not used further: the call is made for the Z it writes on the annotation
  // and for its success or failure.
  double z = 0.0;
  const QEX_var<QEXIKEBDrawable> drawable(&Object());
  if (FAILED(ComputeDimensionZ(z)) || !drawable) return E_FAIL;

  // Build has already returned on a flag raised before it, so one found here was raised since, or
  // this step was called on its own. It holds back only the update component; the circles and the
  // drafting dimension are still brought up to date.
  bool skip = false;
  if (const QEX_var<QEXITPSBuildSkip> skipFlag(&Object());
      skipFlag && SUCCEEDED(skipFlag->GetSkip(skip)) && skip)
    skipFlag->SetSkip(false);
  if (!skip && QEX_var<QEXITPS>(&Object())) {
    QEX_var<QEXTPSComponent43> update;
    if (SUCCEEDED(QEXInstantiate(QEXTPSComponentNumber::DimensionUpdate, update.Out())) && update &&
        SUCCEEDED(update->SetAnnotation(&Object())))
      update->Run();
  }
  // The result is ignored, so trouble with the circles does not keep the drafting dimension from
  // being updated.
  UpdateDimensionCircles();

  QEXIDftAnnotation_var drafting;
  const QEXISpecObject_var feature(SUCCEEDED(drawable->GetAnnotation(drafting.Out())) ? drafting.Get()
                                                                                      : nullptr);
  if (!feature) return E_FAIL;
  UpdateFeature(feature.Get());
  if (const QEXITPSGenerativeDimension_var generated(&Object()); generated)
    generated->UpdateLimitsFromParameter();
  return S_OK;
}

// Success tells that the component found a Z, not that oZ was written: oZ keeps the caller's value
// when the planes differ, so callers must initialise it.
HRESULT QEXEBuildDim::ComputeDimensionZ(double& oZ) {
  const QEXIDrwDimDimension_var dimension(&Object());
  QEX_var<QEXTPSComponent27> markups;
  if (!dimension || FAILED(QEXInstantiate(QEXTPSComponentNumber::Markups, markups.Out())) || !markups)
    return E_FAIL;
  double z = 0.0;
  const HRESULT computed = markups->GetDimensionZ(dimension.Get(), &z);
  if (FAILED(computed)) return computed;

  // From here on nothing turns the result into a failure; a missing drawable or view only means
  // that less is written.
  const QEX_var<QEXIKEBDrawable> drawable(dimension.Get());
  if (!drawable) return computed;
  QEXMathPlane annotationPlane;
  QEX_var<QEXITPSView> view;
  QEXIDftView_var annotationView;
  if (SUCCEEDED(drawable->GetView(view.Out())) && view && SUCCEEDED(view->GetDftView(annotationView.Out())))
    annotationPlane = SketchPlane(annotationView.Get()).value_or(QEXMathPlane());
  QEXMathPlane draftingPlane;
  QEXIDftView_var draftingView;
  if (SUCCEEDED(drawable->GetDftView(draftingView.Out())))
    draftingPlane = SketchPlane(draftingView.Get()).value_or(QEXMathPlane());
  // Written only when the drafting dimension lies in the annotation's own plane.
  QEXMathLine common;
  // With coincident planes, a Z of 12 and a delta of 3, the annotation's Z becomes 12 and oZ 15.
  // The Z is written before the delta is read, so a failure to read the delta leaves the Z in
  // place and oZ untouched.
  double deltaZ = 0.0;
  if (draftingPlane.Intersect(annotationPlane, common) == QEXMathIntersection::Coincident &&
      SUCCEEDED(drawable->SetZAnnotation(z)) && SUCCEEDED(drawable->GetDeltaZ(&deltaZ)))
    oZ = deltaZ + z;
  return computed;
}

HRESULT QEXEBuildDim::UpdateDimensionCircles() {
  QEX_var<QEXTPSComponent38> circles;
  if (!QEX_var<QEXITPS>(&Object()) ||
      FAILED(QEXInstantiate(QEXTPSComponentNumber::CircleGeometry, circles.Out())) || !circles)
    return E_FAIL;
  circles->SetAnnotation(&Object());
  const HRESULT computed = circles->Compute();
  bool isCircle = false;
  // A dimension that does not measure a circle leaves here with the component's success, not an
  // error.
  if (FAILED(computed) || FAILED(circles->GetResult(&isCircle)) || !isCircle) return computed;
  QEXIDftView_var view;
  const QEX_var<QEXIKEBDrawable> drawable(&Object());
  const QEX_var<QEXISketch> sketch(drawable && SUCCEEDED(drawable->GetDftView(view.Out())) ? view.Get()
                                                                                           : nullptr);
  if (!sketch) return computed;
  // Edits to the circles belong between this call and CloseEdition. No path returns in between; an
  // early return added there would leave the sketch open.
  sketch->OpenEdition(0);
  const QEXIDrwDimDimension_var dimension(&Object());
  QEXIDimCst_var constraint;
  if (dimension && SUCCEEDED(dimension->GetDimCst(constraint.Out())) && constraint) {
    QEX_var<QEXIContainer> container;
    int count = 0;
    QEXBaseUnknown_var elements[3];
    constraint->GetElements(container.Out(), count, elements[0].Out(), elements[1].Out(), elements[2].Out());
    // All three slots are visited whatever the count; those that hold no circle are skipped, and
    // each circle found receives the same three points.
    for (const QEXBaseUnknown_var& element : elements) {
      const QEX_var<QEXI2DCircle> circle(element.Get());
      QEXMathPoint2D points[3];
      if (circle && SUCCEEDED(circles->GetCirclePoints(points[0], points[1], points[2])))
        circle->Redefine(points[0], points[1], points[2], kThroughThreePoints);
    }
  }
  sketch->CloseEdition(0, 0);
  return computed;
}

HRESULT QEXEBuildRestrictedArea::Build() {
  const QEXITPSSemanticValidity_var validity(&Object());
  int before = 0;
  // Has to be read before the common build, which stores a new status.
  if (validity) validity->GetSemanticStatus(&before);
  const HRESULT result = QEXEBuildAdapt::Build();
  int after = 0;
  if (validity) validity->GetSemanticStatus(&after);
  // A status going from 1 to 3 carries on to the dimensions, one staying at 2 ends here. Without
  // semantic validity both values are 0, so it ends here too.
  if (after == before) return result;
  const QEX_var<QEXITPSAssociatedBasicDim> associated(&Object());
  QEXITPSList_var dimensions;
  if (!associated || FAILED(associated->GetBasicDimensions(dimensions.Out())) || !dimensions) return result;
  for (int index = 0; index < dimensions->GetCount(); ++index) {
    QEXITPSComponent_var dimension;
    dimensions->GetItem(index, dimension.Out());
    const QEXISpecObject_var feature(dimension.Get());
    if (!feature) continue;
    // Needed before the update, as updating a feature that is marked up to date would build
    // nothing.
    feature->SetUpToDateState(false);
    UpdateFeature(feature.Get());
  }
  return result;
}
