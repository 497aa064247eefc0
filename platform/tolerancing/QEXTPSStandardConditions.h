#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXIID.h"

// Conditions on the standard that an annotation or an annotation set follows, in the form the
// dictionary evaluates on every query (QEXCondition): 1 or 0, the interface asked for unused. The
// standard is that of the object's set, as QEXKEBComponent0::GetStandardInfo gives it.

// 1 when the object's set is of standard version 5, compliant with ISO 1101 and ISO 14405; 0 for any
// other version, for an object of no set and for a null object.
QEX_HOST_API int QEXTPSConditionIsISO1101_14405StandardCompliant(QEXBaseUnknown* iObject,
                                                                 const QEXIID& iAsked);

// 1 when the drafting standard of the object's document is of the ASME family ("ASME", "ANSI"); 0
// otherwise, for an object of no set and for a null object.
QEX_HOST_API int QEXTPSConditionIsASMEStandardApplied(QEXBaseUnknown* iObject, const QEXIID& iAsked);
// 1 when the international rules apply: to every object of a set whose standard is not of the ASME
// family, a document without a current drafting standard included; 0 for a null object.
QEX_HOST_API int QEXTPSConditionIsInternationalStandardApplied(QEXBaseUnknown* iObject, const QEXIID& iAsked);
