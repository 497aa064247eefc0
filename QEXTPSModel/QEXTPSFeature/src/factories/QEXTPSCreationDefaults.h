#pragma once

#include <string_view>

#include "runtime/QEXBaseUnknown.h"
#include "settings/QEXSettingRepository.h"

// The defaults of new annotations: the editor's settings over built-in values, by model scale.
namespace creation {
// The settings repository of the annotation editor; null when the host offers none.
inline QEXSettingRepository* EditorSettings() {
  return QEXSettingRepository::GetRepository("QEXTPSEditor");
}

// A row of built-in defaults, one value a model scale (normal, large, extra large, small, extra
// small), which the settings may store over.
template <class Value>
using ByScale = Value[5];

inline constexpr ByScale<int> kPrecision = {2, 0, 0, 4, 6};
inline constexpr ByScale<double> kValueStepMillimetres = {0.01, 1, 100, 0.0001, 0.000001};
inline constexpr ByScale<double> kPositiveValueMillimetres = {0.1, 10, 1000, 0.001, 0.00001};
inline constexpr ByScale<double> kNegativeValueMillimetres = {-0.1, -10, -1000, -0.001, -0.00001};

// The index in those rows of the model scale of the set's document; that of the normal scale when
// the scale cannot be read or is none of the five.
int ModelScaleIndex(QEXBaseUnknown& iSet);

// The entry at the scale index (ModelScaleIndex, read once for all the rows a creation reads) of a
// row that the setting of that key reads over.
template <class Value>
Value ByModelScale(const QEXSettingRepository& iSettings, std::string_view iKey,
                   const ByScale<Value>& iBuiltIn, int iScaleIndex) {
  ByScale<Value> row;
  for (int index = 0; index < 5; ++index) row[index] = iBuiltIn[index];
  iSettings.ReadSetting(iKey, row, 5);
  return row[iScaleIndex];
}

// A single setting read over the caller's value.
template <class Value>
void ReadOver(const QEXSettingRepository& iSettings, std::string_view iKey, Value& ioValue) {
  iSettings.ReadSetting(iKey, &ioValue, 1);
}
}  // namespace creation
