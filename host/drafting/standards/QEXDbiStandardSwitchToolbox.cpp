/*
 * Tells whether a target's document can take a drafting standard, and makes a chosen one current.
 * The target leads to the drafting container and the name to the compiled standard.
 * ImportDftStandard makes both checks itself, so it needs no earlier call to the other two.
 */
#include "drafting/QEXDbiStandardSwitchToolbox.h"

#include "QEXDraftingStandards.h"

namespace {
// What CheckStdCanBeImported answers.
enum class ImportCheck { Importable = 0, UnknownStandard = 1, NoDraftingContainer = 2 };
// What SmartInitializeDftStandard answers.
enum class Initialisation { NoDraftingContainer = -1, HasStandard = 0, ImportFirstStandard = 1 };
}  // namespace

// Only reports: it neither creates a container nor sets a standard.
int QEXDbiStandardSwitchToolbox::SmartInitializeDftStandard(QEXBaseUnknown* iTarget) {
  QEXFeatureContainer* container = QEXDraftingContainerOf(iTarget);
  if (!container) return static_cast<int>(Initialisation::NoDraftingContainer);
  return static_cast<int>(QEXCurrentStandard(*container) ? Initialisation::HasStandard
                                                         : Initialisation::ImportFirstStandard);
}

int QEXDbiStandardSwitchToolbox::CheckStdCanBeImported(QEXBaseUnknown* iTarget, const QEXUnicodeString& iName,
                                                       int) {
  // The name comes first, so an unknown name on a target without a container answers 1, not 2.
  if (!QEXFindStandard(iName.ConvertToChar())) return static_cast<int>(ImportCheck::UnknownStandard);
  if (!QEXDraftingContainerOf(iTarget)) return static_cast<int>(ImportCheck::NoDraftingContainer);
  return static_cast<int>(ImportCheck::Importable);
}

HRESULT QEXDbiStandardSwitchToolbox::ImportDftStandard(QEXBaseUnknown* iTarget,
                                                       const QEXUnicodeString& iName) {
  const QEXCompiledStandard* standard = QEXFindStandard(iName.ConvertToChar());
  if (!standard) return E_INVALIDARG;
  QEXFeatureContainer* container = QEXDraftingContainerOf(iTarget);
  if (!container) return E_FAIL;
  // Importing the standard that is already current changes nothing and still answers S_OK.
  QEXMakeStandardCurrent(*container, *standard);
  return S_OK;
}
