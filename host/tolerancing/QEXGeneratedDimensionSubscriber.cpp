#include <vector>

#include "knowledge/QEXEventCallbacks.h"
#include "knowledge/QEXIParmEvents.h"
#include "runtime/QEXDictionary.h"
#include "tolerancing/QEXITPSGenerativeDimension.h"
#include "tolerancing/QEXITPSSubscriber.h"

namespace {
// The subscription of a dimension to the knowledge parameters it is generated from: while it is
// subscribed, each change of one of them brings its limits in step with the parameter's tolerance.
class QEXGeneratedDimensionSubscriber final : public QEXExtension<QEXITPSSubscriber> {
 public:
  ~QEXGeneratedDimensionSubscriber() override { Forget(); }

  HRESULT Subscribe() override {
    if (Target().IsRemoved()) return E_FAIL;
    Forget();
    const QEXITPSGenerativeDimension_var generated(&Object());
    QEXListPtrQEXISpecObject* listed = nullptr;
    QEXISpecObject_var feature;
    // A dimension that is not generated follows nothing.
    if (generated.IsNull() || FAILED(generated->GetGeneratingFeature(&listed, feature.Out())) || !listed)
      return S_OK;
    const std::unique_ptr<QEXListPtrQEXISpecObject> parameters(listed);
    QEXObject* dimension = &Object();
    for (const QEXISpecObject_var& parameter : *parameters) {
      const QEX_var<QEXIParmEvents> events(parameter.Get());
      if (events.IsNull()) continue;
      // A change of the tolerance is a change of the parameter's definition.
      if (static_cast<int>(events->GetEventLevel()) < static_cast<int>(QEXCkeEventLevel::Definition))
        events->SetEventLevel(QEXCkeEventLevel::Definition);
      const QEXCallbackId callback =
          QEXEventCallbacks::AddCallback(parameter.Get(), events->GetChangeEvent(), [dimension] {
            if (const QEXITPSGenerativeDimension_var followed(dimension); !followed.IsNull())
              followed->UpdateLimitsFromParameter();
          });
      if (callback != 0) _callbacks.push_back(callback);
    }
    generated->UpdateLimitsFromParameter();
    return S_OK;
  }

  HRESULT Unsubscribe() override {
    if (Target().IsRemoved()) return E_FAIL;
    Forget();
    return S_OK;
  }

 private:
  void Forget() {
    for (const QEXCallbackId callback : _callbacks) QEXEventCallbacks::RemoveCallback(callback);
    _callbacks.clear();
  }

  std::vector<QEXCallbackId> _callbacks;
};
}  // namespace

// The dimensions that may be generated from a feature of the part.
constexpr std::string_view kGeneratedDimensions[] = {"QEXTPSNonSemanticDimension", "QEXTPSDimension",
                                                     "QEXTPSBasicDim"};
QEX_TIE(QEXGeneratedDimensionSubscriber, QEXITPSSubscriber, kGeneratedDimensions);
