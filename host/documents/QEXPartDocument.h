#pragma once

#include <string_view>

#include "QEXDocument.h"
#include "features/QEXFeatureContainer.h"
#include "features/QEXISpecObject.h"
#include "geometry/QEXGeoFactory.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXRef.h"

class QEXPart;

// A part document, in memory (documents are not saved), owned by whoever made it: the part container
// "QEXPrtCont", which holds the part feature with its shape features and their sizes; the geometry
// container of the part's solids; and the applicative containers that other modules find or create in
// it. Its runtime object (Object) is what the part's features, containers and instances know as their
// document. Closing the document closes every container, caches first, and leaves nothing alive but
// handles that see it gone; the destructor closes it.
class QEX_HOST_API QEXPartDocument {
 public:
  // Raises QEXError when the containers or the part feature cannot be made.
  QEXPartDocument();
  ~QEXPartDocument();
  QEXPartDocument(const QEXPartDocument&) = delete;
  QEXPartDocument& operator=(const QEXPartDocument&) = delete;

  // The document as a runtime object (of kind "QEXPart").
  QEXDocument& Object() const { return *_object; }
  // Each of these raises QEXError once the document is closed.
  QEXFeatureContainer& Container() const { return _object->PartContainer(); }
  const QEXISpecObject_var& PartFeature() const { return _object->PartFeature(); }
  QEXPart& Part() const { return _object->Part(); }
  QEXGeoFactory* Geometry() const { return _object->Geometry(); }
  // The applicative container of that kind ("QEXTTRSCont" ...), made on first demand.
  QEXFeatureContainer& Applicative(std::string_view iClassName);

  // Closes the applicative containers, the part container and the geometry container; twice is once.
  void Close() { _object->Close(); }
  bool IsClosed() const { return _object->IsClosed(); }

 private:
  QEXRef<QEXDocument> _object;
};
