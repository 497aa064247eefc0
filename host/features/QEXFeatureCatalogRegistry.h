#pragma once

#include <cstdint>
#include <string_view>

#include "QEXFeature.h"

// The catalog as the modeler reads it.
const QEXFeatureType* QEXFindFeatureType(std::string_view iLateType);
const QEXFeatureLayout* QEXFindBlocLayout(std::string_view iType);
// Whether a catalog of that name was declared, and whether it holds the start-up.
bool QEXKnowsNamedCatalog(std::string_view iName);
bool QEXNamedCatalogHolds(std::string_view iName, std::string_view iStartUp);
// How many times hooks of feature types were registered: what was looked up before the last
// registration may have changed.
std::uint64_t QEXEarlyEmulatorRegistrations();
