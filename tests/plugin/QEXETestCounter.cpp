#include <string_view>

#include "plugin/QEXITestCounter.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXError.h"
#include "runtime/QEX_var.h"

namespace {
int gCounterEnabled = 1;

class QEXETestCounter final : public QEXExtension<QEXITestCounter, QEXITestLabel, QEXITestPlainCount> {
 public:
  int PlainCount() override { return _count; }
  HRESULT Increment() override {
    ++_count;
    return S_OK;
  }
  int Count() const override { return _count; }
  const char* Label() const override { return "counter"; }

 private:
  int _count = 0;
};

class QEXETestDelegated final : public QEXExtension<QEXITestDelegated> {
 public:
  const char* TargetTypeName() const override { return Target().LateType().Name().c_str(); }
};

class QEXETestRaising final : public QEXExtension<QEXITestRaising> {
 public:
  QEXETestRaising() {
    if (QEX_var<QEXITestCounter> counter(&Object()); counter) counter->Increment();
    throw QEXError("the planned failure of a constructor");
  }
};

class QEXETestPlainTarget final : public QEXExtension<QEXITestPlainTarget> {
 public:
  const char* PlainTargetTypeName() override { return Target().LateType().Name().c_str(); }
};
}  // namespace

extern "C" QEX_LIBRARY_API int QEXTestConditionCounter(QEXBaseUnknown*, const QEXIID&) {
  return gCounterEnabled;
}
extern "C" QEX_LIBRARY_API void QEXTestSetCounterEnabled(int iEnabled) {
  gCounterEnabled = iEnabled;
}

// Plain objects, and features of the modeler's test type.
constexpr std::string_view kCountedTypes[] = {"TestFeature", "TestFeatureType"};
QEX_TIE_IF(QEXETestCounter, QEXITestCounter, kCountedTypes, QEXTestConditionCounter);
QEX_TIE(QEXETestCounter, QEXITestLabel, "TestFeature");
// The plain count on plain objects under the counter's condition, and through further lines of the
// same class and interface on the modeler's type, unconditionally.
QEX_TIE_IF(QEXETestCounter, QEXITestPlainCount, "TestFeature", QEXTestConditionCounter);
QEX_TIE_MORE(QEXETestCounter, QEXITestPlainCount, "TestFeatureType");
QEX_TIE(QEXETestPlainTarget, QEXITestPlainTarget, "TestDelegate");
QEX_TIE(QEXETestDelegated, QEXITestDelegated, "TestDelegate");
constexpr std::string_view kRaisingTypes[] = {"TestFeature", "TestDelegate"};
QEX_TIE(QEXETestRaising, QEXITestRaising, kRaisingTypes);

// Counterparts label themselves too, so that a delegating object shows that its own extensions win.
class QEXETestDelegateLabel final : public QEXExtension<QEXITestLabel> {
 public:
  const char* Label() const override { return "delegate"; }
};
QEX_TIE(QEXETestDelegateLabel, QEXITestLabel, "TestDelegate");

// A condition that looks at the interface asked for: "TestChooser" objects answer the label alone.
extern "C" QEX_LIBRARY_API int QEXTestConditionLabelOnly(QEXBaseUnknown*, const QEXIID& iAsked) {
  return iAsked == QEXITestLabel::kIID;
}
class QEXETestChooser final : public QEXExtension<QEXITestLabel, QEXITestCounter> {
 public:
  const char* Label() const override { return "chooser"; }
  HRESULT Increment() override { return S_OK; }
  int Count() const override { return 0; }
};
QEX_TIE_IF(QEXETestChooser, QEXITestLabel, "TestChooser", QEXTestConditionLabelOnly);
QEX_TIE_IF(QEXETestChooser, QEXITestCounter, "TestChooser", QEXTestConditionLabelOnly);
