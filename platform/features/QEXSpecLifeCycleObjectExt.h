#pragma once

#include "features/LifeCycleObject.h"
#include "runtime/QEXExtension.h"

// Removes a feature the modeler's way: the type's removal hook (father still reachable), then what it
// owns, then the links to it and from it. The feature stays an identity for the handles that outlive it.
QEX_HOST_API void QEXRemoveFeature(QEXBaseUnknown* iFeature, int iClosing);

// The modeler's own removal, served on every feature; a type's extension derives from it, cuts what
// would dangle and calls it last.
class QEX_HOST_API QEXSpecLifeCycleObjectExt : public QEXExtension<LifeCycleObject> {
 public:
  void remove(int iClosing) override { QEXRemoveFeature(&Object(), iClosing); }
};
