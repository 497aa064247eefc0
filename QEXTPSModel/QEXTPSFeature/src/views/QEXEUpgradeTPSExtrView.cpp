/*
 * Repairs extraction views from older data whose source views were stored in reversed order.
 * Upgrade lets a view through only if its data level is old, its inverted flag is set, the profile
 * gives the expected number of planes and the first source view really faces against the profile.
 * It then puts the source views on the profile's planes, stores them in reverse order and updates
 * the extraction view's annotations. Each check comes before the first change, so a view that
 * fails one is left as it was.
 */
#include "views/QEXEUpgradeTPSExtrView.h"

#include <memory>

#include "documents/QEXISketch.h"
#include "drafting/QEXIDftView.h"
#include "drafting/QEXIGenerSpec.h"
#include "features/QEXISpecAttrAccess.h"
#include "runtime/QEXError.h"
#include "support/QEXTPSAttributeNames.h"
#include "tolerancing/QEXITPSComponent.h"
#include "tolerancing/QEXITPSExtractionView.h"
#include "tolerancing/QEXITPSView.h"
#include "tolerancing/QEXTPSComponent45.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "views/QEXEUpgradeTPSView.h"

namespace {
// Extraction views stored from this data level on face the right way.
constexpr int kFirstUprightLevel = 51202;
constexpr double kTolerance = 1e-6;

// Whether the extraction type puts views on both sides of the profile, with a plane between each two.
bool IsOffset(int iType) {
  return iType == 2 || iType == 3;
}

// The plane, from 1, that the profile gives the view at a position (0-based) of the source views.
int PlaneOfView(int iType, int iPosition) {
  // The view at position 2 takes plane 5 for an offset type, where planes 2 and 4 lie between
  // views, and plane 3 for the others.
  return IsOffset(iType) ? 2 * iPosition + 1 : iPosition + 1;
}

bool StoredInverted(QEXBaseUnknown& iView) {
  const QEX_var<QEXISpecAttrAccess> access(&iView);
  // The flag counts only if the attribute exists, is valuated and has a value; in all other cases
  // the view is taken as not inverted.
  const QEXISpecAttrKey* key = access ? access->GetAttrKey(attr::IsInverted.Name()) : nullptr;
  return key && access->IsValuated(key) && access->HasValue(key) && access->GetBoolean(key, 0);
}
}  // namespace

void QEXEUpgradeTPSExtrView::Upgrade(QEXBaseUnknown*) {
  const QEX_var<QEXITPSExtractionView> extraction(&Object());
  if (!extraction) return;
  QEX_var<QEXITPSViewList> views;
  if (FAILED(extraction->GetViews(views.Out())) || views->GetCount() == 0) return;
  QEX_var<QEXITPSView> first;
  if (FAILED(views->GetItem(0, first.Out()))) return;
  const std::optional<int> level = QEXTPSFirstTTRSLevel(first.Get());
  // A first source view without a level is left alone. Level 51201 goes on to the repair, 51202
  // does not.
  if (!level || *level >= kFirstUprightLevel || !StoredInverted(Object())) return;

  QEX_var<QEXISketch> profile;
  QEXTPSComponent45_var planes;
  if (FAILED(extraction->GetSketchProfile(profile.Out())) ||
      FAILED(QEXTPSInstantiateComponent(QEXTPSComponentNumber::ExtractionViews, IID_QEXTPSComponent45,
                                        reinterpret_cast<void**>(planes.Out()))))
    return;
  QEXListValQEXBaseUnknown_var objects;
  QEXList<QEXMathPoint> points;
  QEXList<QEXMathPlane> profilePlanes;
  if (FAILED(planes->ComputeProfileViews(profile.Get(), extraction.Get(), objects, points, 0, profilePlanes)))
    return;
  const int count = views->GetCount();
  int type = 0;
  if (FAILED(extraction->GetExtractionType(&type))) return;
  // Three views need 5 planes for an offset type and 3 for the others. With another number the
  // positions would not match the planes, so nothing is changed.
  const int needed = IsOffset(type) ? 2 * count - 1 : count;
  if (profilePlanes.Size() != needed || !IsFirstViewReversed(*views, points)) return;

  // The views in the reverse order, the one that stood at position j on the plane of position j.
  auto reversed = QEX_var<QEXITPSViewList>::Adopt(QEXCreateQEXITPSViewList());
  if (reversed) {
    // With three views of an offset type, the new order starts with old view 2 on plane 5, then
    // old view 1 on plane 3, then old view 0 on plane 1.
    for (int position = 0; position < count; ++position) {
      const int from = count - 1 - position;
      QEX_var<QEXITPSView> view;
      QEXIDftView_var drafting;
      if (FAILED(views->GetItem(from, view.Out())) || FAILED(view->GetDftView(drafting.Out()))) continue;
      QEXIGenerSpec_var placed(drafting);
      if (!placed) continue;
      placed->SetPlane(profilePlanes[PlaneOfView(type, from)]);
      reversed->InsertItem(reversed->GetCount(), view.Get());
    }
    // A view passed over in the loop makes the new list too short; it is then not stored, so that
    // no source view is lost from the extraction view.
    if (reversed->GetCount() == count) extraction->SetViews(reversed.Get());
  }
  UpdateViewAnnotations();
}

bool QEXEUpgradeTPSExtrView::IsFirstViewReversed(QEXITPSViewList& iViews,
                                                 const QEXList<QEXMathPoint>& iPoints) {
  // The direction of the profile comes from its first two points, and this list counts from 1.
  if (iPoints.Size() < 2) return false;
  QEX_var<QEXITPSView> first;
  QEXIDftView_var drafting;
  QEXMathPlane* allocated = nullptr;
  if (FAILED(iViews.GetItem(0, first.Out())) || FAILED(first->GetDftView(drafting.Out())) ||
      FAILED(first->GetMathPlane(&allocated)) || !allocated)
    return false;
  // GetMathPlane hands over an allocated plane; the owner deletes it on each return below.
  const std::unique_ptr<QEXMathPlane> plane(allocated);
  QEXMathVector along = iPoints[2] - iPoints[1];
  // Two coinciding points give no direction, and a zero vector cannot be normalized.
  if (along.Norm() == 0.0) return false;
  along.Normalize();
  // The view is reversed if it starts at the profile's first point and its first direction runs
  // against the profile. For unit vectors, opposite directions give -1 + 1 = 0 and pass,
  // perpendicular ones give 1 and equal ones 2.
  return iPoints[1].DistanceTo(plane->GetOrigin()) < kTolerance &&
         QEXMathVector(plane->GetFirstDirection()).Dot(along) + 1.0 < kTolerance;
}

void QEXEUpgradeTPSExtrView::UpdateViewAnnotations() {
  const QEX_var<QEXITPSView> view(&Object());
  QEX_var<QEXITPSList> annotations;
  if (!view || FAILED(view->GetTPSs(annotations.Out()))) return;
  for (int index = 0; index < annotations->GetCount(); ++index) {
    QEX_var<QEXITPSComponent> annotation;
    if (FAILED(annotations->GetItem(index, annotation.Out()))) continue;
    QEXISpecObject_var feature(annotation.Get());
    if (!feature) continue;
    // The annotation is marked out of date first, so that the update does not take it for current
    // and keep its former result.
    feature->SetUpToDateState(false);
    try {
      feature->RunUpdate(QEXBaseUnknown_var());
    } catch (const QEXError&) {
      // An annotation that cannot be updated now is left for the next update.
    }
  }
}
