#include <string>
#include <vector>

#include "features/QEXISpecAttrAccess.h"
#include "features/QEXISpecObject.h"
#include "features/QEXSpecLifeCycleObjectExt.h"
#include "runtime/QEXDictionary.h"

namespace {
std::vector<std::string> gRemovals;

// A type's own removal: records whether links still reach the feature, then hands over to the
// modeler's removal.
class QEXETestLifeCycle final : public QEXSpecLifeCycleObjectExt {
 public:
  void remove(int iClosing) override {
    QEX_var<QEXISpecAttrAccess> access(&Object());
    const bool pointed = access->ListPointingObjects(QEXISpecObject::kIID) != nullptr;
    gRemovals.push_back(pointed ? "LifeCycleObject: pointed" : "LifeCycleObject: not pointed");
    QEXSpecLifeCycleObjectExt::remove(iClosing);
  }
};
}  // namespace

extern "C" QEX_LIBRARY_API std::vector<std::string>* QEXTestRemovals() {
  return &gRemovals;
}

QEX_TIE(QEXETestLifeCycle, LifeCycleObject, "TestRemoved");
