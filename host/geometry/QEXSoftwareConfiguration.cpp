/*
 * Makes the configuration object that answers one fixed modeler level. Its late type is declared
 * once, on first use, and shared by every instance of the class.
 */
#include "geometry/QEXSoftwareConfiguration.h"

#include "runtime/QEXObject.h"

namespace {
class SoftwareConfiguration final : public QEXObjectWith<QEXSoftwareConfiguration> {
 public:
  SoftwareConfiguration() : QEXObjectWith(Type()) {}
  int GetLevel() override { return kQEXCurrentModelerLevel; }

 private:
  ~SoftwareConfiguration() override = default;
  static const QEXLateType& Type() {
    static const QEXLateType& type = QEXLateType::Declare("QEXSoftwareConfiguration");
    return type;
  }
};
}  // namespace

QEXSoftwareConfiguration* QEXCreateSoftwareConfiguration() {
  return new SoftwareConfiguration;
}
