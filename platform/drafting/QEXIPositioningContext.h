#pragma once

#include "drafting/QEXIDftView.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The positioning context of a geometric element (a TTRS, or the list of TTRS of an annotation that
// stands on no single one): what the annotations placed on it are positioned against while a
// positioning scope is open. A plain interface: it derives from the
// interface-query base alone. What is set is kept until it is set again or the element's document
// closes (for a list, as long as the list lives); the element holds one reference on the view and on
// the context object meanwhile. Every operation answers E_FAIL once the element is removed.
class QEXIPositioningContext : public IUnknown {
  QEX_INTERFACE(QEXIPositioningContext, "B48C4045-B2BC-11D3-B835-0008C70FC9DF");

  // 1: the drafting view the annotations are placed in; null when the scope closes.
  virtual HRESULT SetView(QEXIDftView* iView) = 0;
  // 2: the height of the annotations above the view, in millimetres.
  virtual HRESULT SetZ(double iMillimetres) = 0;
  // 3: an object handed in for the duration of an operation; null clears it.
  virtual HRESULT SetContextObject(IUnknown* iObject) = 0;
  // 4: raised while the leaders of an annotation are processed.
  virtual HRESULT SetContextFlag(bool iRaised) = 0;
  // 5: whether the annotation has 3D leaders only.
  virtual HRESULT SetLeaderFlag(bool iOnly3DLeaders) = 0;
  // 6: the view set, with a reference for the caller; S_FALSE and null when none is.
  virtual HRESULT GetView(QEXIDftView** oView) = 0;
  // 7: the height set, 0 until one is.
  virtual HRESULT GetZ(double& oMillimetres) = 0;
  // 8: the context object, with a reference for the caller; S_FALSE and null when none is.
  virtual HRESULT GetContextObject(QEXBaseUnknown** oObject) = 0;
  // 9, 10: the flags set, false until they are.
  virtual HRESULT GetContextFlag(bool& oRaised) = 0;
  virtual HRESULT GetLeaderFlag(bool& oOnly3DLeaders) = 0;
};
QEX_IID(QEXIPositioningContext);
using QEXIPositioningContext_var = QEX_var<QEXIPositioningContext>;
