/*
 * Implements a numbered tolerancing component that journals TTRS link changes and answers queries
 * about a TTRS. The two link calls only record the operation and the identity of the TTRS. The
 * context and matcher queries go to helpers declared elsewhere, while the element query combines
 * the cells of a TTRS with the container of its feature. The class adds no fields, so no method
 * here relies on an earlier call.
 */
#include "QEXComponentJournal.h"
#include "QEXComponentRegistration.h"
#include "QEXTTRSElements.h"
#include "features/QEXISpecObject.h"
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

  HRESULT GetTTRSElements(QEXITTRS* iTTRS, QEXListValQEXBaseUnknown_var& ioElements,
                          QEXBaseUnknown** oContainer) override {
    if (!oContainer) return E_INVALIDARG;
    *oContainer = nullptr;
    if (!iTTRS) return E_INVALIDARG;
    // Cells and feature are both obtained before anything is appended, so a failure leaves
    // ioElements as it came in and the container null.
    const QEXListPtrQEXCell cells = QEXCellsOfTTRS(*iTTRS);
    const QEXISpecObject_var feature(iTTRS);
    if (cells.IsEmpty() || feature.IsNull()) return E_FAIL;
    // Cells go after whatever the list already holds: two entries and three cells give five.
    for (const QEXCell_var& cell : cells) ioElements.Append(QEXBaseUnknown_var(cell.Get()));
    *oContainer = feature->GetContainer();
    return S_OK;
  }

  HRESULT CreateMatcher(int, QEXBaseUnknown* iDescription, QEXTPSTTRSMatcher** oMatcher,
                        QEXBaseUnknown** oSecond, QEXBaseUnknown** oThird, int*) override {
    // Both extra outputs are optional, and are nulled even when creating the matcher fails.
    for (QEXBaseUnknown** unused : {oSecond, oThird})
      if (unused) *unused = nullptr;
    return QEXCreateTTRSMatcher(iDescription, oMatcher);
  }

 private:
  ~QEXTPSTTRSContext() override = default;
};

QEX_NUMBERED_COMPONENT(QEXTPSComponentNumber::TTRSContext, QEXTPSTTRSContext);
}  // namespace
