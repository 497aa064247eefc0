// Which class of the semantic attributes serves which interface on which late type.
#include "runtime/QEXDictionary.h"
#include "zone/QEXETPSToleranceZone.h"

namespace {
// The two kinds of geometrical tolerance, without and with a reference frame.
constexpr std::string_view kTolerances[] = {"QEXTPSToleranceWithoutDRF", "QEXTPSToleranceWithDRF"};
}  // namespace

QEX_TIE(QEXETPSToleranceZone, QEXITPSToleranceZone, kTolerances);
QEX_TIE(QEXETPSToleranceZone, QEXIKEBToleranceZone, kTolerances);
