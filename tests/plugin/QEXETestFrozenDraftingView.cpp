#include "documents/QEXISketch.h"
#include "drafting/QEXIDftView.h"
#include "runtime/QEXDictionary.h"

namespace {
// A drafting view of the tests' kind "TestFrozenDraftingView": its sketch shows the plane at height 5
// along X and Y and refuses to be placed anywhere else.
class QEXETestFrozenDraftingView final : public QEXExtension<QEXIDftView, QEXISketch> {
 public:
  // QEXIDftView: an empty projection view at 1:1.
  HRESULT GetViewType(int& oCode) override {
    oCode = 1;
    return S_OK;
  }
  HRESULT GetScale(int& oScale) override {
    oScale = 1;
    return S_OK;
  }
  HRESULT GetComponents(QEXListValQEXBaseUnknown_var&) override { return S_OK; }
  HRESULT GetBounds(double& oXMin, double& oYMin, double& oXMax, double& oYMax) override {
    oXMin = oYMin = oXMax = oYMax = 0;
    return S_FALSE;
  }
  HRESULT GetPlane(QEXMathPlane& oPlane) override {
    oPlane = Frozen();
    return S_OK;
  }
  HRESULT SetScale(int) override { return E_FAIL; }

  // QEXISketch: read, never placed.
  HRESULT OpenEdition(int) override { return E_FAIL; }
  HRESULT IsInEdition(bool& oOpen) override {
    oOpen = false;
    return S_OK;
  }
  HRESULT CloseEdition(int, int) override { return E_FAIL; }
  HRESULT GetAbsolutePosition(QEXMathPoint& oOrigin, QEXMathVector& oFirst, QEXMathVector& oSecond) override {
    const QEXMathPlane plane = Frozen();
    oOrigin = plane.GetOrigin();
    oFirst = plane.GetFirstDirection();
    oSecond = plane.GetSecondDirection();
    return S_OK;
  }
  HRESULT SetAbsolutePosition(const QEXMathPoint&, const QEXMathVector&, const QEXMathVector&) override {
    return E_FAIL;
  }
  HRESULT GetElements(QEXListValQEXISpecObject_var&) override { return S_OK; }

 private:
  static QEXMathPlane Frozen() { return QEXMathPlane({0, 0, 5}, {1, 0, 0}, {0, 1, 0}); }
};
}  // namespace

QEX_TIE(QEXETestFrozenDraftingView, QEXIDftView, "TestFrozenDraftingView");
QEX_TIE(QEXETestFrozenDraftingView, QEXISketch, "TestFrozenDraftingView");
