/*
 * Reads and writes the second and third segments of a composite tolerance, plus two integer codes
 * about datums, through the tolerance's attributes. Each segment pairs an existence flag with a
 * length parameter; one shared setter and getter serve both, with millimetres at the interface and
 * metres in the parameter. A segment's value can be read once its flag is on, while the codes are
 * read and written without regard to the flags.
 */
#include "tolerance/QEXETPSCompositeTolerance.h"

#include "knowledge/QEXICkeParm.h"
#include "knowledge/QEXUnits.h"
#include "runtime/QEXExport.h"
#include "support/QEXHeldAs.h"
#include "support/QEXTPSAttributeNames.h"

namespace {
// A segment below the first: the flag that it exists and the length parameter of its value.
struct Segment {
  const Attribute<bool>& Flag;
  const Attribute<QEXISpecObject_var>& Value;
};
constexpr Segment kRefinement{attr::RefinementTolerance, attr::RefTolNumValue};
constexpr Segment kThird{attr::Seg3CompositeTolerance, attr::Seg3TolNumValue};

constexpr int kLastDatumReferencing = 3;
constexpr int kLastRepeatedDatums = 2;
// What a segment's value reads when its attribute links no parameter.
constexpr double kNoValue = -1.0;

// Writes the value, then makes the segment exist: a segment never exists without its value.
HRESULT SetSegmentValue(QEXAttributes iAttributes, const Segment& iSegment, double iMillimetres) {
  // Both the flag and the linked parameter must be there before anything is written, so an
  // incomplete feature fails unchanged.
  if (!iAttributes.Declares(iSegment.Flag)) return E_FAIL;
  const QEXICkeParm_var value = HeldAs<QEXICkeParm>(iAttributes, iSegment.Value);
  if (!value) return E_FAIL;
  // 0.05 mm is stored as 0.00005 m. If this fails the flag is not touched, so it does not announce
  // a value that was never written.
  if (const HRESULT written = value->SetRealValue(ToMetres(iMillimetres)); FAILED(written)) return written;
  return iAttributes.Write(iSegment.Flag, true);
}

HRESULT GetSegmentValue(const QEXAttributes& iAttributes, const Segment& iSegment, double* oMillimetres) {
  if (!oMillimetres) return E_FAIL;
  bool exists = false;
  if (FAILED(iAttributes.Read(iSegment.Flag, exists)) || !exists || !iAttributes.Declares(iSegment.Value))
    return E_FAIL;
  QEXISpecObject_var held;
  iAttributes.Read(iSegment.Value, held);
  // An empty link is the one failure that writes the output, to -1; the others leave it as the
  // caller set it.
  if (!held) {
    *oMillimetres = kNoValue;
    return E_FAIL;
  }
  const QEXICkeParm_var value(held.Get());
  double metres = 0;
  if (!value || FAILED(value->GetRealValue(metres))) return E_FAIL;
  *oMillimetres = Millimetres(metres);
  return S_OK;
}

// Reads a code the feature declares.
HRESULT ReadCode(const QEXAttributes& iAttributes, const Attribute<int>& iCode, int* oValue) {
  if (!oValue) return E_FAIL;
  return iAttributes.Read(iCode, *oValue);
}
}  // namespace

HRESULT QEXETPSCompositeTolerance::SetRefinementValue(double iValue) {
  return SetSegmentValue(Attributes(), kRefinement, iValue);
}

HRESULT QEXETPSCompositeTolerance::GetRefinementValue(double* oValue) {
  return GetSegmentValue(Attributes(), kRefinement, oValue);
}

HRESULT QEXETPSCompositeTolerance::SetThirdSegmentValue(double iValue) {
  return SetSegmentValue(Attributes(), kThird, iValue);
}

HRESULT QEXETPSCompositeTolerance::GetThirdSegmentValue(double* oValue) {
  return GetSegmentValue(Attributes(), kThird, oValue);
}

HRESULT QEXETPSCompositeTolerance::SetDatumReferencing(int iValue) {
  // Codes run from 0 to 3; -1 or 4 fails and leaves the attribute unchanged.
  if (iValue < 0 || iValue > kLastDatumReferencing) return E_FAIL;
  return Attributes().Write(attr::DatumReferencing, iValue);
}

HRESULT QEXETPSCompositeTolerance::GetDatumReferencing(int* oValue) {
  return ReadCode(Attributes(), attr::DatumReferencing, oValue);
}

HRESULT QEXETPSCompositeTolerance::SetThirdSegmentRepeatedDatums(int iValue) {
  if (iValue < 0 || iValue > kLastRepeatedDatums) return E_FAIL;
  return Attributes().Write(attr::Seg3RepeatedDatums, iValue);
}

HRESULT QEXETPSCompositeTolerance::GetThirdSegmentRepeatedDatums(int* oValue) {
  // The output is set to 0 up front; failing on null is left to ReadCode.
  if (oValue) *oValue = 0;
  return ReadCode(Attributes(), attr::Seg3RepeatedDatums, oValue);
}

extern "C" QEX_LIBRARY_API int QEXTPSConditionCompTol(QEXBaseUnknown* iObject, const QEXIID&) {
  if (!iObject) return 0;
  bool composite = false;
  // The refinement's flag alone decides; a third segment by itself does not count.
  return SUCCEEDED(QEXAttributes(iObject).Read(attr::RefinementTolerance, composite)) && composite ? 1 : 0;
}
