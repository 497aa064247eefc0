#pragma once

#include "features/QEXIContainer.h"
#include "features/QEXISpecObject.h"

// The feature modeler's creator of features with typed blocs: a new feature of the late type in the
// container, under that name, its type's creation hook run; null for a null container, a late type the
// catalog does not declare, or a container that can no longer create features.
inline QEXISpecObject_var QEXCreateEarlySpec(const QEXUnicodeString& iName, const char* iLateType,
                                             QEXIContainer* iContainer) {
  QEXISpecObject_var feature;
  if (!iContainer || FAILED(iContainer->CreateFeature(iLateType, iName, feature.Out()))) return nullptr;
  return feature;
}
