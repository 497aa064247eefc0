#include "drafting/dimensions/QEXDrwCoordDimension.h"

#include "documents/QEXIBRepAccess.h"
#include "drafting/QEXIDrwDimDimensionMdl.h"
#include "drafting/QEXIDrwEltInView.h"
#include "drafting/gdt/QEXDrwGDTKinds.h"
#include "drafting/gdt/QEXDrwSharedContent.h"
#include "drafting/gdt/QEXDrwSymbolText.h"
#include "drafting/views/QEXDrwView.h"
#include "geometry/QEXCell.h"
#include "runtime/QEXDictionary.h"

namespace {
// The point of a vertex, as its part stands now.
HRESULT PointOf(QEXBaseUnknown* iElement, QEXMathPoint& oPoint) {
  QEXCell_var cell(iElement);
  if (const QEXIBRepAccess_var selection = iElement; selection && selection->GetCell(cell) != S_OK)
    return E_FAIL;
  if (!cell || cell->GetDimension() != 0) return E_FAIL;
  return cell->GetPoint(oPoint);
}
}  // namespace

QEXDrwCoordDimension::QEXDrwCoordDimension()
    : _content(QEXDrwShareContent<QEXIDftCoordDimension>(*this, &QEXDrwCoordDimension::_content)) {}

HRESULT QEXDrwCoordDimension::GetCoordinates(int& oMode, double& oX, double& oY, double& oZ) {
  if (Target().IsRemoved()) return E_FAIL;
  const QEXIDrwDimDimensionMdl_var geometry(&Target());
  QEXBaseUnknown_var element;
  QEXMathPoint point;
  if (!geometry || geometry->GetGeometry(1, element.Out()) != S_OK || FAILED(PointOf(element.Get(), point))) {
    return E_FAIL;
  }
  oMode = static_cast<int>(_content->Mode);
  if (_content->Mode == QEXDftCoordMode::Spatial) {
    oX = point.X;
    oY = point.Y;
    oZ = point.Z;
    return S_OK;
  }
  const QEXIDrwEltInView_var inView(&Target());
  QEXBaseUnknown_var view;
  QEXMathPlane plane;
  if (!inView || FAILED(inView->GetView(view.Out())) || FAILED(QEXDrwViewPlane(view.Get(), plane)))
    return E_FAIL;
  const QEXMathPoint2D onView = QEXDrwSpaceToView(plane, point);
  oX = onView.X;
  oY = onView.Y;
  oZ = 0.0;
  return S_OK;
}

HRESULT QEXDrwCoordDimension::SetMode(int iMode) {
  return QEXDrwWriteCode(!Target().IsRemoved(), iMode, QEXDftCoordMode::Planar, QEXDftCoordMode::Spatial,
                         _content->Mode);
}

QEX_TIE(QEXDrwCoordDimension, QEXIDftCoordDimension, kQEXDrwCoordDimensionLateType);
