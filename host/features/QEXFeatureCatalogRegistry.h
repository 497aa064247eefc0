#pragma once

#include <string_view>

#include "QEXFeature.h"

// The catalog as the modeler reads it.
const QEXFeatureType* QEXFindFeatureType(std::string_view iLateType);
const QEXFeatureLayout* QEXFindBlocLayout(std::string_view iType);
