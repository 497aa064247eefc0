#include "QEXComponentJournal.h"
#include "QEXComponentRegistration.h"
#include "runtime/QEXObject.h"
#include "tolerancing/QEXTPSComponent26.h"
#include "ttrs/QEXTTRSSet.h"

namespace {
HRESULT Record(const char* iOperation, QEXITTRS* iTTRS) {
  if (!iTTRS) return E_INVALIDARG;
  QEXRecordComponentNotification({iOperation, {QEXIdentityOf(iTTRS)}, {}});
  return S_OK;
}

class QEXTPSTTRSContext final : public QEXObjectWith<QEXTPSComponent26> {
 public:
  QEXTPSTTRSContext() : QEXObjectWith(QEXLateType::Declare("QEXTPSTTRSContext")) {}

  HRESULT TTRSLinked(QEXITTRS* iTTRS) override { return Record("QEXTPSComponent26::TTRSLinked", iTTRS); }
  HRESULT TTRSUnlinked(QEXITTRS* iTTRS) override { return Record("QEXTPSComponent26::TTRSUnlinked", iTTRS); }

  HRESULT GetTTRSContext(int, QEXBaseUnknown* iObject, QEXITTRSFactory** oFactory, QEXITTRSSet** oSet,
                         QEXITTRSCreationContext** oContext, int*, int) override {
    return QEXGetTTRSContext(iObject, oFactory, oSet, oContext);
  }

 private:
  ~QEXTPSTTRSContext() override = default;
};

QEX_NUMBERED_COMPONENT(QEXTPSComponentNumber::TTRSContext, QEXTPSTTRSContext);
}  // namespace
