#include "math/QEXMathPoint.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXError.h"
#include "ttrs/QEXETTRSGeometryAdapt.h"

namespace {
// What the next computation does: make a vertex at the point, fail, or raise.
struct Plan {
  QEXMathPoint Point;
  int Outcome = 0;
};
Plan gPlan;
constexpr int kMakeVertex = 0;
constexpr int kFail = 1;

// The TTRS geometry of a test object: one vertex at the planned point, in a container of its own.
class QEXETestTTRSGeometry final : public QEXETTRSGeometryAdapt {
 public:
  QEXETestTTRSGeometry() : QEXETTRSGeometryAdapt(OwnContainer) {}

  HRESULT ComputeBody() override {
    QEXGeoFactory* container = GetContainer();
    if (!container) return E_FAIL;
    if (gPlan.Outcome == kFail) return E_FAIL;
    if (gPlan.Outcome != kMakeVertex) throw QEXError("the planned failure of a computation");
    QEXBody_var vertex;
    if (FAILED(container->CreateVertex(gPlan.Point, vertex.Out()))) return E_FAIL;
    if (QEXBody* current = GetCurrentBody()) RemoveBody(current);
    SetCurrentBody(vertex.Get());
    return S_OK;
  }
};
}  // namespace

extern "C" QEX_LIBRARY_API void QEXTestPlanTTRSGeometry(double iX, double iY, double iZ, int iOutcome) {
  gPlan = {{iX, iY, iZ}, iOutcome};
}

QEX_TIE(QEXETestTTRSGeometry, QEXITTRSGeometry, "TestTTRSGeometry");
QEX_TIE(QEXETestTTRSGeometry, QEXITTRSGeometryUpdate, "TestTTRSGeometry");
