/*
 * Gives 2D and 3D drafting leaders one set of operations, written once as a template over the
 * leader's interface. Each call queries the adapted leader afresh and forwards to it, so nothing
 * is kept between calls. The PointOf overloads even out the one real difference, the type of a
 * point.
 */
#include "presentation/QEXEKEBDrwAnnLeader.h"

#include "support/ReportAssertionFailure.h"

namespace {
// A point of either kind of leader in the model's terms: a 2D leader's lies at z = 0.
QEXMathPoint PointOf(QEXIDrwLeader& iLeader, int iIndex) {
  QEXMathPoint2D point;
  // A failed read gives a default point, so the caller cannot tell the failure from the point
  // alone.
  if (FAILED(iLeader.GetPoint(iIndex, point))) return QEXMathPoint();
  return QEXMathPoint{point.X, point.Y, 0.0};
}
QEXMathPoint PointOf(QEXIAnn3DLeader& iLeader, int iIndex) {
  QEXMathPoint point;
  if (FAILED(iLeader.GetPoint(iIndex, point))) return QEXMathPoint();
  return point;
}
}  // namespace

template <class Leader>
QEXIDrwAssociativePosition_var QEXEKEBDrwAnnLeaderAdapt<Leader>::GetAssociativePosition() {
  const QEX_var<Leader> leader = Adapted();
  if (!check::Handle(leader, QEX_HERE)) return {};
  QEXIDrwAssociativePosition_var position;
  // The result is dropped because the handle tells enough: it stays null unless the leader fills
  // it, and callers test it before use.
  leader->GetAssociativePosition(position.Out());
  return position;
}

template <class Leader>
QEXIDrwAssociativeOrientation_var QEXEKEBDrwAnnLeaderAdapt<Leader>::GetAssociativeOrientation() {
  const QEX_var<Leader> leader = Adapted();
  if (!check::Handle(leader, QEX_HERE)) return {};
  QEXIDrwAssociativeOrientation_var orientation;
  leader->GetAssociativeOrientation(orientation.Out());
  return orientation;
}

template <class Leader>
HRESULT QEXEKEBDrwAnnLeaderAdapt<Leader>::ApplyInteger(int iValue) {
  const QEX_var<Leader> leader = Adapted();
  if (!check::Handle(leader, QEX_HERE)) return E_UNEXPECTED;
  return leader->SetAttachment(iValue);
}

template <class Leader>
void QEXEKEBDrwAnnLeaderAdapt<Leader>::SetLeaderSymbol(int iSymbol) {
  const QEX_var<Leader> leader = Adapted();
  if (!check::Handle(leader, QEX_HERE)) return;
  leader->SetSymbol(iSymbol);
}

template <class Leader>
int QEXEKEBDrwAnnLeaderAdapt<Leader>::GetPointCount() {
  const QEX_var<Leader> leader = Adapted();
  if (!check::Handle(leader, QEX_HERE)) return 0;
  int count = 0;
  if (FAILED(leader->GetPointCount(count))) return 0;
  return count;
}

template <class Leader>
void QEXEKEBDrwAnnLeaderAdapt<Leader>::GetPoint(int iIndex, QEXMathPoint& oPoint) {
  const QEX_var<Leader> leader = Adapted();
  // oPoint is written in every case, so no earlier value of the caller's survives.
  oPoint = leader ? PointOf(*leader, iIndex) : QEXMathPoint();
}

// The bodies live in this source, so other sources can link only against the leader types
// instantiated here; a further type needs its own line.
template class QEXEKEBDrwAnnLeaderAdapt<QEXIAnn3DLeader>;
template class QEXEKEBDrwAnnLeaderAdapt<QEXIDrwLeader>;
