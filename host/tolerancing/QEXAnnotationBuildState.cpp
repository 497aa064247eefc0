#include "QEXAnnotationLateTypes.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXExtension.h"
#include "tolerancing/QEXIKEBPMIPresentationRep.h"
#include "tolerancing/QEXITPSBuildSkip.h"

namespace {
// What the host keeps on an annotation between its builds, in memory only: the one-shot flag that
// makes its next build do nothing, and the mode of its presentation representation.
class QEXAnnotationBuildState final : public QEXExtension<QEXITPSBuildSkip, QEXIKEBPMIPresentationRep> {
 public:
  // QEXITPSBuildSkip
  HRESULT SetSkip(bool iSkip) override {
    if (Target().IsRemoved()) return E_FAIL;
    _skip = iSkip;
    return S_OK;
  }
  HRESULT GetSkip(bool& oSkip) override {
    if (Target().IsRemoved()) return E_FAIL;
    oSkip = _skip;
    return S_OK;
  }

  // QEXIKEBPMIPresentationRep
  bool HasPresentationRep() override { return !Target().IsRemoved() && _presentationMode != 0; }
  HRESULT SetPresentationRepMode(int iMode) override {
    if (Target().IsRemoved()) return E_FAIL;
    if (iMode < 0) return E_INVALIDARG;
    _presentationMode = iMode;
    return S_OK;
  }
  HRESULT GetPresentationRepMode(int& oMode) override {
    if (Target().IsRemoved()) return E_FAIL;
    oMode = _presentationMode;
    return S_OK;
  }

 private:
  bool _skip = false;
  int _presentationMode = 0;
};
}  // namespace

QEX_TIE(QEXAnnotationBuildState, QEXITPSBuildSkip, kQEXAnnotationLateTypes);
QEX_TIE(QEXAnnotationBuildState, QEXIKEBPMIPresentationRep, kQEXAnnotationLateTypes);

// Views too can be told to leave out their next build.
constexpr std::string_view kViewLateTypes[] = {"QEXTPSView", "QEXTPSExtractionView"};
QEX_TIE_MORE(QEXAnnotationBuildState, QEXITPSBuildSkip, kViewLateTypes);
