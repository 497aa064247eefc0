#pragma once

#include "features/QEXIUpgrade.h"
#include "math/QEXMathPlane.h"
#include "math/QEXMathPoint.h"
#include "runtime/QEXExtension.h"
#include "runtime/QEXList.h"

class QEXITPSViewList;

// The upgrade of extraction views that older data stored turned over: an inverted extraction view
// whose first source view stands at the start of the profile, facing against it, gets its source
// views in the reverse order, each placed on the plane the profile now gives it, and its annotations
// updated. Every run decides afresh; nothing records that a view was upgraded.
class QEXEUpgradeTPSExtrView final : public QEXExtension<QEXIUpgrade> {
 public:
  void Upgrade(QEXBaseUnknown* iContext) override;

 private:
  // Whether the first source view stands at the profile's first point and faces against its first
  // segment.
  static bool IsFirstViewReversed(QEXITPSViewList& iViews, const QEXList<QEXMathPoint>& iPoints);
  // Marks each annotation of the source views changed and updates it; an error raised by one update
  // is dropped and the next one is updated.
  void UpdateViewAnnotations();
};
