#pragma once

#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXITPSComponent.h"
#include "tolerancing/QEXITPSFlagNote.h"
#include "tolerancing/QEXITPSPrivateAccess.h"
#include "tolerancing/QEXTPSMarkers.h"

// A flag note: what its drafting text shows, the text it keeps in its text bloc, and its hyperlinks.
class QEXTPSFlagNoteImpl final : public QEXFeatureExtension<QEXITPSFlagNote, QEXITPSPrivateAccess,
                                                            QEXITPSComponent, QEXITPSNonSemantic> {
 public:
  HRESULT SetText(const wchar_t* iText) override;
  HRESULT GetText(wchar_t** oText) override;
  HRESULT SetTextData(const wchar_t* iText) override;
  HRESULT GetTextData(wchar_t** oText) override;
  HRESULT GetHyperlinkCount(int* oCount) override;
  HRESULT GetHyperlink(int iIndex, wchar_t** oText) override;
  void GetTypeIID(const QEXIID** oIID) override;
  void GetBaseTypeIID(const QEXIID** oIID) override;
};
