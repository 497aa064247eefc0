#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "ttrs/QEXTTRSCodes.h"

class QEXITTRS;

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
  // The TTRS of the cylinder a thread is cut in, for a TTRS of a thread (QEXTTRSSurfaceType::
  // ThreadCylinder): the elementary TTRS of its threaded faces, on which the cylinder's relimiting
  // planes are found. A thread's TTRS stands on those faces itself, so it is its own inner TTRS. With a
  // reference for the caller; E_FAIL, null, for a TTRS of no thread.
  virtual HRESULT GetInnerTTRS(QEXITTRS** oInner) = 0;
};
QEX_IID(QEXITTRSAdvanced);
