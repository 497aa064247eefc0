#include "geometry/QEXGeoFactory.h"
#include "math/QEXMathPoint.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXError.h"
#include "ttrs/QEXETTRSGeometryAdapt.h"

namespace {
// What the next computation does: make a vertex at the point, fail, raise, or store no body.
struct Plan {
  QEXMathPoint Point;
  int Outcome = 0;
};
Plan gPlan;
constexpr int kMakeVertex = 0;
constexpr int kFail = 1;
constexpr int kStoreNull = 3;

// The TTRS geometry of a test object: one vertex at the planned point, in a container of its own
// (mode OwnContainer) or in the one given to it (mode GivenContainer).
template <int Mode, int Tag = 0>
class QEXETestTTRSGeometryIn final : public QEXETTRSGeometryAdapt {
 public:
  QEXETestTTRSGeometryIn() : QEXETTRSGeometryAdapt(Mode) {}

  HRESULT ComputeBody() override {
    QEXGeoFactory* container = GetContainer();
    if (!container) return E_FAIL;
    if (gPlan.Outcome == kFail) return E_FAIL;
    if (gPlan.Outcome == kStoreNull) {
      if (QEXBody* current = GetCurrentBody()) RemoveBody(current);
      SetCurrentBody(nullptr);
      return S_OK;
    }
    if (gPlan.Outcome != kMakeVertex) throw QEXError("the planned failure of a computation");
    QEXBody_var vertex;
    if (FAILED(container->CreateVertex(gPlan.Point, vertex.Out()))) return E_FAIL;
    if (QEXBody* current = GetCurrentBody()) RemoveBody(current);
    SetCurrentBody(vertex.Get());
    return S_OK;
  }

  // What a feature's own services would do: give the container, with the value they give with it.
  void Give(QEXGeoFactory* iContainer, int iCompanion) { SetContainer(iContainer, iCompanion); }
  QEXGeoFactory* Container(int& oCompanion) const {
    oCompanion = GetCompanion();
    return GetContainer();
  }
};
using QEXETestTTRSGeometry = QEXETestTTRSGeometryIn<QEXETTRSGeometryAdapt::OwnContainer>;
using QEXETestGivenTTRSGeometry = QEXETestTTRSGeometryIn<QEXETTRSGeometryAdapt::GivenContainer>;
// The same, on the occurrences of products while a test asks for it.
using QEXETestOccurrenceTTRSGeometry = QEXETestTTRSGeometryIn<QEXETTRSGeometryAdapt::OwnContainer, 1>;
bool gOccurrencesAnswer = false;

int OccurrencesAnswer(QEXBaseUnknown*, const QEXIID&) {
  return gOccurrencesAnswer ? 1 : 0;
}

QEXETestGivenTTRSGeometry* GivenOf(QEXBaseUnknown* iObject) {
  return dynamic_cast<QEXETestGivenTTRSGeometry*>(QEXITTRSGeometry_var(iObject).Get());
}
}  // namespace

extern "C" QEX_LIBRARY_API void QEXTestPlanTTRSGeometry(double iX, double iY, double iZ, int iOutcome) {
  gPlan = {{iX, iY, iZ}, iOutcome};
}

// Gives the container to a test object of the given-container kind: E_INVALIDARG for another object.
extern "C" QEX_LIBRARY_API HRESULT QEXTestGiveTTRSGeometryContainer(QEXBaseUnknown* iObject,
                                                                    QEXGeoFactory* iContainer,
                                                                    int iCompanion) {
  QEXETestGivenTTRSGeometry* geometry = GivenOf(iObject);
  if (!geometry) return E_INVALIDARG;
  geometry->Give(iContainer, iCompanion);
  return S_OK;
}

// The container that such an object holds (no reference for the caller), with its companion value.
extern "C" QEX_LIBRARY_API QEXGeoFactory* QEXTestTTRSGeometryContainer(QEXBaseUnknown* iObject,
                                                                       int* oCompanion) {
  QEXETestGivenTTRSGeometry* geometry = GivenOf(iObject);
  int companion = 0;
  QEXGeoFactory* container = geometry ? geometry->Container(companion) : nullptr;
  if (oCompanion) *oCompanion = companion;
  return container;
}

// Whether the occurrences of products answer for a TTRS geometry of the test's.
extern "C" QEX_LIBRARY_API void QEXTestOccurrencesAnswerTTRSGeometry(int iAnswer) {
  gOccurrencesAnswer = iAnswer != 0;
}

QEX_TIE(QEXETestTTRSGeometry, QEXITTRSGeometry, "TestTTRSGeometry");
QEX_TIE(QEXETestTTRSGeometry, QEXITTRSGeometryUpdate, "TestTTRSGeometry");
QEX_TIE(QEXETestGivenTTRSGeometry, QEXITTRSGeometry, "TestGivenTTRSGeometry");
QEX_TIE(QEXETestGivenTTRSGeometry, QEXITTRSGeometryUpdate, "TestGivenTTRSGeometry");
QEX_TIE_IF(QEXETestOccurrenceTTRSGeometry, QEXITTRSGeometry, "ASMPRODUCT", OccurrencesAnswer);
QEX_TIE_IF(QEXETestOccurrenceTTRSGeometry, QEXITTRSGeometryUpdate, "ASMPRODUCT", OccurrencesAnswer);
