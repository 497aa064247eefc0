/*
 * Builds a line segment from a TTRS axis and stores its two ends as attributes. Build reads the
 * overruns, lets ComputeLine supply the axis and the extent's end parameters, then pushes both
 * ends outward. The point accessors work on the same two attributes.
 */
#include "kinds/QEXTPSCGLine.h"

#include <cmath>

#include "QEXTPSGeometryAttributes.h"
#include "kinds/QEXTPSCGComputation.h"
#include "support/QEXTPSAttributeNames.h"

namespace {
// Two end parameters closer than this make a line of no length, which is shown 10 mm long instead.
constexpr double kNoLength = 1.0e-6;
constexpr double kDegenerateFirst = 5.0;
constexpr double kDegenerateSecond = -5.0;
}  // namespace

HRESULT QEXTPSCGLine::ComputeLine(QEXITTRS& iTTRS, int iGeomType, bool* oComputable, QEXMathLine& oLine,
                                  double* oFirst, double* oSecond) {
  if (!oComputable || !oFirst || !oSecond) return E_FAIL;
  const QEXTPSCGComputation computed(iTTRS, iGeomType);
  *oComputable = computed.Computable();
  QEX_TRY(computed.Result());
  if (computed.Line()) oLine = *computed.Line();
  // The two parameters are taken as a pair. With fewer values the caller's presets stay, and Build
  // then sees an extent of no length.
  if (computed.ValueCount() >= 2) {
    *oFirst = computed.Real(1);
    *oSecond = computed.Real(2);
  }
  return S_OK;
}

HRESULT QEXTPSCGLine::Build() {
  return RunBuild([this](QEXITTRS& iTTRS, int iGeomType) {
    double start = 0.0;
    double end = 0.0;
    // Read before computing, so a missing overrun leaves the stored ends alone.
    if (FAILED(GetDoubleParameter(attr::Start.Name(), &start)) ||
        FAILED(GetDoubleParameter(attr::End.Name(), &end)))
      return;
    bool computable = false;
    QEXMathLine line;
    double first = 0.0;
    double second = 0.0;
    if (FAILED(ComputeLine(iTTRS, iGeomType, &computable, line, &first, &second)) || !computable) return;
    if (std::abs(second - first) <= kNoLength) {
      first = kDegenerateFirst;
      second = kDegenerateSecond;
    }
    const QEXMathPoint firstEnd = line.EvalPoint(first);
    const QEXMathPoint secondEnd = line.EvalPoint(second);
    const QEXMathDirection along(secondEnd - firstEnd);
    // With ends at 0 and 40 and overruns 3 and 2, the line runs from -3 to 42. The substitute ends
    // 5 and -5 give 8 and -7, since the direction follows the ends, not the axis.
    if (FAILED(WritePoint(attr::StartPoint, firstEnd - along * start))) return;
    WritePoint(attr::EndPoint, secondEnd + along * end);
  });
}

HRESULT QEXTPSCGLine::GetStartPoint(double oPoint[3]) {
  return ReadPoint(attr::StartPoint, oPoint);
}

HRESULT QEXTPSCGLine::SetStartPoint(const double iPoint[3]) {
  return WritePoint(attr::StartPoint, iPoint);
}

HRESULT QEXTPSCGLine::GetEndPoint(double oPoint[3]) {
  return ReadPoint(attr::EndPoint, oPoint);
}

HRESULT QEXTPSCGLine::SetEndPoint(const double iPoint[3]) {
  return WritePoint(attr::EndPoint, iPoint);
}
