// The placing of a constructed geometry's axis points on the TTRS it stands for.
#include "runtime/QEXObject.h"
#include "tolerancing/QEXComponentRegistration.h"
#include "tolerancing/QEXKEBComponent17.h"
#include "tolerancing/geometry/QEXConstructedGeometryData.h"

namespace {
class QEXTTRSPlacing final : public QEXObjectWith<QEXKEBComponent17> {
 public:
  QEXTTRSPlacing() : QEXObjectWith(QEXLateType::Declare("QEXTTRSPlacing")) {}

  // The point goes onto the TTRS's axis; the direction and the diameter it is given do not move it
  // further.
  HRESULT PlaceAxisPoint(QEXITTRS* iTTRS, double ioPoint[3], const double iDirection[3], double) override {
    if (!iDirection) return E_FAIL;
    return QEXPlaceOnAxis(iTTRS, ioPoint);
  }

 private:
  ~QEXTTRSPlacing() override = default;
};

QEX_NUMBERED_COMPONENT(QEXKEBComponentNumber::TTRSPlacing, QEXTTRSPlacing);
}  // namespace
