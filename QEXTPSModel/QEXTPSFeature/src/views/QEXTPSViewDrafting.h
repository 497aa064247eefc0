#pragma once

#include "drafting/QEXIDftView.h"
#include "drafting/QEXIView.h"
#include "tolerancing/QEXITPSView.h"

// The drafting view that an annotation view stands for, as the drafting side names and types it; null
// for an object that is no annotation view or a view without a drafting view.
inline QEXIView_var DraftingViewOf(QEXBaseUnknown* iView) {
  const QEX_var<QEXITPSView> view(iView);
  QEXIDftView_var drafting;
  if (!view || FAILED(view->GetDftView(drafting.Out()))) return {};
  return QEXIView_var(drafting.Get());
}
