/*
 * Gives the plane in which an annotation, capture or view is shown flat. Both GetPlane methods
 * receive an allocated plane from the model and pass it through TakeOver, which copies and frees
 * it.
 */
#include "presentation/QEXESurfacic2DModePlaneSelection.h"

#include <memory>

#include "math/QEXMathPlane.h"
#include "tolerancing/QEXITPSDrawable.h"
#include "tolerancing/QEXITPSView.h"

namespace {
// Copies a plane that an operation handed out, and lets it go.
HRESULT TakeOver(HRESULT iResult, QEXMathPlane* iGiven, QEXMathPlane& oPlane) {
  // Ownership is taken before the result is tested, so a plane handed out along with a failure is
  // freed too. oPlane changes only on success.
  const std::unique_ptr<QEXMathPlane> plane(iGiven);
  if (FAILED(iResult) || !plane) return E_FAIL;
  oPlane = *plane;
  return S_OK;
}
}  // namespace

HRESULT QEXESurfacic2DModePlaneSelectionTPS::GetPlane(QEXMathPlane& oPlane) {
  const QEXITPSDrawable_var drawable(&Object());
  if (!drawable) return E_FAIL;
  QEXMathPlane* given = nullptr;
  const HRESULT result = drawable->GetPlane(&given);
  return TakeOver(result, given, oPlane);
}

HRESULT QEXESurfacic2DModePlaneSelectionView::GetPlane(QEXMathPlane& oPlane) {
  const QEXITPSView_var view(&Object());
  if (!view) return E_FAIL;
  QEXMathPlane* given = nullptr;
  const HRESULT result = view->GetMathPlane(&given);
  return TakeOver(result, given, oPlane);
}
