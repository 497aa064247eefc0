#pragma once

#include "drafting/QEXIPositioningContext.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXExtension.h"

// The positioning context of a TTRS, or of a list of TTRS: what a positioning scope sets, kept for the
// scope's length in memory (a scope never outlives the session that opens it).
class QEX_HOST_API QEXDrwPositioningContext final : public QEXExtension<QEXIPositioningContext> {
 public:
  // QEXIPositioningContext
  HRESULT SetView(QEXIDftView* iView) override;
  HRESULT SetZ(double iMillimetres) override;
  HRESULT SetContextObject(IUnknown* iObject) override;
  HRESULT SetContextFlag(bool iRaised) override;
  HRESULT SetLeaderFlag(bool iOnly3DLeaders) override;
  HRESULT GetView(QEXIDftView** oView) override;
  HRESULT GetZ(double& oMillimetres) override;
  HRESULT GetContextObject(QEXBaseUnknown** oObject) override;
  HRESULT GetContextFlag(bool& oRaised) override;
  HRESULT GetLeaderFlag(bool& oOnly3DLeaders) override;

  void ReleaseCaches() override;

 private:
  bool Gone() const { return Object().IsRemoved(); }

  QEXIDftView_var _view;
  QEXBaseUnknown_var _contextObject;
  double _z = 0.0;
  bool _contextFlag = false;
  bool _leaderFlag = false;
};
