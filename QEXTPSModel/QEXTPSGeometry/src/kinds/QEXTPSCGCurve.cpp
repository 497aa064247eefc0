/*
 * Keeps a curve's operator name and fake length as attributes of the geometry. Build leaves out
 * the computation step of the shared sequence, so neither the TTRS nor the GeomType is read here.
 */
#include "kinds/QEXTPSCGCurve.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "QEXTPSGeometryAttributes.h"

namespace {
// The fake length that stands for "keep the length stored before".
constexpr double kKeptLength = 0.0;
}  // namespace

HRESULT QEXTPSCGCurve::Build() {
  if (cg_build::IsMajorVersion(Geometry())) return S_OK;
  cg_build::RefreshDependents(Geometry());
  return S_OK;
}

HRESULT QEXTPSCGCurve::GetOperatorName(char** oName) {
  if (!oName || !IsBound()) return E_FAIL;
  QEXUnicodeString name;
  QEX_TRY(Attributes().Read(attr::OperatorName, name));
  // Sized by the bytes of the 8-bit form, which a name beyond ASCII makes longer than its characters.
  const std::string text = name.ConvertToChar();
  // The caller owns the copy and releases it with free. The extra byte holds the terminating zero:
  // a 3-byte name takes 4.
  auto* copy = static_cast<char*>(std::malloc(text.size() + 1));
  if (!copy) return E_FAIL;
  std::memcpy(copy, text.c_str(), text.size() + 1);
  *oName = copy;
  return S_OK;
}

HRESULT QEXTPSCGCurve::SetOperatorName(const char* iName) {
  if (!iName || !IsBound()) return E_FAIL;
  return Attributes().Write(attr::OperatorName, QEXUnicodeString(iName));
}

HRESULT QEXTPSCGCurve::GetFakeLength(bool* oFlag, double* oLength) {
  if (!oFlag || !IsBound()) return E_FAIL;
  const QEXAttributes attributes = Attributes();
  bool flag = false;
  QEX_TRY(attributes.Read(attr::FakeLengthFlag, flag));
  *oFlag = flag;
  // With the flag off the caller's length is left untouched. A null oLength is accepted, for
  // callers that want the flag alone.
  if (!flag || !oLength) return S_OK;
  return attributes.Read(attr::FakeLength, *oLength);
}

HRESULT QEXTPSCGCurve::SetFakeLength(bool iFlag, double iLength) {
  if (!IsBound()) return E_FAIL;
  QEXAttributes attributes = Attributes();
  QEX_TRY(attributes.Write(attr::FakeLengthFlag, iFlag));
  // SetFakeLength(true, 0.0) turns the flag on and leaves the earlier length in force.
  if (iLength == kKeptLength) return S_OK;
  return attributes.Write(attr::FakeLength, iLength);
}
