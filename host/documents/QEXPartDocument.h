#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "features/QEXFeatureContainer.h"
#include "features/QEXISpecObject.h"
#include "geometry/QEXGeoFactory.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXRef.h"

class QEXPart;

// A part document, in memory (documents are not saved): the part container "QEXPrtCont", which holds
// the part feature with its shape features and their sizes; the geometry container of the part's solids;
// and the applicative containers that other modules find or create in it. Closing the document closes
// every container, caches first, and leaves nothing alive; the destructor closes it.
class QEX_HOST_API QEXPartDocument {
 public:
  // Raises QEXError when the containers or the part feature cannot be made.
  QEXPartDocument();
  ~QEXPartDocument();
  QEXPartDocument(const QEXPartDocument&) = delete;
  QEXPartDocument& operator=(const QEXPartDocument&) = delete;

  QEXFeatureContainer& Container() const { return *_container; }
  QEXGeoFactory* Geometry() const { return _geometry.Get(); }
  const QEXISpecObject_var& PartFeature() const { return _partFeature; }
  QEXPart& Part() const { return *_part; }
  // The applicative container of that kind ("QEXTTRSCont" ...), made on first demand.
  QEXFeatureContainer& Applicative(std::string_view iClassName);

  // Closes the applicative containers, the part container and the geometry container; twice is once.
  void Close();
  bool IsClosed() const { return !_container; }

 private:
  QEXRef<QEXFeatureContainer> _container;
  QEXGeoFactory_var _geometry;
  QEXISpecObject_var _partFeature;
  QEXPart* _part = nullptr;  // the part feature's extension, alive as long as the feature
  std::vector<QEXRef<QEXFeatureContainer>> _applicative;
};
