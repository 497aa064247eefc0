#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "QEXFrameText.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"
#include "ttrs/QEXITTRS.h"

// What a reference frame holds, compartment by compartment, as the frame text parser and the frame
// expert read and write it. A frame keeps its datums in reading order with the separator after each
// ("Datums", "CompRules") and, apart from its compartment texts, its modifiers: per datum its modifier
// and boundary value ("Modifier", "BoundaryValue", in millimetres), per compartment its translation
// modifier and closing notation ("DatumTranslation", "DRFUnicityTexts"), per group of datums its first
// and last datum and its modifiers ("Collections", two entries a group, and "CollectionModifiers"),
// and per situation feature its geometry ("SituationFeatures", in the order of the groups).
struct QEXFrameCompartment {
  frame_text::Compartment Text;
  // The datum features, parallel to Text.Datums.
  std::vector<QEXBaseUnknown_var> Datums;
  // The geometry of each group's situation feature, parallel to Text.Groups; null for none.
  std::vector<QEXBaseUnknown_var> Situations;
};
using QEXFrameCompartments = std::array<QEXFrameCompartment, 3>;

// The frame's compartments, each datum labelled by its own label ("?" for an item without one); a
// datum beyond the third compartment is left out. E_FAIL for no frame data, or separators that do not
// match the datums.
HRESULT QEXReadFrame(QEXBaseUnknown* iFrame, QEXFrameCompartments& oCompartments);

// The compartment a text describes, its labels looked up among the datums of the frame's set (the
// first datum of a label holds). E_FAIL, with oError saying why, for a malformed text or an unknown
// label.
HRESULT QEXReadCompartmentText(QEXBaseUnknown* iFrame, std::wstring_view iText,
                               QEXFrameCompartment& oCompartment, std::wstring& oError);

// The three compartments the texts describe, as QEXReadCompartmentText reads each; a compartment after
// an empty one is refused, since the frame data cannot hold the gap. A material boundary written
// without its value keeps the value the same datum has in iKept.
HRESULT QEXReadFrameTexts(QEXBaseUnknown* iFrame, const std::array<std::wstring, 3>& iTexts,
                          const QEXFrameCompartments& iKept, QEXFrameCompartments& oCompartments,
                          std::wstring& oError);

// Gives what a text does not say to the compartment iBox that it describes anew: each group that covers
// the same datums with the same situation feature as a group of that compartment in iKept takes the
// geometry that one had, and a material boundary without its value the value of the same datum.
void QEXKeepValues(const QEXFrameCompartments& iKept, std::size_t iBox, QEXFrameCompartment& ioNew);

// The datums of the compartments in reading order and the separator after each but the last.
void QEXFlattenFrame(const QEXFrameCompartments& iCompartments, QEXListValQEXBaseUnknown_var& oDatums,
                     QEXRawCollint& oSeparators);

// The TTRS of the frame: that of its datums when they stand on one, else the composite of theirs, made
// by the TTRS factory of the frame's part; empty items are passed over. Null for a frame without
// datums. E_FAIL when a datum has no TTRS or the composite cannot be made.
HRESULT QEXFrameTTRS(QEXBaseUnknown* iFrame, const QEXFrameCompartments& iCompartments,
                     QEX_var<QEXITTRS>& oTTRS);

// Writes the datums and separators into the frame data; its compartment texts are left as they are.
// E_FAIL, nothing written, when the frame does not declare both lists.
HRESULT QEXWriteFrameDatums(QEXBaseUnknown* iFrame, const QEXFrameCompartments& iCompartments);
// Whether the frame declares every list of the modifiers.
bool QEXHoldsFrameModifiers(QEXBaseUnknown* iFrame);
// Writes the modifiers; E_FAIL, nothing written, when the frame does not declare every list of them.
HRESULT QEXWriteFrameModifiers(QEXBaseUnknown* iFrame, const QEXFrameCompartments& iCompartments);
// Datums, separators, modifiers and the frame's TTRS at once; nothing is written when the frame lacks
// one of their lists, cannot take a TTRS or the TTRS cannot be had.
HRESULT QEXWriteFrame(QEXBaseUnknown* iFrame, const QEXFrameCompartments& iCompartments);

// The datum's label, empty when it has none.
std::wstring QEXDatumLabel(QEXBaseUnknown* iDatum);
