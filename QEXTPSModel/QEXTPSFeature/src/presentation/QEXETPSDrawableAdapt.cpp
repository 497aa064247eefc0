/*
 * Keeps the height (Z) of a drawable and its link to a drafting annotation, and finds from that
 * link the drafting view, the annotation view and the plane it lies in. The lookups form a chain:
 * GetView goes through GetDftView, which goes through GetAnnotation, so a missing link makes each
 * of them fail. Calls qualified with the base class run the base version whatever the object is,
 * while calls through the drawable interface let a dimension answer with its own Z. A dimension
 * stores an offset from the plane's Z, and its data level decides whether that offset counts when
 * the Z is read.
 */
#include "presentation/QEXETPSDrawableAdapt.h"

#include <memory>

#include "documents/QEXISketch.h"
#include "drafting/QEXIAnn3DPosition.h"
#include "drafting/QEXIDftAnnotation.h"
#include "drafting/QEXIDftView.h"
#include "drafting/QEXIDrwEltInView.h"
#include "geometry/QEXTolerance.h"
#include "math/QEXMathPlane.h"
#include "support/QEXTPSAttributeNames.h"
#include "support/ReportAssertionFailure.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSPrivateSet.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXITPSSubscriber.h"
#include "tolerancing/QEXITPSView.h"
#include "ttrs/QEXITTRSVersionningServices.h"

namespace {
// The view types of QEXITPSView::GetViewType, as they bound a dimension's Z.
enum class ViewType : int { Projection = 0, SectionView = 1, SectionCut = 2, Axonometric = 3 };

// Dimensions of this data level and kind level 0 were made before their offset counted: their Z is
// the plane's until their first accepted SetZ moves them to kind level 1.
constexpr int kOffsetIgnoredLevel = 51800;
constexpr int kOffsetIgnoredKindLevel = 0;
constexpr int kOffsetReadKindLevel = 1;

// Both numbers must match: level 51800 with kind level 0 ignores the offset, the same level with
// kind level 1 reads it. When the services or the level cannot be had, the offset counts.
bool IgnoresOffset(QEXBaseUnknown& iDimension) {
  QEXITTRSVersionningServices_var services;
  if (FAILED(CreateQEXITTRSVersionningServices(services.Out())) || services.IsNull()) return false;
  int level = 0;
  int kindLevel = 0;
  if (FAILED(services->GetDataLevel(&iDimension, &level, &kindLevel))) return false;
  return level == kOffsetIgnoredLevel && kindLevel == kOffsetIgnoredKindLevel;
}

// Changes the kind level alone, from 0 to 1. Data of any other level is left as it is, so later
// calls on a dimension already moved do nothing.
void StartReadingOffset(QEXBaseUnknown& iDimension) {
  if (!IgnoresOffset(iDimension)) return;
  QEXITTRSVersionningServices_var services;
  if (FAILED(CreateQEXITTRSVersionningServices(services.Out())) || services.IsNull()) return;
  services->SetDataLevel(&iDimension, kOffsetIgnoredLevel, &kOffsetReadKindLevel);
}

bool AllowsZ(int iViewType, double iZ) {
  switch (static_cast<ViewType>(iViewType)) {
    case ViewType::Projection:
    case ViewType::Axonometric:
      return true;
    case ViewType::SectionView:
      // Zero and negative values pass, and so does a positive rounding residue up to the
      // tolerance. The section cut below has no such margin.
      return iZ <= QEXGetDefaultTolerance().NearZero;
    case ViewType::SectionCut:
      return iZ == 0.0;
  }
  // A view type outside the four known values allows no Z.
  return false;
}

}  // namespace

// A declared attribute is read even when nothing was written to it: it gives its stored value.
HRESULT QEXETPSDrawableAdapt::ReadZ(const Attribute<double>& iAttribute, double* oValue) const {
  const QEXAttributes attributes = Attributes();
  if (!oValue || !attributes.Declares(iAttribute)) return E_FAIL;
  return attributes.Read(iAttribute, *oValue);
}

HRESULT QEXETPSDrawableAdapt::WriteZ(const Attribute<double>& iAttribute, double iValue) {
  QEXAttributes attributes = Attributes();
  if (!attributes.Declares(iAttribute)) return E_FAIL;
  attributes.Write(iAttribute, iValue);
  return S_OK;
}

// The drafting annotation moves first, if there is one with a 3D position. Without it the Z is
// still stored, and the result tells only whether the feature declares the attribute.
HRESULT QEXETPSDrawableAdapt::SetZ(double iZ) {
  QEXIDftAnnotation_var annotation;
  if (SUCCEEDED(QEXETPSDrawableAdapt::GetAnnotation(annotation.Out())))
    if (QEXIAnn3DPosition_var position(annotation.Get()); position) position->SetZ(iZ);
  return WriteZ(attr::ZAnnotation, iZ);
}

HRESULT QEXETPSDrawableAdapt::SetDeltaZ(double iDeltaZ) {
  return WriteZ(attr::DeltaZ, iDeltaZ);
}

// The qualified call stores the plane's Z even on a dimension, whose own SetZ would write an
// offset instead.
HRESULT QEXETPSDrawableAdapt::SetZAnnotation(double iZ) {
  return QEXETPSDrawableAdapt::SetZ(iZ);
}

HRESULT QEXETPSDrawableAdapt::GetZ(double* oZ) {
  return ReadZ(attr::ZAnnotation, oZ);
}

HRESULT QEXETPSDrawableAdapt::GetDeltaZ(double* oDeltaZ) {
  return ReadZ(attr::DeltaZ, oDeltaZ);
}

// Reads the same attribute as the base GetZ. On a dimension the two differ: GetZ adds the offset,
// this stays the plane's Z, which SetZ there needs to work out the offset.
HRESULT QEXETPSDrawableAdapt::GetZAnnotation(double* oZ) {
  return ReadZ(attr::ZAnnotation, oZ);
}

HRESULT QEXETPSDrawableAdapt::SetAnnotation(QEXBaseUnknown* iAnnotation) {
  if (!check::Pointer(iAnnotation, QEX_HERE)) return E_UNEXPECTED;
  QEXAttributes attributes = Attributes();
  if (!check::HandleHeld(attributes.Declares(attr::Annotation), QEX_HERE)) return E_UNEXPECTED;
  const QEXISpecObject_var feature(iAnnotation->GetImpl());
  if (!check::Handle(feature, QEX_HERE)) return E_UNEXPECTED;
  // While the link changes, the annotation stops following what it marks.
  const QEXITPSSubscriber_var subscriber(&Object());
  // Any answer but S_OK, S_FALSE included, stops here with the old link still stored. An object
  // without a subscriber skips both this step and the one after the write.
  if (subscriber && !check::Condition(subscriber->Unsubscribe() == S_OK, QEX_HERE)) return E_UNEXPECTED;
  attributes.Write(attr::Annotation, feature);
  // Subscribing has to follow the write, so that it finds the new link. A failure here is reported
  // with the new link already stored.
  if (subscriber && !check::Condition(subscriber->Subscribe() == S_OK, QEX_HERE)) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QEXETPSDrawableAdapt::GetAnnotation(QEXIDftAnnotation** oAnnotation) {
  const QEXAttributes attributes = Attributes();
  if (!oAnnotation || !attributes.Declares(attr::Annotation)) return E_FAIL;
  QEXISpecObject_var linked;
  attributes.Read(attr::Annotation, linked);
  // A link whose drawing is not loaded yet reads as none: load the drafting side of the set, then
  // read the link once more.
  if (!linked) {
    if (QEX_var<QEXITPS> annotation(&Object()); annotation) {
      QEX_var<QEXITPSSet> set;
      if (SUCCEEDED(annotation->GetSet(set.Out())))
        if (QEX_var<QEXITPSPrivateSet> privateSet(set.Get()); privateSet) privateSet->LoadDrwAnnotations();
    }
    attributes.Read(attr::Annotation, linked);
  }
  // The second read decides: a link still empty after the load is a failure, and the output is
  // left untouched.
  if (!linked) return E_FAIL;
  return linked->QueryInterface(QEXIDftAnnotation::kIID, reinterpret_cast<void**>(oAnnotation));
}

HRESULT QEXETPSDrawableAdapt::GetDftView(QEXIDftView** oView) {
  QEXIDftAnnotation_var annotation;
  if (!oView || FAILED(QEXETPSDrawableAdapt::GetAnnotation(annotation.Out()))) return E_FAIL;
  const QEXIDrwEltInView_var element(annotation.Get());
  QEXBaseUnknown_var view;
  if (!element || FAILED(element->GetView(view.Out())) || !view) return E_FAIL;
  return view->QueryInterface(QEXIDftView::kIID, reinterpret_cast<void**>(oView));
}

HRESULT QEXETPSDrawableAdapt::GetView(QEXITPSView** oView) {
  QEXIDftView_var drafting;
  if (!oView || FAILED(QEXETPSDrawableAdapt::GetDftView(drafting.Out()))) return E_FAIL;
  const QEX_var<QEXISpecAttrAccess> access(drafting.Get());
  if (!access) return E_FAIL;
  const auto views = access->ListPointingObjects(QEXITPSView::kIID);
  // Exactly one annotation view must point at the drafting view; with none or several there is no
  // single answer. The list counts from 1.
  if (!views || views->Size() != 1 || !(*views)[1]) return E_FAIL;
  return (*views)[1]->QueryInterface(QEXITPSView::kIID, reinterpret_cast<void**>(oView));
}

HRESULT QEXETPSDrawableAdapt::GetPlane(QEXMathPlane** oPlane) {
  // The view and the Z are asked through the interface, so a dimension gives its full height:
  // plane Z 10 and offset 5 put the plane at 15.
  const QEXIKEBDrawable_var drawable(&Object());
  QEXIDftView_var view;
  if (!oPlane || !drawable || FAILED(drawable->GetDftView(view.Out())) || !view) return E_FAIL;
  const QEXISketch_var sketch(view.Get());
  if (!sketch) return E_FAIL;
  QEXMathPoint origin;
  QEXMathVector first{1.0, 0.0, 0.0};
  QEXMathVector second{0.0, 1.0, 0.0};
  sketch->GetAbsolutePosition(origin, first, second);
  first.Normalize();
  second.Normalize();
  // Held here until the release at the end, when the plane becomes the caller's to delete.
  auto plane = std::make_unique<QEXMathPlane>(origin, first, second);
  double z = 0.0;
  // Without a readable Z the plane stays in the sketch; the reset drops whatever the failed call
  // left.
  if (FAILED(drawable->GetZ(&z))) z = 0.0;
  // Shifts the plane along its own normal: with normal (0, 0, 1) and a Z of 5, origin (1, 2, 0)
  // becomes (1, 2, 5).
  plane->SetOrigin(plane->GetOrigin() + plane->GetNormal() * z);
  *oPlane = plane.release();
  return S_OK;
}

HRESULT QEXETPSDrawableDimension::SetZ(double iZ) {
  const QEXIKEBDrawable_var drawable(&Object());
  QEX_var<QEXITPSView> view;
  if (!drawable || FAILED(drawable->GetView(view.Out())) || !view) return E_FAIL;
  // A view that does not fill in its type counts as a projection, which allows any Z.
  int type = static_cast<int>(ViewType::Projection);
  view->GetViewType(&type);
  if (!AllowsZ(type, iZ)) return E_FAIL;
  double planeZ = 0.0;
  if (FAILED(drawable->GetZAnnotation(&planeZ))) return E_FAIL;
  // The Z asked for is absolute, the stored one relative: with the plane at 10, a Z of 12.5 writes
  // an offset of 2.5.
  const HRESULT result = drawable->SetDeltaZ(iZ - planeZ);
  // Done only once the new offset is stored: switching earlier would make GetZ add an old offset
  // that was ignored until then.
  if (SUCCEEDED(result)) StartReadingOffset(Object());
  return result;
}

HRESULT QEXETPSDrawableDimension::GetZ(double* oZ) {
  if (!oZ) return E_FAIL;
  double planeZ = 0.0;
  double offset = 0.0;
  const bool planeRead = SUCCEEDED(ReadZ(attr::ZAnnotation, &planeZ));
  const bool offsetRead = SUCCEEDED(ReadZ(attr::DeltaZ, &offset));
  HRESULT result = E_FAIL;
  if (planeRead && offsetRead) {
    *oZ = planeZ + offset;
    result = S_OK;
  }
  // Comes last because it overrides the sum: plane 10 and offset 5 give 15, but 10 on data that
  // ignores its offset. Such data succeeds even without a readable plane Z, and then gives 0.
  if (IgnoresOffset(Object())) {
    *oZ = planeRead ? planeZ : 0.0;
    result = S_OK;
  }
  return result;
}
