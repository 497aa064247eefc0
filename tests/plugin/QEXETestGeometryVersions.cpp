#include <string_view>

#include "features/QEXAttributes.h"
#include "runtime/QEXDictionary.h"
#include "tolerancing/QEXIKEBMajorVersion.h"
#include "tolerancing/QEXITPSSemanticValidity.h"

// Constructed geometries judged from outside: those whose "MajorVersion" holds 1 or more say they are
// major versions, and once a status is switched on every one of them computes that semantic status.
namespace {
int gGeometryStatus = 0;

class QEXETestMajorGeometry final : public QEXExtension<QEXIKEBMajorVersion> {
 public:
  HRESULT IsMajorVersion(bool* oIsMajor, bool* oFromRelated) override {
    if (oIsMajor) *oIsMajor = true;
    if (oFromRelated) *oFromRelated = false;
    return E_FAIL;
  }
  HRESULT GetMajorVersion(int*) override { return E_NOTIMPL; }
  HRESULT SetMajorVersion(const int&) override { return E_NOTIMPL; }
  HRESULT GetRelatedObjects(QEXListValQEXBaseUnknown_var&) override { return E_NOTIMPL; }
};

class QEXETestJudgedGeometry final : public QEXExtension<QEXITPSSemanticValidity> {
 public:
  HRESULT GetTypeIID(const QEXIID**) override { return E_NOTIMPL; }
  HRESULT GetBaseTypeIID(const QEXIID**) override { return E_NOTIMPL; }
  HRESULT ListSemanticInterfaces(int*, const QEXIID***) override { return E_NOTIMPL; }
  HRESULT GetSemanticInterfaces(int*, const QEXIID***) override { return E_NOTIMPL; }
  HRESULT ComputeSemanticStatus(wchar_t**, int* oStatus, QEXBaseUnknown*) override {
    if (!oStatus) return E_FAIL;
    *oStatus = gGeometryStatus;
    return S_OK;
  }
  HRESULT GetSemanticStatus(int* oStatus) override {
    return ComputeSemanticStatus(nullptr, oStatus, nullptr);
  }
};
}  // namespace

extern "C" QEX_LIBRARY_API int QEXTestConditionMajorGeometry(QEXBaseUnknown* iObject, const QEXIID&) {
  int mark = 0;
  QEXAttributes(iObject).Read(Attribute<int>("MajorVersion"), mark);
  return mark >= 1 ? 1 : 0;
}
extern "C" QEX_LIBRARY_API int QEXTestConditionJudgedGeometry(QEXBaseUnknown*, const QEXIID&) {
  return gGeometryStatus != 0 ? 1 : 0;
}
extern "C" QEX_LIBRARY_API void QEXTestSetGeometryStatus(int iStatus) {
  gGeometryStatus = iStatus;
}

constexpr std::string_view kJudgedGeometries[] = {"TPSCGPoint",  "TPSCGLine",     "TPSCGPlane",
                                                  "TPSCGCircle", "TPSCGCylinder", "TPSCGExtendedCylinder",
                                                  "TPSCGCurve",  "TPSCGThread"};
QEX_TIE_IF(QEXETestMajorGeometry, QEXIKEBMajorVersion, kJudgedGeometries, QEXTestConditionMajorGeometry);
QEX_TIE_IF(QEXETestJudgedGeometry, QEXITPSSemanticValidity, kJudgedGeometries,
           QEXTestConditionJudgedGeometry);
