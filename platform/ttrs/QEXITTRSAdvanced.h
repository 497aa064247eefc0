#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "ttrs/QEXTTRSCodes.h"

// The finer codes of a TTRS, from its last update. Every operation answers E_FAIL on a removed TTRS.
class QEXITTRSAdvanced : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITTRSAdvanced, "D2F8954F-5932-4FDE-AA36-77B498312E91");
  // Bits of QEXTTRSKindMask; Preset before the first classification.
  virtual HRESULT GetKindMask(unsigned& oMask) = 0;
  // A composite of two members: their configuration code (QEXTTRSConfiguration::Code); otherwise
  // QEXTTRSConfiguration::kUnknown.
  virtual HRESULT GetConfigurationCode(int& oCode) = 0;
  // The kind of surface it stands for (QEXTTRSSurfaceType); Preset before the first classification.
  virtual HRESULT GetKindCode(QEXTTRSSurfaceType& oType) = 0;
};
QEX_IID(QEXITTRSAdvanced);
