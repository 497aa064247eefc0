/*
 * Keeps the source views of an extraction view in step with its sketch profile. Build first drops
 * the sources that are no longer defined, then compares the number left with the planes computed
 * from the profile, so a dropped view can itself bring about a rebuild. The component that
 * computes the planes also makes the new views, from the same list of planes. The display is
 * refreshed last, whether or not anything changed, and Build answers S_OK even when a step gave up
 * early.
 */
#include "views/QEXEBuildTPSExtrView.h"

#include "documents/QEXFrmEditor.h"
#include "documents/QEXISketch.h"
#include "documents/QEXPathElement.h"
#include "features/QEXISpecAttrAccess.h"
#include "runtime/QEXList.h"
#include "support/QEXTPSAttributeNames.h"
#include "tolerancing/QEXITPSExtractionView.h"
#include "tolerancing/QEXITPSView.h"
#include "tolerancing/QEXKEBComponent23.h"
#include "tolerancing/QEXTPSComponent45.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "tolerancing/views/QEXIKEBGlobalCopyExtractionViewOrientation.h"
#include "visu/QEXITPSVisuUpdate.h"

namespace {
// Whether the extraction type puts views on both sides of the profile, with a jog between each two.
bool IsOffset(int iType) {
  return iType == 2 || iType == 3;
}

// Whether the source views no longer cover the profile's planes.
bool TooFewViews(int iType, int iViews, int iPlanes) {
  // With a jog between each two, n views go with 2n - 1 planes. For 5 planes, 3 views are enough,
  // since 6 <= 5 is false, but 2 are too few, since 4 <= 5 is true.
  if (IsOffset(iType)) return 2 * iViews <= iPlanes;
  return iViews < iPlanes;
}

// Reads and clears the mark a global copy leaves; whether it was there.
bool TakeOrientationMark(QEXITPSExtractionView& iExtraction) {
  QEXIKEBGlobalCopyExtractionViewOrientation_var mark(&iExtraction);
  if (!mark || mark->GetOriented() == 0) return false;
  // Clearing the mark makes one global copy cause one rebuild; the next Build finds 0 here.
  mark->SetOriented(0);
  return true;
}
}  // namespace

HRESULT QEXEBuildTPSExtrView::Build() {
  QEX_var<QEXITPSExtractionView> extraction(&Object());
  if (!extraction) return S_OK;
  DropUndefinedSources(*extraction);
  FollowProfile(*extraction);
  if (QEX_var<QEXITPSVisuUpdate> visu(&Object()); visu) {
    visu->Refresh();
    visu->RefreshVisu(true);
  }
  return S_OK;
}

void QEXEBuildTPSExtrView::DropUndefinedSources(QEXITPSExtractionView& iExtraction) {
  QEX_var<QEXITPSViewList> views;
  if (FAILED(iExtraction.GetViews(views.Out())) || views->GetCount() == 0) return;
  auto kept = QEX_var<QEXITPSViewList>::Adopt(QEXCreateQEXITPSViewList());
  if (!kept) return;
  for (int index = 0; index < views->GetCount(); ++index) {
    QEX_var<QEXITPSView> view;
    bool defined = false;
    // A view that cannot be read, or cannot tell whether it is defined, counts as undefined and is
    // dropped.
    if (SUCCEEDED(views->GetItem(index, view.Out())) && SUCCEEDED(view->IsDefinedByTTRS(&defined)) && defined)
      kept->InsertItem(kept->GetCount(), view.Get());
  }
  // The list is written back only when a view was dropped; if none is left, the extraction view
  // gets an empty list.
  if (kept->GetCount() < views->GetCount()) iExtraction.SetViews(kept.Get());
}

void QEXEBuildTPSExtrView::FollowProfile(QEXITPSExtractionView& iExtraction) {
  QEX_var<QEXISpecAttrAccess> access(&Object());
  const QEXISpecAttrKey* side = access ? access->GetAttrKey(attr::IsInverted.Name()) : nullptr;
  // Without a stored side there is nothing to compare the profile with, and the sources stay as
  // they are.
  if (!side || !access->IsValuated(side)) return;
  bool inverted = access->GetBoolean(side, 0);
  QEXTPSComponent45_var planes;
  if (FAILED(QEXTPSInstantiateComponent(QEXTPSComponentNumber::ExtractionViews, IID_QEXTPSComponent45,
                                        reinterpret_cast<void**>(planes.Out()))))
    return;
  QEXListValQEXBaseUnknown_var profilePlanes;
  bool changed = false;
  if (FAILED(planes->ComputeExtractionPlanes(&iExtraction, true, &changed, &profilePlanes, nullptr, nullptr)))
    return;
  // The stored side and the local value are turned together: a stored false becomes true, and the
  // rebuild below works with true as well.
  if (changed) {
    inverted = !inverted;
    access->SetBoolean(side, inverted, 0);
  }
  int type = 0;
  QEX_var<QEXITPSViewList> views;
  if (FAILED(iExtraction.GetExtractionType(&type)) || FAILED(iExtraction.GetViews(views.Out()))) return;
  // The mark is taken on its own line and not inside the condition, where a true changed would
  // skip the call and leave the mark to cause another rebuild next time.
  const bool oriented = TakeOrientationMark(iExtraction);
  if (changed || oriented || TooFewViews(type, views->GetCount(), profilePlanes.Size()))
    RebuildSources(iExtraction, *planes, type, inverted, profilePlanes);
}

void QEXEBuildTPSExtrView::RebuildSources(QEXITPSExtractionView& iExtraction, QEXTPSComponent45& iPlanes,
                                          int iType, bool iInverted,
                                          QEXListValQEXBaseUnknown_var& iProfilePlanes) {
  QEX_var<QEXISketch> profile;
  QEX_var<QEXITPSView> view(&Object());
  if (FAILED(iExtraction.GetSketchProfile(profile.Out())) || !view) return;
  // The views are made for the object the user works in and below what the current editor works on,
  // when there are such.
  QEXBaseUnknown_var current;
  // When the service or its answer is missing, current stays empty and the views are rebuilt
  // without it.
  if (QEX_var<QEXKEBComponent23> services;
      SUCCEEDED(QEXInstantiate(QEXKEBComponentNumber::ServicesContainers, services.Out())) && services)
    services->GetCurrentObject(current.Out(), 0);
  QEX_var<QEXPathElement> path;
  if (QEXFrmEditor* editor = QEXFrmEditor::GetCurrentEditor(); editor)
    if (QEXBaseUnknown* edited = editor->GetEditorObject(); edited) {
      // The path is made only when the editor has an object; otherwise a null path is passed on.
      path = QEX_var<QEXPathElement>::Adopt(QEXCreatePathElement());
      if (path) path->AddChildElement(edited);
    }
  QEX_var<QEXITPSViewList> rebuilt;
  // The old sources are replaced only when the rebuild succeeds and gives a list; otherwise they
  // stay in place.
  if (SUCCEEDED(iPlanes.RebuildExtractionViews(view.Get(), profile.Get(), current.Get(), iType, path.Get(),
                                               rebuilt.Out(), iInverted, &iProfilePlanes)) &&
      rebuilt)
    iExtraction.SetViews(rebuilt.Get());
}
