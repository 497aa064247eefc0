#include "drafting/leaders/QEXDrwLinks.h"
#include "runtime/QEXDictionary.h"
#include "tolerancing/QEXITPSSubscriber.h"

namespace {
// The subscription of a drafting element's or leader's associative link: whether it follows its
// geometric element.
class QEXDrwLinkSubscriber final : public QEXExtension<QEXITPSSubscriber> {
 public:
  HRESULT Subscribe() override { return Follow(true); }
  HRESULT Unsubscribe() override { return Follow(false); }

 private:
  HRESULT Follow(bool iFollow) {
    if (Target().IsRemoved()) return E_FAIL;
    return QEXDrwFollowElement(&Target(), iFollow);
  }
};
}  // namespace

constexpr std::string_view kLinkTypes[] = {kQEXDrwAssociativePositionLateType,
                                           kQEXDrwAssociativeOrientationLateType};
QEX_TIE(QEXDrwLinkSubscriber, QEXITPSSubscriber, kLinkTypes);
