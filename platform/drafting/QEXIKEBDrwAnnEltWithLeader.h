#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

// All the leaders of an annotation's drafting element as one list, served by the annotation model.
class QEXIKEBDrwAnnEltWithLeader : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBDrwAnnEltWithLeader, "93D271E8-4AE2-4587-B43D-5B05F4A9E58E");

  // Empties the list, then appends each direct 2D leader followed by everything that hangs from it,
  // then the same for each direct 3D leader.
  virtual HRESULT GetLeaders(QEXListValQEXBaseUnknown_var& ioLeaders) = 0;
  virtual HRESULT RemoveAllLeaders() = 0;
  // E_INVALIDARG for null; a leader of another element removes nothing.
  virtual HRESULT RemoveLeader(QEXBaseUnknown* iLeader) = 0;
  // There are leaders, and none of them is a direct 2D leader.
  virtual bool HasOnly3DLeaders() = 0;
};
QEX_IID(QEXIKEBDrwAnnEltWithLeader);
using QEXIKEBDrwAnnEltWithLeader_var = QEX_var<QEXIKEBDrwAnnEltWithLeader>;
