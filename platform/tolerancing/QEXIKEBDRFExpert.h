#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"
#include "tolerancing/QEXIKEBDynamicManagerForDRFSituationFeatures.h"

class QEXITPS;

// The reference-frame expert (the annotation framework's component QEXKEBComponentNumber::FrameExpert,
// also made as QEXKEBBaseComponentNumber::FrameExpert): it holds the three compartments of one
// reference frame with their datums and modifiers, lets a caller edit them and writes them back.
// Compartment texts follow the grammar of the frame text parser (QEXTPSComponent21). A frame keeps its
// datums and their separators in its frame data and its modifiers apart from its compartment texts,
// which hold labels only and which its build rewrites; the expert reads both and formats the texts
// with their modifiers.
//
// The expert is bound to a frame first (SetAnnotation). Load reads the frame; what is changed before
// Load, or without it, is taken over by Apply, which reads the rest of the frame itself. Apply writes
// the degrees of freedom set into the frame and, once a compartment was changed, the datums,
// separators and modifiers, with the TTRS of the datums; then it rebuilds the compartment texts. A
// frame whose compartments were only read keeps its datums, those beyond the third too. Nothing is written
// before Apply, except by SetBoxTexts and by the situation-feature manager's SetEntryObject. Compartments
// count from 1 to 3; positions in a compartment are its datums, from 1; token positions count from 1 in the
// compartment's tokens (SplitCompartment). Every operation answers an HRESULT: E_FAIL when the expert is not
// bound, unless said otherwise.
class QEXIKEBDRFExpert : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBDRFExpert, "E011F749-63C3-42F4-A02F-AD1EFAE857B5");

  // E_INVALIDARG for null; E_FAIL for an object that is no reference frame of a set.
  virtual HRESULT SetAnnotation(QEXITPS* iFrame) = 0;
  // E_FAIL, nothing loaded, for a frame whose separators do not match its datums.
  virtual HRESULT Load() = 0;
  // The number of datums of the compartment.
  virtual HRESULT GetPositionCount(const int& iBox, int& oCount) = 0;
  // The label of the datum at the position, alone in the list (emptied first); an empty list beyond
  // the compartment's datums.
  virtual HRESULT GetPositionLabels(const int& iBox, const int& iPosition,
                                    QEXListValQEXUnicodeString& oLabels) = 0;
  // The modifiers a datum can carry, always in this order: none (""), "(M)", "(M)[]" (with a material
  // boundary), "(L)", "(L)[]", "[BSC]". Needs no binding.
  virtual HRESULT GetAvailableModifiers(QEXUnicodeString iLabel, QEXListValQEXUnicodeString& oModifiers) = 0;
  // The index in that list of the modifier of the datum at the position.
  virtual HRESULT GetModifierIndex(int iBox, int iPosition, int& oIndex) = 0;
  virtual HRESULT SetModifierIndex(const int& iBox, const int& iPosition, const int& iIndex) = 0;
  // The translation modifier of the compartment ("▷"): E_FAIL, nothing changed, to set it on a
  // compartment without datums.
  virtual HRESULT SetTranslation(const int& iBox, const bool& iOn) = 0;
  virtual HRESULT GetTranslation(const int& iBox, bool& oOn) = 0;
  // Writes the expert's changes into the frame (see above). E_FAIL, nothing written, when a changed
  // compartment follows an empty one, a datum's TTRS cannot be made or the frame lacks a list to
  // write.
  virtual HRESULT Apply() = 0;
  // The tokens of a compartment text, with their kinds: 1 a datum label, 2 a modifier in square
  // brackets ("[DV]", "[BSC]", "[]", "[2.5]"), 3 a group's "(", 4 its ")", 5 a separator "-" or "><",
  // 6 another modifier ("(M)", "(L)", "▷"). A group mark of 1 stands on the token after which a
  // group's modifiers are written: its first modifier, or its ")" when it has none; 0 elsewhere. The
  // three lists are emptied first. Needs no binding; E_FAIL, lists empty, for a malformed text.
  virtual HRESULT SplitCompartment(QEXUnicodeString iText, QEXRawCollint& oKinds, QEXRawCollint& oGroupMarks,
                                   QEXListValQEXUnicodeString& oTokens) = 0;
  // The text written as the expert writes it: modifiers in their order, parentheses that repeat a
  // group dropped, blanks taken out. Needs no binding; E_FAIL for a malformed text.
  virtual HRESULT FormatCompartment(QEXUnicodeString iText, QEXUnicodeString& oText) = 0;
  // The situation features of the loaded frame.
  virtual HRESULT GetSituationFeatureManager(QEXIKEBDynamicManagerForDRFSituationFeatures_var& oManager) = 0;
  // Replaces the compartment with the one the text describes, its labels looked up among the datums of
  // the frame's set. E_FAIL, the compartment as it was, for a malformed text or an unknown label.
  virtual HRESULT SetCompartmentText(const int& iBox, QEXUnicodeString iText) = 0;
  // The datum's text as written in the compartment (its label and, with iWithModifiers, its own
  // modifiers); iStyle 1 writes the material conditions as "(M)" and "(L)", any other as the circled
  // letters. E_FAIL when the compartment does not hold the datum.
  virtual HRESULT GetDatumText(QEXBaseUnknown_var iDatum, int iStyle, bool iWithModifiers, int iBox,
                               QEXUnicodeString& oText) = 0;
  // As SetCompartmentText.
  virtual HRESULT SetBoxText(int iBox, const QEXUnicodeString& iText) = 0;
  // The material boundary value, in millimetres, of the datum whose label stands at the token position.
  virtual HRESULT SetBoundaryValue(const int& iBox, const int& iTokenPosition, const double& iValue) = 0;
  // Leaves ioValue as it is when the datum has no boundary value.
  virtual HRESULT GetBoundaryValue(const int& iBox, const int& iTokenPosition, double& ioValue) = 0;
  // The texts of the material conditions with their codes: "" 1, "(M)" 2, "(L)" 3. Needs no binding.
  virtual HRESULT GetMaterialConditionTexts(QEXListValQEXUnicodeString& oTexts, QEXRawCollint& oCodes) = 0;
  // Whether the frame can be edited: ioState, given as 1, is set to 0 with the name of the data at
  // fault and a text saying why when it cannot (the expert is bound to no frame, or the frame's
  // separators do not match its datums), and is left as given otherwise, loaded or not. S_OK, bound
  // or not.
  virtual HRESULT GetState(int& ioState, QEXUnicodeString& oName, QEXUnicodeString& oText) = 0;
  // The entry of the degrees of freedom that a compartment (1 to 3) can take for a value: the value
  // itself, a mask of the six degrees that the compartment constrains (bits 0 to 2 the translations
  // along x, y, z, bits 3 to 5 the rotations about them); -1 for a value or compartment refused.
  // Needs no binding.
  virtual HRESULT GetDegreesOfFreedomEntry(int iIndex, int iValue, int& oEntry) = 0;
  // Sets the compartment's entry, written by Apply. E_INVALIDARG for an entry refused.
  virtual HRESULT SetDegreesOfFreedomEntry(int iIndex, int iEntry) = 0;
  // Parses the three texts and writes them into the frame at once, as Apply does, without rebuilding
  // its compartment texts. E_FAIL, nothing written, for a malformed text or an unknown label.
  virtual HRESULT SetBoxTexts(const QEXUnicodeString& iBox1, const QEXUnicodeString& iBox2,
                              const QEXUnicodeString& iBox3) = 0;
  // The three compartment texts formatted: with iSymbols the material conditions as the circled
  // letters, else as "(M)" and "(L)"; with iModifiers the modifiers of datums and groups; with
  // iBoundaryValues the boundary values in their brackets, else empty brackets; with iConstraints the
  // translation modifier and "><". oDatumCount, when given, receives the number of datums.
  virtual HRESULT GetBoxTexts(QEXUnicodeString& oBox1, QEXUnicodeString& oBox2, QEXUnicodeString& oBox3,
                              bool iSymbols, bool iModifiers, bool iBoundaryValues, int* oDatumCount,
                              bool iConstraints) = 0;
  // The material condition of the datum where it first stands (0 none, 1 maximum, 2 least material),
  // its group's when the datum has none of its own. E_FAIL when the frame does not hold the datum.
  virtual HRESULT GetMaterialCondition(QEXBaseUnknown* iDatum, int& oCondition) = 0;
};
QEX_IID(QEXIKEBDRFExpert);
using QEXIKEBDRFExpert_var = QEX_var<QEXIKEBDRFExpert>;
