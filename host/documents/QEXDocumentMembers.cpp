// What features, containers and the cells and bodies of their geometry answer about the document they
// live in.
#include <vector>

#include "QEXDocument.h"
#include "documents/QEXIBuildPath.h"
#include "documents/QEXILinkableObject.h"
#include "features/QEXIContainer.h"
#include "features/QEXISpecObject.h"
#include "geometry/QEXBody.h"
#include "geometry/QEXCell.h"
#include "geometry/QEXGeoFactory.h"
#include "geometry/QEXGeometry.h"
#include "geometry/QEXGeometryBody.h"
#include "geometry/QEXGeometryCell.h"
#include "geometry/QEXGeometryContainer.h"
#include "runtime/QEXDictionary.h"

namespace {
QEXBaseUnknown* DocumentOf(QEXObject& iObject) {
  QEXDocument* document = QEXDocument::Of(&iObject);
  return document ? static_cast<QEXObject*>(document) : nullptr;
}

// Containers, of any kind.
class QEXContainerMember final : public QEXExtension<QEXILinkableObject> {
 public:
  QEXBaseUnknown* GetDocument() override { return DocumentOf(Object()); }
};

// The document that holds a geometry container; null for a container of no open document.
QEXBaseUnknown* DocumentOfGeometry(QEXGeoFactory* iContainer) {
  QEXDocument* document = iContainer ? QEXDocument::Of(iContainer) : nullptr;
  return document ? static_cast<QEXObject*>(document) : nullptr;
}

// Bodies: the document of their container, while they belong to it.
QEXBaseUnknown* DocumentOfBody(const QEXGeometryBody* iBody) {
  QEXGeometryContainer* container = iBody ? iBody->Container() : nullptr;
  return container ? DocumentOfGeometry(container) : nullptr;
}

class QEXBodyMember final : public QEXExtension<QEXILinkableObject> {
 public:
  QEXBaseUnknown* GetDocument() override { return DocumentOfBody(QEXGeometryBody::From(&Object())); }
};

// Cells, of any dimension: the document of the container that holds their geometry; a volume, which has
// none, that of its body.
class QEXCellMember final : public QEXExtension<QEXILinkableObject> {
 public:
  QEXBaseUnknown* GetDocument() override {
    const QEXCell_var cell(&Object());
    if (cell.IsNull()) return nullptr;
    QEXGeometry_var geometry;
    if (cell->GetGeometry(geometry.Out()) == S_OK && !geometry.IsNull()) {
      QEXGeoFactory_var container;
      return geometry->GetContainer(container.Out()) == S_OK ? DocumentOfGeometry(container.Get()) : nullptr;
    }
    const auto* place = dynamic_cast<const QEXGeometryCellPlace*>(&Object());
    return place && QEXGeometryCellPlace::ShapeOf(cell.Get()) ? DocumentOfBody(&place->Body()) : nullptr;
  }
};

// Features: their document, and their path from the part feature of a part document down through
// the features that own them.
class QEXFeatureMember final : public QEXExtension<QEXILinkableObject, QEXIBuildPath> {
 public:
  QEXBaseUnknown* GetDocument() override { return DocumentOf(Object()); }

  HRESULT BuildPath(QEXPathElement* iFatherPath, QEXPathElement** oPath) override {
    if (!oPath) return E_INVALIDARG;
    *oPath = nullptr;
    QEXDocument* document = QEXDocument::Of(&Object());
    if (!document) return E_FAIL;
    const std::vector<QEXISpecObject_var> own = OwnPath(*document);
    std::vector<QEXBaseUnknown*> elements;
    for (const QEXISpecObject_var& feature : own) elements.push_back(feature.Get());
    *oPath = QEXBuildPathBelow(iFatherPath, elements);
    return *oPath ? S_OK : E_FAIL;
  }

 private:
  // The feature's fathers from the root down, then the feature; below the part feature of a part
  // document when the root is another feature (the part's own features, those of its applicative
  // containers).
  std::vector<QEXISpecObject_var> OwnPath(const QEXDocument& iDocument) {
    std::vector<QEXISpecObject_var> fathers{QEXISpecObject_var(&Object())};
    while (QEXISpecObject_var father = QEXISpecObject_var::Adopt(fathers.back()->GetFather()))
      fathers.push_back(father);
    if (iDocument.GetKind() == QEXDocument::Kind::Part &&
        !QEXComCmp(fathers.back().Get(), iDocument.PartFeature().Get()))
      fathers.push_back(iDocument.PartFeature());
    return {fathers.rbegin(), fathers.rend()};
  }
};
}  // namespace

QEX_TIE(QEXContainerMember, QEXILinkableObject, kQEXContainerLateType);
QEX_TIE(QEXFeatureMember, QEXILinkableObject, "QEXFeature");
QEX_TIE(QEXCellMember, QEXILinkableObject, "QEXCell");
QEX_TIE(QEXBodyMember, QEXILinkableObject, "QEXBody");
QEX_TIE(QEXFeatureMember, QEXIBuildPath, "QEXFeature");
