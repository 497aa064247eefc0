#pragma once

#include <span>
#include <string_view>

#include "features/QEXFeatureCatalog.h"

// A bloc type of the reference host's feature catalog, with the name its blocs usually take and the
// feature type that usually holds one (blocs of some types sit on many feature types).
struct QEXCatalogBloc {
  std::string_view Type;
  std::string_view UsualName;
  std::string_view UsualFeature;
  std::span<const QEXItemDecl> Items;
};

// The bloc types of the catalog that the host declares when it is loaded, with the feature types and
// start-ups of the annotation model.
QEX_HOST_API std::span<const QEXCatalogBloc> QEXCatalogBlocTypes();
