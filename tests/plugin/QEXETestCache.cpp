/*
 * Gives the test types a cache that holds one object until it is replaced or ReleaseCaches drops
 * it.
 */
#include <string_view>

#include "plugin/QEXITestCounter.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEX_var.h"

namespace {
class QEXETestCache final : public QEXExtension<QEXITestCache> {
 public:
  QEXETestCache() {
    // Asks the object for this interface while the extension is still being constructed; the flag
    // is true only if the answer is this very instance.
    QEX_var<QEXITestCache> self(&Object());
    _constructedBound = self.Get() == static_cast<QEXITestCache*>(this);
  }
  void Hold(QEXBaseUnknown* iObject) override { _held = iObject; }
  bool Holds() const override { return !_held.IsNull(); }
  bool ConstructedBound() const override { return _constructedBound; }
  void ReleaseCaches() override { _held = nullptr; }

 private:
  QEXBaseUnknown_var _held;
  bool _constructedBound = false;
};
}  // namespace

// Features of the modeler's test type, and the modeler's test containers.
constexpr std::string_view kCachingTypes[] = {"TestFeatureType", "TestCont"};
QEX_TIE(QEXETestCache, QEXITestCache, kCachingTypes);
