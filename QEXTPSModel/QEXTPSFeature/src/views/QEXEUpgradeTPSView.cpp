/*
 * Hands the plane of an old annotation view to the view model service, which computes the inverted
 * one, after a chain of tests that each end the upgrade quietly. The view must be defined by TTRS,
 * its first TTRS must carry a listed data level, it must have a drafting view and a plane, and no
 * extraction view may point at it. Upgrade returns nothing, so a failure on the way is not
 * reported.
 */
#include "views/QEXEUpgradeTPSView.h"

#include <algorithm>
#include <array>
#include <memory>

#include "drafting/QEXIDftView.h"
#include "features/QEXISpecAttrAccess.h"
#include "runtime/QEXComponents.h"
#include "tolerancing/QEXITPSExtractionView.h"
#include "tolerancing/QEXITPSView.h"
#include "tolerancing/QEXITPSViewModelServices.h"
#include "ttrs/QEXITTRSList.h"
#include "ttrs/QEXITTRSVersionningServices.h"

namespace {
// The data levels whose views were stored turned over.
constexpr std::array kTurnedOverLevels = {51200, 51201, 51300};
constexpr const char* kViewModelServices = "QEXTPSViewModelServices";
}  // namespace

std::optional<int> QEXTPSFirstTTRSLevel(QEXBaseUnknown* iView) {
  const QEX_var<QEXITPSView> view(iView);
  QEX_var<QEXITTRSList> ttrs;
  if (!view || FAILED(view->GetTTRSs(ttrs.Out())) || !ttrs || ttrs->GetCount() == 0) return std::nullopt;
  QEX_var<QEXITTRS> first;
  QEXITTRSVersionningServices_var services;
  int level = 0;
  if (FAILED(ttrs->GetItem(0, first.Out())) || FAILED(CreateQEXITTRSVersionningServices(services.Out())) ||
      !services || FAILED(services->GetDataLevel(first.Get(), &level, nullptr)))
    return std::nullopt;
  return level;
}

bool QEXEUpgradeTPSView::IsSourceOfExtractionView() {
  const QEX_var<QEXISpecAttrAccess> access(&Object());
  if (!access) return false;
  const auto extractionViews = access->ListPointingObjects(IID_QEXITPSExtractionView, 0, 0);
  return extractionViews && extractionViews->Size() > 0;
}

void QEXEUpgradeTPSView::Upgrade(QEXBaseUnknown*) {
  const QEX_var<QEXITPSView> view(&Object());
  if (!view) return;
  bool definedByTTRS = false;
  if (FAILED(view->IsDefinedByTTRS(&definedByTTRS)) || !definedByTTRS) return;
  // A level that cannot be read becomes 0, which is not in the table, so such a view is left as it
  // is; 51201 passes, 51202 does not.
  if (std::ranges::find(kTurnedOverLevels, QEXTPSFirstTTRSLevel(&Object()).value_or(0)) ==
      kTurnedOverLevels.end())
    return;
  QEXIDftView_var drafting;
  QEXMathPlane* plane = nullptr;
  if (FAILED(view->GetDftView(drafting.Out())) || FAILED(view->GetMathPlane(&plane)) || !plane) return;
  // The plane is allocated for the caller, so it gets an owner here, before the next early return
  // could leak it.
  const std::unique_ptr<QEXMathPlane> owned(plane);
  if (IsSourceOfExtractionView()) return;
  QEX_var<QEXITPSViewModelServices> services;
  if (FAILED(QEXInstantiateComponent(kViewModelServices, IID_QEXITPSViewModelServices,
                                     reinterpret_cast<void**>(services.Out()))))
    return;
  const QEXMathPlane copy = *owned;
  services->ComputeInvertedPlane(view.Get(), &copy);
}
