#include "features/QEXSpecIsClipSource.h"

// This host makes no clipboard copies of features, so no container is ever the source of one.
bool QEXSpecIsClipSource(QEXIContainer*) {
  return false;
}
