#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// A tolerance that applies to a collection of features, and whether it shows the combined-zone
// modifier: the operations of QEXITPSCZModifier, with its results, offered under any standard.
class QEXITPSCollectionOfFeatures : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSCollectionOfFeatures, "B3410E5B-39B4-41E4-AE20-C9EEF8E4C37A");

  virtual HRESULT SetDisplayCZModifier(bool iDisplay) = 0;
  virtual HRESULT GetDisplayCZModifier(bool* oDisplay) = 0;
};
QEX_IID(QEXITPSCollectionOfFeatures);
using QEXITPSCollectionOfFeatures_var = QEX_var<QEXITPSCollectionOfFeatures>;
