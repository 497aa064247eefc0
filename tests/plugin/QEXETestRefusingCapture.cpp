#include "features/QEXISpecObject.h"
#include "runtime/QEXDictionary.h"
#include "tolerancing/QEXITPSSubscriber.h"

// A capture named "refusing..." cannot stop following what it shows, so it refuses any new drafting
// text: changing the text needs it to stop for a while.
namespace {
class QEXETestRefusingCapture final : public QEXExtension<QEXITPSSubscriber> {
 public:
  HRESULT Subscribe() override { return S_OK; }
  HRESULT Unsubscribe() override { return E_FAIL; }
};
}  // namespace

extern "C" QEX_LIBRARY_API int QEXTestConditionNamedRefusing(QEXBaseUnknown* iObject, const QEXIID&) {
  const QEX_var<QEXISpecObject> feature(iObject);
  return feature && feature->GetName().ConvertToChar().starts_with("refusing") ? 1 : 0;
}
QEX_TIE_IF(QEXETestRefusingCapture, QEXITPSSubscriber, "QEXTPSCapture", QEXTestConditionNamedRefusing);
