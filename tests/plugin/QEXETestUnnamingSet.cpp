/*
 * Registers on the late type "TestUnnamingSet" a factory service that refuses to name anything and
 * logs two of its calls. AddToCurrentCaptures and StampRelease append text to two vectors at file
 * level, and the exported functions hand out the addresses of those vectors to whoever looks them
 * up in the plug-in. All instances share the logs and nothing here empties them, so a test that
 * counts entries has to clear them first.
 */
#include <string>
#include <vector>

#include "features/QEXISpecObject.h"
#include "runtime/QEXDictionary.h"
#include "tolerancing/QEXITPSFactoryServices.h"

// Sets of the tests' kind "TestUnnamingSet" cannot name what is made in them; the objects and kinds
// they are asked to add to their current captures, and the features they are asked to stamp, are
// recorded. They offer no other service.
namespace {
std::vector<std::string> gCapturedKinds;
std::vector<std::string> gStamped;

class QEXETestUnnamingSet final : public QEXExtension<QEXITPSFactoryServices> {
 public:
  // Answers E_FAIL, not the E_NOTIMPL of the services left out below, so a caller meets a naming
  // that was tried and failed.
  HRESULT SetDefaultName(IUnknown*, int) override { return E_FAIL; }
  HRESULT AddToCurrentCaptures(IUnknown* iObject, int iKind) override {
    if (!iObject) return E_FAIL;
    // Only the kind is kept, as decimal text (kind 3 becomes "3"); the object is neither stored
    // nor referenced.
    gCapturedKinds.push_back(std::to_string(iKind));
    return S_OK;
  }

  HRESULT GetNextDatumLabel(QEXUnicodeString*) override { return E_NOTIMPL; }
  HRESULT GetNameWithoutSuffix(IUnknown*, QEXUnicodeString*) override { return E_NOTIMPL; }
  HRESULT GetDraftingView(QEXIDftView**) override { return E_NOTIMPL; }
  HRESULT AddProjectedToleranceBloc(IUnknown*) override { return E_NOTIMPL; }
  HRESULT AddShiftedProfileBloc(IUnknown*) override { return E_NOTIMPL; }
  HRESULT SetAssociatedBasicDims(QEXITPS*, IUnknown*) override { return E_NOTIMPL; }
  HRESULT AddDefaultAnnotationBlocs(IUnknown*, QEXBaseUnknown_var, bool) override { return E_NOTIMPL; }
  HRESULT AddGenerativeDimBloc(IUnknown*) override { return E_NOTIMPL; }
  HRESULT AddThreadPitchBloc(IUnknown*) override { return E_NOTIMPL; }
  HRESULT AddDatumTypeBloc(IUnknown*) override { return E_NOTIMPL; }
  HRESULT AddTolGeneralStringBloc(IUnknown*) override { return E_NOTIMPL; }
  HRESULT AddAttLinksBloc(QEXITPS*) override { return E_NOTIMPL; }
  HRESULT AddViewDisplayRatioBloc(IUnknown*) override { return E_NOTIMPL; }
  HRESULT AddSetDisplayRatioBloc(IUnknown*) override { return E_NOTIMPL; }
  HRESULT SetDelegation(QEXITPS*, bool) override { return E_NOTIMPL; }
  HRESULT SetDisplayRatio(IUnknown*, const double*, const QEXUnicodeString&) override { return E_NOTIMPL; }
  HRESULT GetDisplayRatio(IUnknown*, double*, QEXUnicodeString*) override { return E_NOTIMPL; }
  HRESULT GetNextViewIdent(QEXITPSView*, QEXUnicodeString*) override { return E_NOTIMPL; }
  HRESULT GetNextNumberOfType(const QEXIID*, int*) override { return E_NOTIMPL; }
  HRESULT StampRelease(IUnknown* iFeature) override {
    // An argument that yields no QEXISpecObject leaves this handle null, and the call then fails
    // without logging.
    const QEXISpecObject_var feature(iFeature);
    if (!feature) return E_FAIL;
    gStamped.push_back(feature->GetName().ConvertToChar());
    return S_OK;
  }
  HRESULT AddSegment3Bloc(IUnknown*) override { return E_NOTIMPL; }
  HRESULT AddStatusBloc(QEXBaseUnknown_var&) override { return E_NOTIMPL; }
  HRESULT AddTargetSizeDisplayBloc(IUnknown*) override { return E_NOTIMPL; }
  HRESULT AddChamferDirectionBloc(IUnknown*) override { return E_NOTIMPL; }
  HRESULT AddFreeStateBloc(IUnknown*) override { return E_NOTIMPL; }
  HRESULT AddOrientationPlaneBloc(IUnknown*) override { return E_NOTIMPL; }
  HRESULT AddIntersectionPlaneBloc(IUnknown*) override { return E_NOTIMPL; }
  HRESULT AddCollectionPlaneBloc(IUnknown*) override { return E_NOTIMPL; }
};
}  // namespace

// C linkage keeps the symbol name unmangled for lookup by name. The vector stays the plug-in's:
// the caller must not delete it, nor use it once the library is unloaded.
extern "C" QEX_LIBRARY_API std::vector<std::string>* QEXTestCapturedKinds() {
  return &gCapturedKinds;
}

extern "C" QEX_LIBRARY_API std::vector<std::string>* QEXTestStampedFeatures() {
  return &gStamped;
}

QEX_TIE(QEXETestUnnamingSet, QEXITPSFactoryServices, "TestUnnamingSet");
