#include "knowledge/QEXParmDictionary.h"

#include <array>
#include <numbers>

#include "knowledge/QEXCkeGlobalFunctions.h"
#include "knowledge/QEXUnits.h"

namespace {
using Scale = QEXCkeUnit::Scale;

// Units by how many of them make one system unit. Their names are those that users and stored data
// give; the feet-and-inches display formats ("F_I_F16", "F_I_F64", "F_I_DEC") are no single number and
// are not units here.
constexpr std::array kLengthUnits{
    QEXCkeUnit{"MM", "mm", kQEXMillimetresPerMetre},
    QEXCkeUnit{"METER", "m", 1.0},
    QEXCkeUnit{"CM", "cm", 100.0},
    QEXCkeUnit{"KM", "km", 0.001},
    QEXCkeUnit{"INCH", "in", 1.0 / 0.0254},
    QEXCkeUnit{"FOOT", "ft", 1.0 / 0.3048},
    QEXCkeUnit{"micron", "\u00b5m", 1.0e6},
    QEXCkeUnit{"YARD", "yd", 1.0 / 0.9144},
    QEXCkeUnit{"MILE", "mi", 1.0 / 1609.344},
    QEXCkeUnit{"NANOMETER", "nm", 1.0e9},
    QEXCkeUnit{"HECTOMETER", "hm", 0.01},
    QEXCkeUnit{"NAUTICAL_MILE", "nmi", 1.0 / 1852.0},
};
constexpr std::array kAngleUnits{
    QEXCkeUnit{"DEGREE", "deg", kQEXDegreesPerRadian},
    QEXCkeUnit{"RADIAN", "rad", 1.0},
    QEXCkeUnit{"GRADE", "gon", 200.0 / std::numbers::pi},
    // Degrees, shown as degrees, minutes and seconds.
    QEXCkeUnit{"DEGMINSEC", "", kQEXDegreesPerRadian},
    QEXCkeUnit{"turn", "tr", 0.5 / std::numbers::pi},
    QEXCkeUnit{"MRAD", "mrad", 1000.0},
    QEXCkeUnit{"INCH_PER_FOOT", "in/ft", 12.0, Scale::Slope},
    QEXCkeUnit{"ANGLE_PERCENT", "%", 100.0, Scale::Slope},
};

template <std::size_t Count>
constexpr const QEXCkeUnit& Named(const std::array<QEXCkeUnit, Count>& iUnits, std::string_view iName) {
  for (const QEXCkeUnit& unit : iUnits)
    if (unit.Name() == iName) return unit;
  throw "no such unit";  // reached only in constant evaluation, where it stops the build
}

constexpr QEXCkeType kInteger{"Integer", nullptr, true};
constexpr QEXCkeType kReal{"Real", nullptr, true};
constexpr QEXCkeType kString{"String", nullptr, false};
constexpr QEXCkeType kBoolean{"Boolean", nullptr, false};
// Their current units are the user's, so the magnitudes change.
QEXCkeMagnitude gLength{"LENGTH", &kReal, kLengthUnits, Named(kLengthUnits, "METER"),
                        Named(kLengthUnits, "MM")};
QEXCkeMagnitude gAngle{"ANGLE", &kReal, kAngleUnits, Named(kAngleUnits, "RADIAN"),
                       Named(kAngleUnits, "DEGREE")};
constexpr QEXCkeMagnitude* kMagnitudes[] = {&gLength, &gAngle};
}  // namespace

const QEXCkeType* QEXParmDictionary::IntegerType() {
  return &kInteger;
}
const QEXCkeType* QEXParmDictionary::RealType() {
  return &kReal;
}
const QEXCkeType* QEXParmDictionary::StringType() {
  return &kString;
}
const QEXCkeType* QEXParmDictionary::BooleanType() {
  return &kBoolean;
}
const QEXCkeMagnitude* QEXParmDictionary::LengthType() {
  return &gLength;
}
const QEXCkeMagnitude* QEXParmDictionary::AngleType() {
  return &gAngle;
}

QEXCkeMagnitude* QEXParmDictionary::FindMagnitude(std::string_view iName) {
  for (QEXCkeMagnitude* magnitude : kMagnitudes)
    if (magnitude->Name() == iName) return magnitude;
  return nullptr;
}

const QEXCkeUnit* QEXParmDictionary::FindUnit(std::string_view iName) {
  for (const QEXCkeMagnitude* magnitude : kMagnitudes)
    if (const QEXCkeUnit* unit = magnitude->FindUnit(iName)) return unit;
  return nullptr;
}

QEXParmDictionary* QEXCkeGlobalFunctions::GetParmDictionary() {
  static QEXParmDictionary dictionary;
  return &dictionary;
}
