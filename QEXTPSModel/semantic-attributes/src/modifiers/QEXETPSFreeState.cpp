#include "modifiers/QEXETPSFreeState.h"

#include <string_view>

#include "runtime/QEXJournal.h"
#include "support/QEXTPSAttributeNames.h"

namespace {
enum class FreeState : int { Unspecified = -1, Applies = 0, DoesNotApply = 1 };

// The journal level from which dimensions take the free-state modifier.
constexpr std::string_view kFreeStateJournalLevel = "QEX_KEB_Free_State_On_Dim";
constexpr int kFreeStateOnDimensionsLevel = 1;
}  // namespace

HRESULT QEXETPSFreeState::SetFreeState(int iValue) {
  if (iValue < static_cast<int>(FreeState::Unspecified) || iValue > static_cast<int>(FreeState::DoesNotApply))
    return E_FAIL;
  return Attributes().Write(attr::FreeState, iValue);
}

HRESULT QEXETPSFreeState::GetFreeState(int* oValue) {
  if (!oValue || !Attributes().Holds(attr::FreeState)) return E_FAIL;
  return Attributes().Read(attr::FreeState, *oValue);
}

// Whether a dimension offers the free-state modifier: always, but while an older journal recorded
// without it is replayed.
extern "C" QEX_LIBRARY_API int QEXTPSConditionFreeStateOnDim(QEXBaseUnknown* iObject, const QEXIID&) {
  if (!iObject) return 1;
  switch (QEXJournal::Mode()) {
    case QEXJournalMode::Recording:
      QEXJournal::RecordLevel(kFreeStateJournalLevel, kFreeStateOnDimensionsLevel);
      return 1;
    case QEXJournalMode::Replaying:
      return QEXJournal::ReplayedLevel(kFreeStateJournalLevel) >= kFreeStateOnDimensionsLevel ? 1 : 0;
    case QEXJournalMode::None:
    default:
      return 1;
  }
}
