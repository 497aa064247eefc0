#include <array>

#include "drafting/QEXIDrwProperties.h"
#include "drafting/elements/QEXDrwElement.h"
#include "features/QEXIBuild.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXExtension.h"

namespace {
// The sizes of an element's box, as they stand in its attributes.
std::array<double, 2> BoxSizes(QEXISpecObject& iElement) {
  const QEXAttributes attributes(&iElement);
  std::array<double, 2> sizes{};
  attributes.Read(drw::attr::Width, sizes[0]);
  attributes.Read(drw::attr::Height, sizes[1]);
  return sizes;
}

// The box of a drafting element, measured anew from its content by the element's own build.
class QEXDrwProperties final : public QEXExtension<QEXIDrwProperties> {
 public:
  HRESULT UpdateProperties(int& oUpdated) override {
    oUpdated = 0;
    if (Target().IsRemoved()) return E_FAIL;
    const QEXISpecObject_var element(&Target());
    const QEX_var<QEXIBuild> build(&Target());
    if (element.IsNull() || build.IsNull()) return E_FAIL;
    const std::array<double, 2> before = BoxSizes(*element);
    QEX_TRY(build->Build());
    const std::array<double, 2> after = BoxSizes(*element);
    for (std::size_t size = 0; size < before.size(); ++size)
      if (before[size] != after[size]) ++oUpdated;
    return S_OK;
  }
};
}  // namespace

QEX_TIE(QEXDrwProperties, QEXIDrwProperties, kQEXDrwElementLateType);
