#pragma once

#include "features/QEXOsmEarlyEmulator.h"
#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXITPSComponent.h"
#include "tolerancing/QEXITPSPrivateAccess.h"
#include "tolerancing/QEXITPSText.h"
#include "tolerancing/QEXTPSMarkers.h"

// A text: what its drafting text shows, and whether it is drawn parallel to the screen (a property of
// the feature). It keeps nothing of its own.
class QEXTPSTextImpl final
    : public QEXFeatureExtension<QEXITPSText, QEXITPSPrivateAccess, QEXITPSComponent, QEXITPSNonSemantic> {
 public:
  HRESULT SetText(const wchar_t* iText) override;
  HRESULT GetText(wchar_t** oText) override;
  HRESULT SetDisplayParallelOnScreen(bool iOn) override;
  HRESULT GetDisplayParallelOnScreen(bool* oOn) override;
  void GetTypeIID(const QEXIID** oIID) override;
  void GetBaseTypeIID(const QEXIID** oIID) override;
};

// The hooks of the text type: a text taken out of its set is taken out of the set's assembly-level
// twin too.
class QEXTPSTextEarlyEmulator final : public QEXOsmEarlyEmulator {
 public:
  bool OnRemove(QEXISpecObject* iFeature, bool iClosing) override;
};

// The hooks of the other annotation kinds, of views and of the constructed-geometry manager: the
// modeler's own, none added.
class QEXTPSEarlyEmulator final : public QEXOsmEarlyEmulator {};
