#include "runtime/QEXDictionary.h"
#include "tolerancing/QEXITPSTTRSProperties.h"
#include "ttrs/QEXITTRS.h"

namespace {
// A sound TTRS whose every computation says the kind can be built, then fails: as the characteristic
// geometry answers when a cylinder's extent cannot be measured.
class QEXETestFlaggedTTRS final : public QEXExtension<QEXITTRS, QEXITPSTTRSProperties> {
 public:
  // QEXITTRS: sound, and nothing else to say.
  HRESULT GetStatus(unsigned& oStatus) override {
    oStatus = 0;
    return S_OK;
  }
  HRESULT GetClass(QEXTTRSClass&) override { return E_FAIL; }
  QEXTTRSComposition IsComposite() override { return QEXTTRSComposition::Elementary; }
  HRESULT GetComponents(QEXListValQEXBaseUnknown_var&) override { return E_FAIL; }
  HRESULT GetMathRGE(std::unique_ptr<QEXMathRGE>&) override { return E_FAIL; }
  HRESULT GetTypeMask(unsigned&) override { return E_FAIL; }
  HRESULT GetRelatedObject(QEXBaseUnknown_var&) override { return E_FAIL; }
  HRESULT AddReferenceElement(QEXIRGE*) override { return E_FAIL; }
  HRESULT RemoveReferenceElement(QEXIRGE*) override { return E_FAIL; }
  HRESULT Replace(QEXBaseUnknown*) override { return E_FAIL; }
  HRESULT SetReplaced(bool) override { return E_FAIL; }
  HRESULT IsReplaced(bool&) override { return E_FAIL; }

  // QEXITPSTTRSProperties: every kind flagged computable, and failed.
  HRESULT ComputeGeometry(int, QEXRawCollPV*, double** oPoint, QEXMathLine** oLine, QEXMathPlane** oPlane,
                          QEXRawCollPV*, bool* oComputable, bool) override {
    *oPoint = nullptr;
    *oLine = nullptr;
    *oPlane = nullptr;
    *oComputable = true;
    return E_FAIL;
  }
  HRESULT IsComputable(int, bool* oComputable) override {
    *oComputable = true;
    return S_OK;
  }
  HRESULT GetAxis(QEXMathAxis*, int) override { return E_FAIL; }
  HRESULT GetExtent(QEXRawCollPV*, QEXRawCollPV*) override { return E_FAIL; }
  HRESULT FilterKinds(QEXRawCollint*, QEXRawCollPV*) override { return E_FAIL; }
  HRESULT GetFacePointsAndNormals(QEXITTRS*, const double*, QEXListPtrQEXMathPoint*,
                                  QEXListPtrQEXMathDirection*) override {
    return E_FAIL;
  }
  HRESULT GetFaceNormal(QEXIRGE*, double[3]) override { return E_FAIL; }
  HRESULT GetElementaryRGEs(QEXListValQEXBaseUnknown_var*) override { return E_FAIL; }
};
}  // namespace

// A kind of feature declared by the tests.
QEX_TIE(QEXETestFlaggedTTRS, QEXITTRS, "TestFlaggedTTRS");
QEX_TIE(QEXETestFlaggedTTRS, QEXITPSTTRSProperties, "TestFlaggedTTRS");
