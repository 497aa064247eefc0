/*
 * Equips a new set with its data blocs and, as the set is updated, impacted or removed, drops its
 * subscription and asks for the redraws that follow.
 */
#include "sets/QEXTPSSetEarlyEmulator.h"

#include "features/QEXIEarlySpec.h"
#include "features/QEXISpecObject.h"
#include "tolerancing/QEXITPSSubscriber.h"
#include "visu/QEXIRedrawEvent.h"
#include "visu/QEXITPSVisuUpdate.h"

namespace {
// The set's node in the specification tree is drawn again.
void RedrawNode(QEXISpecObject* iFeature) {
  if (QEX_var<QEXIRedrawEvent> redraw(iFeature); redraw) redraw->SendNodeRedraw();
}
}  // namespace

void QEXTPSSetEarlyEmulator::AfterCreation(QEXISpecObject* iFeature, QEXBaseUnknown*) {
  QEX_var<QEXIEarlySpec> blocs(iFeature);
  // A feature without the early interface gets no blocs, and the creation goes on.
  if (!blocs) return;
  blocs->AddBloc("QEXTPSSetData", "SetBloc", 1024, 1, 1);
  blocs->AddBloc("QEXTPSSetViewData", "SetViewBloc", 1, 0, 1);
}

// Each path returns true, so a removal is not refused here.
bool QEXTPSSetEarlyEmulator::OnRemove(QEXISpecObject* iFeature, bool iClosing) {
  if (!iFeature) return true;
  // Comes before the branch, so that the set stops its subscription whether it is closed or
  // deleted.
  if (QEX_var<QEXITPSSubscriber> subscriber(iFeature); subscriber) subscriber->Unsubscribe();
  if (iClosing) {
    // The set leaves with its document: it is closed, not deleted.
    iFeature->InvokeChangeComponentState(static_cast<int>(QEXComponentState::Live),
                                         static_cast<int>(QEXComponentState::Closed), nullptr);
    return true;
  }
  // A real deletion: the mode and the context are reset before the redraw is sent.
  if (QEXITPSVisuUpdate_var visu(iFeature); visu) {
    visu->SetMode(0);
    visu->SetContext(nullptr);
  }
  if (QEX_var<QEXIRedrawEvent> redraw(iFeature); redraw) redraw->SendRedraw();
  return true;
}

void QEXTPSSetEarlyEmulator::AfterNotifyImpact(QEXISpecObject* iFeature) {
  RedrawNode(iFeature);
}

void QEXTPSSetEarlyEmulator::AfterSetUpToDate(QEXISpecObject* iFeature, bool iUpToDate) {
  if (iUpToDate) RedrawNode(iFeature);
}
