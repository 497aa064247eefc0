#pragma once

#include <cmath>
#include <string_view>

// A unit of a magnitude ("MM" of "LENGTH", "DEGREE" of "ANGLE"), converted from and to the magnitude's
// system unit (the metre, the radian). Units are values of the parameter dictionary and live for the
// whole run.
class QEXCkeUnit {
 public:
  // How a value in the unit follows from the value in the system unit.
  enum class Scale {
    Linear,  // the system value times the factor
    Slope,   // the factor times the tangent of an angle: a rise per run ("ANGLE_PERCENT": 100)
  };

  constexpr QEXCkeUnit(std::string_view iName, std::string_view iSymbol, double iPerSystemUnit,
                       Scale iScale = Scale::Linear)
      : _name(iName), _symbol(iSymbol), _perSystemUnit(iPerSystemUnit), _scale(iScale) {}

  // The name by which the unit is looked up and matched, exactly ("MM", "INCH", "DEGREE").
  constexpr std::string_view Name() const { return _name; }
  // The symbol shown beside a value ("mm"); empty when the unit has none.
  constexpr std::string_view Symbol() const { return _symbol; }

  // A value in the system unit, expressed in this unit, and back.
  double FromSystem(double iValue) const {
    return _scale == Scale::Linear ? iValue * _perSystemUnit : _perSystemUnit * std::tan(iValue);
  }
  double ToSystem(double iValue) const {
    return _scale == Scale::Linear ? iValue / _perSystemUnit : std::atan(iValue / _perSystemUnit);
  }

 private:
  std::string_view _name;
  std::string_view _symbol;
  double _perSystemUnit;
  Scale _scale;
};
