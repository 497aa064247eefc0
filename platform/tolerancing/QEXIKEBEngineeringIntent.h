#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The engineering intent of a container: the feature that records what the annotations of a part are
// meant to achieve. Its three operations are kept for later use: each answers E_FAIL.
class QEXIKEBEngineeringIntent : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBEngineeringIntent, "10B8A062-9C6D-4AA2-998E-693CECF3E89E");

  virtual HRESULT Reserved1() = 0;
  virtual HRESULT Reserved2() = 0;
  virtual HRESULT Reserved3() = 0;
};
QEX_IID(QEXIKEBEngineeringIntent);
using QEXIKEBEngineeringIntent_var = QEX_var<QEXIKEBEngineeringIntent>;

// The maker of engineering intents, answered by the containers that hold annotation sets.
class QEXIKEBEngineeringIntentFactory : public IUnknown {
  QEX_INTERFACE(QEXIKEBEngineeringIntentFactory, "0A4F03B6-BE45-4E03-BC94-B3666B9F87F4");

  // A new engineering intent of the container, named "Engineering Intent", with a reference for the
  // caller. E_FAIL, and null, for a null output or when none could be made; a feature that was made
  // but does not answer the interface stays in the container.
  virtual HRESULT CreateEngineeringIntent(QEXIKEBEngineeringIntent** oIntent) = 0;
};
QEX_IID(QEXIKEBEngineeringIntentFactory);
