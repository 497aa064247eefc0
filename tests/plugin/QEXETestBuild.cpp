#include <string>
#include <vector>

#include "features/QEXIBuild.h"
#include "features/QEXISpecAttrAccess.h"
#include "features/QEXISpecObject.h"
#include "runtime/QEXDictionary.h"

namespace {
std::vector<std::string> gBuilt;

// Records the name of every feature it builds, in build order.
class QEXETestBuild final : public QEXExtension<QEXIBuild> {
 public:
  HRESULT Build() override {
    QEX_var<QEXISpecObject> feature(static_cast<QEXIBuild*>(this));
    gBuilt.push_back(feature->GetName().ConvertToChar());
    // A build that writes into its own feature, as most do.
    QEX_var<QEXISpecAttrAccess> access(feature);
    const QEXISpecAttrKey* builds = access->GetAttrKey("Builds");
    return builds ? access->SetInteger(builds, access->GetInteger(builds) + 1) : S_OK;
  }
};
}  // namespace

extern "C" QEX_LIBRARY_API const std::vector<std::string>* QEXTestBuiltFeatures() {
  return &gBuilt;
}

QEX_TIE(QEXETestBuild, QEXIBuild, "TestBuilt");
