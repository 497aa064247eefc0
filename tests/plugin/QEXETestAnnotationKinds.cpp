#include <string>
#include <vector>

#include "features/QEXISpecObject.h"
#include "runtime/QEXDictionary.h"
#include "tolerancing/QEXITPSComponent.h"
#include "tolerancing/QEXITPSDefaultAnnotation.h"
#include "tolerancing/QEXTPSZoneIndicators.h"
#include "visu/QEXITPSVisuUpdate.h"

// Annotations that say what kind they are, until their kinds are built: a feature named "default..."
// answers as a default annotation, a tolerance named "indicated..." has a presentation whose zone
// indicator is 1, and one named "shown..." a representation that records the updates it is asked for.
// They do nothing else. A plain object of type "TestComponent" answers as a component of a set, and is
// no feature.
namespace {
bool IsNamed(QEXBaseUnknown* iObject, const std::string& iPrefix) {
  const QEX_var<QEXISpecObject> feature(iObject);
  return feature && feature->GetName().ConvertToChar().starts_with(iPrefix);
}

class QEXETestDefaultAnnotation final : public QEXExtension<QEXITPSDefaultAnnotation> {
 public:
  HRESULT GetLinkWithGeom(int*) override { return E_NOTIMPL; }
  HRESULT GetSearchAlgorithm(int*, double*) override { return E_NOTIMPL; }
  HRESULT GetAppliedGeometry(QEXListValQEXBaseUnknown_var*) override { return E_NOTIMPL; }
  HRESULT IsElementApplied(QEXBaseUnknown*, bool*, QEXListValQEXBaseUnknown_var*) override {
    return E_NOTIMPL;
  }
};

class QEXETestComponent final : public QEXExtension<QEXITPSComponent> {};

class QEXETestZoneIndicator final : public QEXExtension<QEXITPSZoneIndicator> {
 public:
  int GetZoneIndicator() override { return 1; }
};

std::vector<std::string> gVisuUpdates;

class QEXETestVisuUpdate final : public QEXExtension<QEXITPSVisuUpdate> {
 public:
  HRESULT PrepareVisu(QEXBaseUnknown*, int) override { return Record("PrepareVisu"); }
  HRESULT IsVisuUpdatable() override { return Record("IsVisuUpdatable"); }
  HRESULT Refresh() override { return Record("Refresh"); }
  HRESULT SetMode(int) override { return Record("SetMode"); }
  HRESULT RefreshVisu(bool) override { return Record("RefreshVisu"); }
  HRESULT SetContext(QEXBaseUnknown*) override { return Record("SetContext"); }
  HRESULT RebuildVisu() override { return Record("RebuildVisu"); }
  HRESULT UpdateVisu(int iRedraw) override { return Record("UpdateVisu " + std::to_string(iRedraw)); }
  HRESULT RedrawAll() override { return Record("RedrawAll"); }

 private:
  static HRESULT Record(const std::string& iCall) {
    gVisuUpdates.push_back(iCall);
    return S_OK;
  }
};

}  // namespace

extern "C" QEX_LIBRARY_API int QEXTestConditionNamedDefault(QEXBaseUnknown* iObject, const QEXIID&) {
  return IsNamed(iObject, "default") ? 1 : 0;
}

constexpr std::string_view kDefaultKinds[] = {"QEXTPSToleranceWithoutDRF", "QEXTPSToleranceWithDRF"};
QEX_TIE_IF(QEXETestDefaultAnnotation, QEXITPSDefaultAnnotation, kDefaultKinds, QEXTestConditionNamedDefault);

extern "C" QEX_LIBRARY_API int QEXTestConditionNamedIndicated(QEXBaseUnknown* iObject, const QEXIID&) {
  return IsNamed(iObject, "indicated") ? 1 : 0;
}
QEX_TIE_IF(QEXETestZoneIndicator, QEXITPSZoneIndicator, kDefaultKinds, QEXTestConditionNamedIndicated);

extern "C" QEX_LIBRARY_API int QEXTestConditionNamedShown(QEXBaseUnknown* iObject, const QEXIID&) {
  return IsNamed(iObject, "shown") ? 1 : 0;
}
extern "C" QEX_LIBRARY_API std::vector<std::string>* QEXTestVisuUpdates() {
  return &gVisuUpdates;
}
QEX_TIE_IF(QEXETestVisuUpdate, QEXITPSVisuUpdate, kDefaultKinds, QEXTestConditionNamedShown);

QEX_TIE(QEXETestComponent, QEXITPSComponent, "TestComponent");
