#pragma once

#include "drafting/QEXIKEBDrwAnnEltWithLeader.h"
#include "runtime/QEXExtension.h"

// All the leaders of an annotation's drafting element, 2D and 3D, those that hang from other leaders
// included, as one list. The annotation answers its drafting element's interfaces; nothing is kept.
class QEXEKEBDrwAnnEltWithLeader final : public QEXExtension<QEXIKEBDrwAnnEltWithLeader> {
 public:
  HRESULT GetLeaders(QEXListValQEXBaseUnknown_var& ioLeaders) override;
  HRESULT RemoveAllLeaders() override;
  HRESULT RemoveLeader(QEXBaseUnknown* iLeader) override;
  bool HasOnly3DLeaders() override;

 private:
  // Appends the leaders of an element or a leader, each followed by those that hang from it.
  static void Collect(QEXBaseUnknown& iHolder, QEXListValQEXBaseUnknown_var& ioLeaders);
};
