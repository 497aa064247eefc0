#pragma once

#include <string_view>
#include <vector>

#include "drafting/QEXIDrwStandard.h"
#include "drafting/standards/QEXCompiledStandards.h"
#include "features/QEXFeatureContainer.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"

// The host's drafting standards, compiled from resources/drafting, and the drafting container of a
// document, whose standard manager says which one is current.

// The standard of that name, compared exactly; null for any other name.
const QEXCompiledStandard* QEXFindStandard(std::string_view iName);
// The symbol of a tag ("<FLATNESS>") and the tolerance format of a name, blanks that pad it ignored;
// null for what the standard does not give.
const QEXCompiledSymbol* QEXFindSymbol(const QEXCompiledStandard& iStandard, std::string_view iTag);
const QEXCompiledToleranceFormat* QEXFindToleranceFormat(const QEXCompiledStandard& iStandard,
                                                         std::string_view iName);
// The area-fill pattern of that name, compared exactly; null for one the standard does not define.
const QEXCompiledPattern* QEXFindPattern(const QEXCompiledStandard& iStandard, std::string_view iName);
// The standard as the runtime object that QEXIDftStandardManager::GetStandard hands out, alive for the
// run; a new reference for the caller.
QEXIDrwStandard* QEXStandardObject(const QEXCompiledStandard& iStandard);

// The numerical display code of a value of a drafting dimension: its own, or that of the current
// standard of the dimension's document for dimension values, or the default code.
int QEXDimensionValueDisplayCode(QEXBaseUnknown* iDimension, int iOwnCode);

// The numerical display code of an annotation's tolerance values: its property "TPSTolNumDisplay", or
// that of the current standard of its document for tolerance values, or the default code.
int QEXToleranceDisplayCode(QEXBaseUnknown* iAnnotation);

// A tolerance's value (a zone, a deviation) written by a numerical display code, with the decimals the
// code gives or, where those would round it, as many more as it takes to write it whole (six at
// most): a tolerance written is the tolerance held. S_OK; E_INVALIDARG for a code that is none or a
// value that is not finite.
HRESULT QEXWriteTolerance(double iValue, int iDisplayCode, QEXUnicodeString& oText);

// The drafting container that a target stands for: the drafting container of the open document that the
// target is or holds (the container itself among them); null when there is none.
QEXFeatureContainer* QEXDraftingContainerOf(QEXBaseUnknown* iTarget);
// The current standard of a drafting container; null when none is.
const QEXCompiledStandard* QEXCurrentStandard(QEXFeatureContainer& iDraftingContainer);
// Makes the standard current in the drafting container, telling the document's standard observers
// before and after; nothing, and nobody told, when it is current already.
void QEXMakeStandardCurrent(QEXFeatureContainer& iDraftingContainer, const QEXCompiledStandard& iStandard);

// The general-tolerance sheet that a drafting container keeps for its standard, as an application
// edits it: rows of texts, each row's cells from column 1 (none on a new container). Giving no rows
// takes the sheet away.
using QEXGeneralToleranceRows = std::vector<std::vector<QEXUnicodeString>>;
void QEXSetGeneralToleranceSheet(QEXFeatureContainer& iDraftingContainer, QEXGeneralToleranceRows iRows);
const QEXGeneralToleranceRows& QEXGeneralToleranceSheet(QEXFeatureContainer& iDraftingContainer);
