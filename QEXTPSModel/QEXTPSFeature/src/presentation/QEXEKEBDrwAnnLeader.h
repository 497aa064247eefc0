#pragma once

#include "drafting/QEXIAnn3DLeader.h"
#include "drafting/QEXIDrwLeader.h"
#include "drafting/QEXIKEBDrwAnnLeader.h"
#include "runtime/QEXExtension.h"

// One view of the 2D and the 3D drafting leaders: each operation goes to the leader it adapts. An
// object that is no such leader gives neutral answers and reports a failed assertion (but GetPoint).
template <class Leader>
class QEXEKEBDrwAnnLeaderAdapt : public QEXExtension<QEXIKEBDrwAnnLeader> {
 public:
  QEXIDrwAssociativePosition_var GetAssociativePosition() override;
  QEXIDrwAssociativeOrientation_var GetAssociativeOrientation() override;
  HRESULT ApplyInteger(int iValue) override;
  void SetLeaderSymbol(int iSymbol) override;
  int GetPointCount() override;
  void GetPoint(int iIndex, QEXMathPoint& oPoint) override;

 protected:
  QEX_var<Leader> Adapted() const { return QEX_var<Leader>(&Object()); }
};

// The 3D leaders of the drafting library.
class QEXEKEBAnn3DLeader final : public QEXEKEBDrwAnnLeaderAdapt<QEXIAnn3DLeader> {};

// The 2D drafting leaders.
class QEXEKEBDrwLeader final : public QEXEKEBDrwAnnLeaderAdapt<QEXIDrwLeader> {};
