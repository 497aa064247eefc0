#pragma once

#include <span>
#include <string_view>

#include "knowledge/QEXCkeType.h"
#include "knowledge/QEXCkeUnit.h"
#include "runtime/QEXResult.h"

// A magnitude ("LENGTH", "ANGLE"): a real-valued type with units. A parameter of the magnitude holds its
// value in the system unit (the metre, the radian) and also answers it in the stored unit (the
// millimetre, the degree); the current unit is the one the user works in.
class QEXCkeMagnitude : public QEXCkeType {
 public:
  constexpr QEXCkeMagnitude(std::string_view iName, const QEXCkeType* iSuperType,
                            std::span<const QEXCkeUnit> iUnits, const QEXCkeUnit& iSystemUnit,
                            const QEXCkeUnit& iStoredUnit)
      : QEXCkeType(iName, iSuperType, true),
        _units(iUnits),
        _systemUnit(&iSystemUnit),
        _storedUnit(&iStoredUnit),
        _currentUnit(&iStoredUnit) {
    _magnitude = this;
  }

  std::span<const QEXCkeUnit> Units() const { return _units; }
  const QEXCkeUnit& SystemUnit() const { return *_systemUnit; }
  const QEXCkeUnit& StoredUnit() const { return *_storedUnit; }
  // The user's unit for this magnitude; the stored unit until it is changed.
  const QEXCkeUnit& CurrentUnit() const { return *_currentUnit; }
  // E_INVALIDARG, the current unit unchanged, for a name that is no unit of this magnitude.
  HRESULT SetCurrentUnit(std::string_view iName) {
    const QEXCkeUnit* unit = FindUnit(iName);
    if (!unit) return E_INVALIDARG;
    _currentUnit = unit;
    return S_OK;
  }
  // The unit of that exact name (case counts); null when the magnitude has none.
  const QEXCkeUnit* FindUnit(std::string_view iName) const {
    for (const QEXCkeUnit& unit : _units)
      if (unit.Name() == iName) return &unit;
    return nullptr;
  }

 private:
  std::span<const QEXCkeUnit> _units;
  const QEXCkeUnit* _systemUnit;
  const QEXCkeUnit* _storedUnit;
  const QEXCkeUnit* _currentUnit;
};
