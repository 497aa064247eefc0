#pragma once

#include <string_view>

#include "knowledge/QEXCkeMagnitude.h"
#include "knowledge/QEXCkeType.h"
#include "knowledge/QEXCkeUnit.h"
#include "runtime/QEXExport.h"

// The parameter dictionary: the knowledge types, the magnitudes and their units. What it answers lives
// for the whole run.
class QEX_HOST_API QEXParmDictionary {
 public:
  static const QEXCkeType* IntegerType();
  static const QEXCkeType* RealType();
  static const QEXCkeType* StringType();
  static const QEXCkeType* BooleanType();
  // The magnitudes "LENGTH" (metre; stored in millimetres) and "ANGLE" (radian; stored in degrees).
  static const QEXCkeMagnitude* LengthType();
  static const QEXCkeMagnitude* AngleType();

  // The magnitude of that exact name ("LENGTH", "ANGLE"); null when there is none. Its current unit
  // may be changed through it.
  static QEXCkeMagnitude* FindMagnitude(std::string_view iName);
  // The unit of that exact name among the units of every magnitude ("MM", "INCH", "DEGREE"); null when
  // there is none.
  static const QEXCkeUnit* FindUnit(std::string_view iName);
};
