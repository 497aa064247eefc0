#include "QEXPartDocument.h"

#include <utility>

#include "QEXPart.h"
#include "QEXShapeFeatures.h"
#include "runtime/QEXError.h"

namespace {
// The distance under which two positions of a part's geometry are one, in millimetres.
constexpr double kGeometryTolerance = 0.001;
constexpr std::string_view kPartContainerClass = "QEXPrtCont";
}  // namespace

QEXPartDocument::QEXPartDocument() {
  QEXDeclarePartFeatureTypes();
  _container = QEXCreateFeatureContainer(kPartContainerClass);
  _geometry = QEXGeoFactory_var::Adopt(QEXCreateCGMContainer(kGeometryTolerance));
  if (!_container || _geometry.IsNull()) {
    Close();
    throw QEXError("the part document's containers cannot be made");
  }
  const HRESULT created = _container->CreateFeature(kQEXPartLateType.data(), "Part", _partFeature.Out());
  _part = QEXPart::Of(_partFeature.Get());
  if (FAILED(created) || !_part) {
    Close();
    throw QEXError("the part feature cannot be made", FAILED(created) ? created : E_FAIL);
  }
  _part->SetGeometry(_geometry.Get());
}

QEXPartDocument::~QEXPartDocument() {
  Close();
}

QEXFeatureContainer& QEXPartDocument::Applicative(std::string_view iClassName) {
  if (IsClosed()) throw QEXError("the document is closed");
  for (const QEXRef<QEXFeatureContainer>& container : _applicative)
    if (container->ClassName() == iClassName) return *container;
  _applicative.push_back(QEXCreateFeatureContainer(iClassName));
  return *_applicative.back();
}

void QEXPartDocument::Close() {
  for (const QEXRef<QEXFeatureContainer>& container : std::exchange(_applicative, {})) container->Close();
  _part = nullptr;
  _partFeature = QEXISpecObject_var();
  if (const QEXRef<QEXFeatureContainer> container = std::exchange(_container, {})) container->Close();
  if (!_geometry.IsNull()) QEXCloseCGMContainer(_geometry.Get());
  _geometry = QEXGeoFactory_var();
}
