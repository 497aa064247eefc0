/*
 * Restores the unit state that the whole process shares; both names must be ones the dictionary
 * finds.
 */
#include "knowledge/QEXHostKnowledge.h"

#include "knowledge/QEXParmDictionary.h"

void QEXHostKnowledge::Reset() {
  for (const char* name : {"LENGTH", "ANGLE"}) {
    QEXCkeMagnitude* magnitude = QEXParmDictionary::FindMagnitude(name);
    magnitude->SetCurrentUnit(magnitude->StoredUnit().Name());
  }
  SetScalesServicesAvailable(true);
}
