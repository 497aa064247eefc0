/*
 * Flattens the tree of 2D and 3D leaders under an annotation into one list, and removes leaders
 * from the annotation itself. Collect walks depth first, so a leader comes before those that hang
 * from it. The removing methods work on the annotation's own leaders only, not on the nested ones
 * that GetLeaders also returns.
 */
#include "presentation/QEXEKEBDrwAnnEltWithLeader.h"

#include "drafting/QEXIAnnEltWith3DLeader.h"
#include "drafting/QEXIDrwEltWithLeader.h"
#include "drafting/QEXIKEBDrwAnnLeader.h"
#include "support/ReportAssertionFailure.h"

namespace {
// Appends a leader that answers the common leader view; reports and skips any other.
void AppendLeader(QEXBaseUnknown* iLeader, QEXListValQEXBaseUnknown_var& ioLeaders) {
  const QEXIKEBDrwAnnLeader_var leader(iLeader);
  if (!check::Handle(leader, QEX_HERE)) return;
  ioLeaders.Append(QEXBaseUnknown_var(iLeader));
}
}  // namespace

void QEXEKEBDrwAnnEltWithLeader::Collect(QEXBaseUnknown& iHolder, QEXListValQEXBaseUnknown_var& ioLeaders) {
  if (const QEXIDrwEltWithLeader_var holder(&iHolder); holder) {
    int count = 0;
    holder->GetLeaderCount(count);
    for (int index = 1; index <= count; ++index) {
      QEXIDrwLeader_var leader;
      if (FAILED(holder->GetLeader(index, leader.Out())) || !leader) continue;
      // The list's growth is the only sign that AppendLeader took the leader. One it refuses is
      // not descended into, so the leaders hanging from it are left out too.
      const int before = ioLeaders.Size();
      AppendLeader(leader.Get(), ioLeaders);
      if (ioLeaders.Size() > before) Collect(*leader, ioLeaders);
    }
  }
  if (const QEXIAnnEltWith3DLeader_var holder(&iHolder); holder) {
    int count = 0;
    holder->Get3DLeaderCount(count);
    for (int index = 1; index <= count; ++index) {
      QEXIAnn3DLeader_var leader;
      if (FAILED(holder->Get3DLeader(index, leader.Out())) || !leader) continue;
      const int before = ioLeaders.Size();
      AppendLeader(leader.Get(), ioLeaders);
      if (ioLeaders.Size() > before) Collect(*leader, ioLeaders);
    }
  }
}

HRESULT QEXEKEBDrwAnnEltWithLeader::GetLeaders(QEXListValQEXBaseUnknown_var& ioLeaders) {
  ioLeaders.RemoveAll();
  Collect(Object(), ioLeaders);
  return S_OK;
}

HRESULT QEXEKEBDrwAnnEltWithLeader::RemoveAllLeaders() {
  if (const QEXIDrwEltWithLeader_var element(&Object()); element) {
    int count = 0;
    element->GetLeaderCount(count);
    // Counting down keeps the indices still to come valid: of three leaders it removes 3, 2, then
    // 1, and no removal shifts one that is still waiting.
    for (int index = count; index >= 1; --index) element->RemoveLeader(index);
  }
  if (const QEXIAnnEltWith3DLeader_var element(&Object()); element) {
    int count = 0;
    element->Get3DLeaderCount(count);
    for (int index = count; index >= 1; --index) element->Remove3DLeader(index);
  }
  return S_OK;
}

HRESULT QEXEKEBDrwAnnEltWithLeader::RemoveLeader(QEXBaseUnknown* iLeader) {
  if (!iLeader) return E_INVALIDARG;
  // A 2D leader can be removed by its pointer, while a 3D one needs its index and so has to be
  // searched for below.
  if (const QEXIDrwLeader_var leader(iLeader); leader)
    if (const QEXIDrwEltWithLeader_var element(&Object()); element) element->RemoveLeader(leader.Get());
  if (const QEXIAnn3DLeader_var leader(iLeader); leader) {
    const QEXIAnnEltWith3DLeader_var element(&Object());
    // The count stays 0 when the annotation answers no 3D leader interface, so the loop never uses
    // a null element.
    int count = 0;
    if (element) element->Get3DLeaderCount(count);
    for (int index = count; index >= 1; --index) {
      QEXIAnn3DLeader_var candidate;
      if (FAILED(element->Get3DLeader(index, candidate.Out()))) continue;
      if (QEXComCmp(candidate.Get(), leader.Get())) {
        element->Remove3DLeader(index);
        break;
      }
    }
  }
  // A leader that was not found among the annotation's own is no error.
  return S_OK;
}

bool QEXEKEBDrwAnnEltWithLeader::HasOnly3DLeaders() {
  QEXListValQEXBaseUnknown_var leaders;
  GetLeaders(leaders);
  if (leaders.Size() == 0) return false;
  // An element that carries no 2D leaders at all has only the 3D ones found.
  const QEXIDrwEltWithLeader_var element(&Object());
  // Only the annotation's own 2D leaders count here, not those hanging from another leader.
  int count = 0;
  if (element) element->GetLeaderCount(count);
  return count == 0;
}
