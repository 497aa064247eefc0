#include <string>
#include <vector>

#include "features/QEXIBuild.h"
#include "features/QEXIContainer.h"
#include "features/QEXISpecAttrAccess.h"
#include "features/QEXISpecObject.h"
#include "runtime/QEXDictionary.h"

namespace {
std::vector<std::string> gBuilt;

// Updates every other feature of the container that has a build, from inside this build.
HRESULT UpdateTheOthers(const QEX_var<QEXISpecObject>& iFeature) {
  QEX_var<QEXIContainer> container = QEX_var<QEXIContainer>::Adopt(iFeature->GetOwningContainer());
  QEXListValQEXBaseUnknown_var built;
  container->ListMembersOfType("QEXIBuild", built);
  for (int i = 1; i <= built.Size(); ++i) {
    QEX_var<QEXISpecObject> other(built[i]);
    if (!(other == iFeature) && FAILED(other->Update())) return E_FAIL;
  }
  return S_OK;
}

// Counts a build in the "Builds" of each feature of the list "Inputs": an edit of features that the
// update may have walked already.
HRESULT EditTheInputs(const QEX_var<QEXISpecObject>& iFeature) {
  QEX_var<QEXISpecAttrAccess> access(iFeature);
  const QEXISpecAttrKey* inputs = access->GetAttrKey("Inputs");
  for (int position = 1; position <= access->GetListSize(inputs); ++position) {
    QEX_var<QEXISpecObject> input = QEX_var<QEXISpecObject>::Adopt(access->GetSpecObject(inputs, position));
    QEX_var<QEXISpecAttrAccess> edited(input);
    if (!edited) continue;
    const QEXISpecAttrKey* builds = edited->GetAttrKey("Builds");
    if (FAILED(edited->SetInteger(builds, edited->GetInteger(builds) + 1))) return E_FAIL;
  }
  return S_OK;
}

// Records the name of every feature it builds, in build order, and counts its builds in "Builds".
// Named "fails", the build fails; "nests", it updates the container's other features; "reenters",
// it updates its own feature; "edits", it edits the features of its "Inputs".
class QEXETestBuild final : public QEXExtension<QEXIBuild> {
 public:
  HRESULT Build() override {
    QEX_var<QEXISpecObject> feature(static_cast<QEXIBuild*>(this));
    const std::string name = feature->GetName().ConvertToChar();
    gBuilt.push_back(name);
    if (name == "fails") return E_FAIL;
    if (name == "nests" && FAILED(UpdateTheOthers(feature))) return E_FAIL;
    if (name == "reenters" && FAILED(feature->Update())) return E_FAIL;
    if (name == "edits" && FAILED(EditTheInputs(feature))) return E_FAIL;
    // A build that writes into its own feature, as most do.
    QEX_var<QEXISpecAttrAccess> access(feature);
    const QEXISpecAttrKey* builds = access->GetAttrKey("Builds");
    return builds ? access->SetInteger(builds, access->GetInteger(builds) + 1) : S_OK;
  }
};
}  // namespace

extern "C" QEX_LIBRARY_API std::vector<std::string>* QEXTestBuiltFeatures() {
  return &gBuilt;
}

QEX_TIE(QEXETestBuild, QEXIBuild, "TestBuilt");
