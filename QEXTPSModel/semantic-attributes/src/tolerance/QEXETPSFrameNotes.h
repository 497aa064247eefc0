#pragma once

#include <optional>

#include "support/QEXFeatureExtension.h"
#include "tolerancing/semantic/QEXIKEBReciprocity.h"
#include "tolerancing/semantic/QEXITPSNotesForGDT.h"
#include "tolerancing/semantic/QEXITPSReciprocity.h"
#include "tolerancing/semantic/QEXITPSSeparateFeatures.h"

// Three small properties of a tolerance of either kind, each kept in the tolerance's attributes, none
// added to an older tolerance. None keeps anything.

// The reciprocity requirement, which goes with a maximum or least material condition on the value.
class QEXETPSReciprocity final : public QEXFeatureExtension<QEXIKEBReciprocity, QEXITPSReciprocity> {
 public:
  HRESULT SetReciprocity(bool iOn) override;
  HRESULT GetReciprocity(bool* oOn) override;

 private:
  // Whether the tolerance's value carries a condition that reciprocity can go with; nothing when the
  // standard offers no reciprocity or the tolerance has no material condition.
  std::optional<bool> TakesReciprocity() const;
};

// The note texts of the tolerance frame and the automatic display position of the notes.
class QEXETPSNotesForGDT final : public QEXFeatureExtension<QEXITPSNotesForGDT> {
 public:
  HRESULT SetAutoDisplayPosition(int iPosition) override;
  HRESULT GetAutoDisplayPosition(int* oPosition) override;
  HRESULT SetNoteText(int iIndex, const QEXUnicodeString& iText) override;
  HRESULT GetNoteText(int iIndex, QEXUnicodeString& oText) override;
};

// Separated features have no meaning yet: the interface's operations answer E_NOTIMPL.
class QEXETPSSeparatedFeatures final : public QEXFeatureExtension<QEXITPSSeparateFeatures> {};
