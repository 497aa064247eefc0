#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "runtime/QEXList.h"
#include "runtime/QEXUnicodeString.h"
#include "tolerancing/QEXIKEBDRFExpert.h"

class QEXObject;
class QEXITPSReferenceFrame;

// The kinds the frame expert gives the tokens of a compartment text. A group's modifiers are looked
// for after it up to the next label, group notation or separator; other kinds are passed over.
enum class QEXDRFTokenKind : int {
  Label = 1,
  Bracketed = 2,
  GroupOpening = 3,
  GroupClosing = 4,
  Separator = 5,
  // A material condition, or the translation modifier.
  Modifier = 6,
};

inline constexpr int kDRFBoxes = 3;
inline constexpr bool IsDRFBox(int iBox) {
  return iBox >= 1 && iBox <= kDRFBoxes;
}

// A stretch of a compartment text: where a token stands in it.
struct QEXDRFSpan {
  std::size_t Start = 0;
  std::size_t Length = 0;
};

// One compartment of a reference frame as its modifiers read it: its text as the frame gives it, the
// tokens the frame expert splits it into (positions from 1) with their kinds, group marks and places
// in the text, its datums when they were asked for, and the expert that read it, bound and loaded.
struct QEXDRFCompartment {
  QEX_var<QEXIKEBDRFExpert> Expert;
  std::wstring Text;
  QEXRawCollint Kinds;
  QEXRawCollint GroupMarks;
  QEXListValQEXUnicodeString Tokens;
  QEXListValQEXBaseUnknown_var Datums;
  // Parallel to the tokens; empty when the tokens could not be found in the text.
  std::vector<QEXDRFSpan> Spans;

  int TokenCount() const { return Tokens.Size(); }
  bool Is(int iPosition, QEXDRFTokenKind iKind) const {
    return iPosition >= 1 && iPosition <= Kinds.Size() && Kinds[iPosition] == static_cast<int>(iKind);
  }
  int LabelCount() const;
  // The position of the first or the last datum-label token that reads the label; 0 for none. A label
  // is matched as a whole token, never inside another label or a modifier.
  int FirstLabel(const std::wstring& iLabel) const;
  int LastLabel(const std::wstring& iLabel) const;
  // Where the stretch of a datum's own modifiers, and of the groups it closes, ends: the position of
  // the first "-" or datum label after the token, so that a datum set beside it keeps its own; one past
  // the last token when neither follows.
  int StretchEnd(int iPosition) const;
  // Whether the token is a notation that closes the compartment after its datums and groups: the
  // translation modifier or the orientation constraint only.
  bool IsConstraint(int iPosition) const;
  // The position of the first token after iFrom and before iTo that reads the text; 0 for none.
  int FindToken(int iFrom, int iTo, std::wstring_view iText) const;
  // The datum's own text as the expert writes it in the compartment: its label and own modifiers, the
  // conditions as "(M)" and "(L)". The code of the expert's answer.
  HRESULT DatumText(const QEXBaseUnknown_var& iDatum, int iBox, std::wstring& oText) const;
  // The place in the text of the token at the position.
  const QEXDRFSpan& SpanOf(int iPosition) const { return Spans.at(static_cast<std::size_t>(iPosition) - 1); }
};

// The base of the modifiers of a reference frame that read its compartment texts token by token
// (situation features, variable distance, material conditions of datums). It holds nothing: each
// operation makes, binds and releases its own frame expert.
class QEXETPSDRFModifierAdapt {
 public:
  virtual ~QEXETPSDRFModifierAdapt() = default;

  // The number of groups of a compartment: the group marks it holds.
  virtual int CountGroups(const QEXDRFCompartment& iCompartment) const;
  // Whether the given datums are, in order, a run of the compartment's datums that starts where the
  // first of them stands.
  virtual bool IsDatumRun(const QEXListValQEXBaseUnknown_var* iGiven,
                          const QEXListValQEXBaseUnknown_var& iCompartment) const;

  // The text, tokens and, with iWithDatums, datums of compartment iBox of the frame, with the expert
  // that read them. The failing code of a step; E_FAIL for a compartment outside 1 to 3.
  static HRESULT ParseCompartment(QEXObject& iFrame, int iBox, bool iWithDatums,
                                  QEXDRFCompartment& oCompartment);
  // A text split by the expert into the compartment's tokens; the expert is kept with them.
  static HRESULT SplitText(const QEX_var<QEXIKEBDRFExpert>& iExpert, std::wstring iText,
                           QEXDRFCompartment& oCompartment);
  // The labels of the group that ends at the token position, walking back to its opening; started on a
  // label, back to the first group opening left open.
  static void GetGroupDatumLabels(int iPosition, const QEXDRFCompartment& iCompartment,
                                  QEXListValQEXUnicodeString& oLabels);
  // Whether A has exactly n items, B at least n, and the first n of both are the same datums.
  static bool IsSameDatumList(const QEXListValQEXBaseUnknown_var* iFirst,
                              const QEXListValQEXBaseUnknown_var& iSecond, int iCount);
  // The text with a group opened at iOpeningAt and closed at iClosingAt, the group's modifier written
  // right after its closing: "(A-B)" followed by the modifier.
  static std::wstring EncloseGroup(std::wstring iText, std::size_t iOpeningAt, std::size_t iClosingAt,
                                   std::wstring_view iModifier);
  // Where the datum's own text (its label and own modifiers, as the expert writes them) ends in the
  // compartment text, starting at its label token; the label's end when the text there reads
  // otherwise. A group closed after a datum closes after its own modifiers.
  static std::size_t DatumTextEnd(const QEXDRFCompartment& iCompartment, const QEXBaseUnknown_var& iDatum,
                                  int iBox, int iLabelToken);
  // Where a group around a run of datums closes in the compartment text: after the last datum's own
  // text (which ends at iLastDatumEnd) and after each group that the run opens and that closes there,
  // with that group's modifiers. A group opened right before the first label may close inside the run.
  // None when the run starts or ends inside a group that it does not hold whole: a group around it
  // would cross that one.
  static std::optional<std::size_t> RunEnd(const QEXDRFCompartment& iCompartment, int iFirstLabel,
                                           std::size_t iLastDatumEnd);

 protected:
  QEXETPSDRFModifierAdapt() = default;
};

// The frame expert, bound to the frame and loaded. E_FAIL when it cannot be made or the object is no
// annotation; the failing code of the binding or the load.
HRESULT QEXOpenDRFExpert(QEXObject& iFrame, QEX_var<QEXIKEBDRFExpert>& oExpert);
// A frame expert that is not bound; E_FAIL when it cannot be made.
HRESULT QEXCreateDRFExpert(QEX_var<QEXIKEBDRFExpert>& oExpert);

// The three compartment texts of the frame, none where the frame gives none. The failing code of the
// read.
using QEXDRFBoxTexts = std::array<std::optional<std::wstring>, kDRFBoxes>;
HRESULT QEXReadDRFBoxTexts(QEXITPSReferenceFrame& iFrame, QEXDRFBoxTexts& oTexts);

// The label of a datum of a compartment: E_FAIL when it is no datum or has no label, else the code of
// its read.
HRESULT QEXDRFDatumLabel(const QEXBaseUnknown_var& iDatum, std::wstring& oLabel);
