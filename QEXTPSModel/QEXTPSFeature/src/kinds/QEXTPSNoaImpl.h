#pragma once

#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXIKEBNoa.h"
#include "tolerancing/QEXIKEBNoaRepresentation.h"
#include "tolerancing/QEXITPSComponent.h"
#include "tolerancing/QEXITPSNoa.h"
#include "tolerancing/QEXITPSNoaRepresentation.h"
#include "tolerancing/QEXITPSPrivateAccess.h"
#include "tolerancing/QEXTPSMarkers.h"

// A note with object attributes: its two stored texts and the text parameter whose value it shows,
// its hyperlinks, what it shows (its texts or a ditto of a 2D detail) and its enhanced display. It
// keeps nothing of its own: everything is in the note's blocs.
class QEXTPSNoaImpl final
    : public QEXFeatureExtension<QEXITPSNoa, QEXIKEBNoa, QEXITPSNoaRepresentation, QEXIKEBNoaRepresentation,
                                 QEXITPSPrivateAccess, QEXITPSComponent, QEXITPSNonSemantic> {
 public:
  // QEXITPSNoa, QEXIKEBNoa
  HRESULT SetText1(const wchar_t* iText) override;
  HRESULT GetText1(wchar_t** oText) override;
  HRESULT SetParameterText(const wchar_t* iText) override;
  HRESULT GetParameterText(wchar_t** oText) override;
  HRESULT SetText2(const wchar_t* iText) override;
  HRESULT GetText2(wchar_t** oText) override;
  HRESULT GetHyperlinkCount(int* oCount) override;
  HRESULT GetHyperlink(int iIndex, wchar_t** oText) override;
  HRESULT AddHyperlink(const wchar_t* iText) override;
  HRESULT SetEnhancedFlag(bool iFlag) override;
  HRESULT GetEnhancedFlag(bool* oFlag) override;
  // QEXITPSNoaRepresentation, QEXIKEBNoaRepresentation
  HRESULT SetRepresentationType(int iType) override;
  HRESULT GetRepresentationType(int* oType) override;
  HRESULT SetDitto(QEXBaseUnknown* iDitto) override;
  HRESULT GetDitto(QEXIDftDitto** oDitto) override;
  HRESULT GetDitto(QEXI2DDitto** oDitto) override;
  HRESULT SetEnhancedMode(bool iMode) override;
  HRESULT GetEnhancedMode(bool* oMode) override;
  // QEXITPSPrivateAccess
  void GetTypeIID(const QEXIID** oIID) override;
  void GetBaseTypeIID(const QEXIID** oIID) override;

 private:
  // The attributes of the enhanced display, its bloc added with its defaults when missing; unbound
  // when it cannot be added.
  QEXAttributes EnhancedDisplay() const;
  // The ditto shown, asked for the interface.
  HRESULT Ditto(const QEXIID& iIID, void** oDitto) const;
  // Moves the ditto under the drafting view of the note's set when it stands elsewhere.
  void PlaceUnderDraftingView(QEXBaseUnknown& iDitto) const;
};
