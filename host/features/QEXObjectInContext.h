#pragma once

#include "features/QEXOmbObjectInContext.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXObject.h"
#include "runtime/QEXRef.h"

// A designation of a live host object: a feature, or an object of a product structure.
class QEX_HOST_API QEXObjectInContext final : public QEXObjectWith<QEXOmbObjectInContext> {
 public:
  // A designation of the object, with a reference for the caller; null for no host object. It may
  // designate a removed object, which it then no longer gives.
  static QEXOmbObjectInContext* Designate(QEXBaseUnknown* iObject);

  QEXBaseUnknown* GetObject() override;

 private:
  explicit QEXObjectInContext(QEXObject& iObject);
  ~QEXObjectInContext() override = default;

  QEXRef<QEXObject> _object;
};
