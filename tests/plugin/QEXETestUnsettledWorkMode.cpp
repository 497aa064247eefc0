#include "runtime/QEXDictionary.h"
#include "ttrs/QEXITTRSWorkModeStatus.h"

namespace {
// The work mode of an annotation that can answer no question about it: every operation fails.
class QEXETestUnsettledWorkMode final : public QEXExtension<QEXITTRSWorkModeStatus> {
 public:
  HRESULT SetWorkMode(int) override { return E_FAIL; }
  HRESULT GetWorkMode(int*) override { return E_FAIL; }
  HRESULT UpdateWorkMode() override { return E_FAIL; }
  HRESULT IsWorkModeAllowed(int, bool*) override { return E_FAIL; }
  HRESULT ApplyWorkMode(int) override { return E_FAIL; }
};
}  // namespace

// A kind of tolerance declared by the tests whose own work mode stands before the library's.
QEX_TIE(QEXETestUnsettledWorkMode, QEXITTRSWorkModeStatus, "TestUnsettledTolerance");
