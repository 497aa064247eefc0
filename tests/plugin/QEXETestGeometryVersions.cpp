/*
 * Ties a version interface to eight kinds of constructed geometry, under a condition that reads a
 * stored number from the object asked.
 */
#include <string_view>

#include "features/QEXAttributes.h"
#include "runtime/QEXDictionary.h"
#include "tolerancing/QEXIKEBMajorVersion.h"

// Constructed geometries whose "MajorVersion" holds 1 or more say they are major versions, a state
// nothing else puts them in here.
namespace {
class QEXETestMajorGeometry final : public QEXExtension<QEXIKEBMajorVersion> {
 public:
  HRESULT IsMajorVersion(bool* oIsMajor, bool* oFromRelated) override {
    if (oIsMajor) *oIsMajor = true;
    if (oFromRelated) *oFromRelated = false;
    // Both flags are filled before this code is returned, so the answer lies in them and not in
    // the HRESULT.
    return E_FAIL;
  }
  HRESULT GetMajorVersion(int*) override { return E_NOTIMPL; }
  HRESULT SetMajorVersion(const int&) override { return E_NOTIMPL; }
  HRESULT GetRelatedObjects(QEXListValQEXBaseUnknown_var&) override { return E_NOTIMPL; }
};
}  // namespace

extern "C" QEX_LIBRARY_API int QEXTestConditionMajorGeometry(QEXBaseUnknown* iObject, const QEXIID&) {
  // Starts at 0, so a read that leaves it alone makes the condition answer 0. A stored 1 or 2
  // answers 1; 0 or -1 answers 0.
  int mark = 0;
  QEXAttributes(iObject).Read(Attribute<int>("MajorVersion"), mark);
  return mark >= 1 ? 1 : 0;
}

constexpr std::string_view kMarkedGeometries[] = {"TPSCGPoint",  "TPSCGLine",     "TPSCGPlane",
                                                  "TPSCGCircle", "TPSCGCylinder", "TPSCGExtendedCylinder",
                                                  "TPSCGCurve",  "TPSCGThread"};
QEX_TIE_IF(QEXETestMajorGeometry, QEXIKEBMajorVersion, kMarkedGeometries, QEXTestConditionMajorGeometry);
