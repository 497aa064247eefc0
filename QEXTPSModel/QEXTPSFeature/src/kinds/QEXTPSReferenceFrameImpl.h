#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "features/QEXOsmEarlyEmulator.h"
#include "runtime/QEXCompactVector.h"
#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXIKEBReferenceFrame.h"
#include "tolerancing/QEXITPSComponent.h"
#include "tolerancing/QEXITPSPrivateAccess.h"
#include "tolerancing/QEXITPSPrivateBuild.h"
#include "tolerancing/QEXITPSReferenceFrame.h"
#include "tolerancing/QEXTPSMarkers.h"

// What follows a datum of a frame in its frame data.
enum class QEXTPSFrameSeparator : int {
  // The next datum follows in the same compartment with nothing between (any other stored value).
  Juxtaposed = 0,
  // The next datum starts the next compartment.
  NextCompartment = 1,
  // The datum and the next form a common datum: "A-B".
  Common = 2,
};

// A datum reference frame: its datums in reading order with the separator after each, the three
// compartment texts that its build writes from their labels, its axis system and degrees of freedom,
// and the modifiers that apply to a compartment (the modifiers' own extensions answer for them). The
// texts are parsed by the frame text parser, or handed to the frame expert under a standard of level
// 3 or more of the ISO family; from level 2 on the texts read back are the expert's, modifiers and all.
class QEXTPSReferenceFrameImpl final
    : public QEXFeatureExtension<QEXITPSReferenceFrame, QEXIKEBReferenceFrame, QEXITPSPrivateBuild,
                                 QEXITPSPrivateAccess, QEXITPSDatum, QEXITPSComponent> {
 public:
  HRESULT SetBoxTexts(const wchar_t* iBox1, const wchar_t* iBox2, const wchar_t* iBox3,
                      wchar_t** oMessage) override;
  HRESULT GetBoxTexts(wchar_t** oBox1, wchar_t** oBox2, wchar_t** oBox3) override;
  HRESULT GetDatums(QEXITPSList** oDatums) override;
  HRESULT SetAxisSystem(const QEX_var<QEXITTRS>& iAxisSystem) override;
  HRESULT GetAxisSystem(QEX_var<QEXITTRS>& oAxisSystem) override;
  HRESULT SetDegreesOfFreedom(int iIndex, int iValue) override;
  HRESULT GetDegreesOfFreedom(int iIndex, int* oValue) override;
  HRESULT GetBoxDatums(int iBox, QEXListValQEXBaseUnknown_var& oDatums) override;
  HRESULT GetBoxModifiers(int iBox, int* oCount, const QEXIID*** oKinds,
                          QEXListValQEXBaseUnknown_var& oModifiers) override;

  HRESULT SetAxisSystem(QEX_var<QEXITTRS> iAxisSystem) override;
  HRESULT AppendAxisSystem(QEXITTRSList* ioList) override;

  HRESULT Build() override;

  void GetTypeIID(const QEXIID** oIID) override;
  void GetBaseTypeIID(const QEXIID** oIID) override;

  // Whether the frame's compartment texts are those its build would write from its datums' labels;
  // true for a frame whose build would write nothing.
  static bool ShowsItsLabels(QEXBaseUnknown* iFrame);
  // The same for this frame. A frame found showing them is not read again while neither it nor any
  // feature the answer was read from has changed since: an edit anywhere in the part reaches every
  // frame, and few are edits of a frame's datums or texts.
  bool StillShowsItsLabels();

  void ReleaseCaches() override;

 private:
  struct StandardLevel {
    bool ISO = false;
    int Level = 0;
  };
  StandardLevel ReadStandard() const;
  HRESULT WriteAxisSystem(const QEX_var<QEXITTRS>& iAxisSystem);
  // Writes the frame from its texts; a failure leaves the compartment texts as they were.
  HRESULT WriteTexts(const wchar_t* iBox1, const wchar_t* iBox2, const wchar_t* iBox3);
  HRESULT ParseTexts(const wchar_t* iBox1, const wchar_t* iBox2, const wchar_t* iBox3);
  HRESULT HandTextsToExpert(const wchar_t* iBox1, const wchar_t* iBox2, const wchar_t* iBox3);
  // The separators, when there is one fewer than there are datums (none for a frame without datums).
  std::optional<std::vector<int>> ConsistentSeparators() const;
  static std::optional<std::vector<int>> ConsistentSeparators(const QEXAttributes& iFrame);
  // The texts of the three compartments from the datums' labels; none for an inconsistent frame.
  static std::optional<std::array<QEXUnicodeString, 3>> LabelTexts(const QEXAttributes& iFrame);
  // Calls iVisit with each feature that the answer of ShowsItsLabels is read from besides the frame, in
  // order: each datum with its label parameter, then its compartment texts.
  template <class Visit>
  void VisitLabelSources(Visit&& iVisit) const;

  // The last answer that the frame shows its labels: the frame's change stamp then, followed by the
  // change stamp then of each source, in the order they are visited; empty when there is none to trust.
  // The sources are found again to be compared, so that the frame keeps their stamps alone.
  QEXCompactVector<std::int64_t> _shownStamps;
};

// The hooks of the reference frame type: an edit that reaches a frame through its datums (a new
// label) puts it out of date when its texts no longer show their labels, so that the update rebuilds
// and redraws it even once the datums are up to date again.
class QEXTPSReferenceFrameEarlyEmulator final : public QEXOsmEarlyEmulator {
 public:
  void AfterNotifyImpact(QEXISpecObject* iFeature) override;
};
