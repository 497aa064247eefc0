#pragma once

#include <memory>

#include "drafting/QEXIDftCoordDimension.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXExtension.h"

// A drafting coordinate dimension: the coordinates of the vertex or point that is its geometric
// element (QEXIDrwDimDimensionMdl, position 1), read anew at each call.
class QEX_HOST_API QEXDrwCoordDimension final : public QEXExtension<QEXIDftCoordDimension> {
 public:
  QEXDrwCoordDimension();

  HRESULT GetCoordinates(int& oMode, double& oX, double& oY, double& oZ) override;
  HRESULT SetMode(int iMode) override;

 private:
  // Its mode, kept once for its element.
  struct Content {
    explicit Content(QEXObject&) {}

    QEXDftCoordMode Mode = QEXDftCoordMode::Spatial;
  };

  std::shared_ptr<Content> _content;
};
