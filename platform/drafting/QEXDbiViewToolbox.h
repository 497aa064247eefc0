#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXUnicodeString.h"

// The values of view names, read and written through whatever owns one (QEXIViewNameOwner: a drafting
// view, or an annotation view that stands for one). Every operation answers E_INVALIDARG for a null
// owner and E_FAIL for one that has no view name.
class QEX_HOST_API QEXDbiViewToolbox {
 public:
  // The five values: 1 the prefix, 2 the identifier, 3 the suffix, 4 the title, 5 the name as shown.
  static HRESULT GetViewNameValues(QEXBaseUnknown* iOwner, QEXUnicodeString& oPrefix,
                                   QEXUnicodeString& oIdent, QEXUnicodeString& oSuffix,
                                   QEXUnicodeString& oTitle, QEXUnicodeString& oName);
  // Writes the first four; the name as shown follows them.
  static HRESULT SetViewName(QEXBaseUnknown* iOwner, const QEXUnicodeString& iPrefix,
                             const QEXUnicodeString& iIdent, const QEXUnicodeString& iSuffix,
                             const QEXUnicodeString& iTitle);
  // The target's name takes the source's four values.
  static HRESULT CopyViewName(QEXBaseUnknown* iSource, QEXBaseUnknown* iTarget);
  // An owner's alias is its name as shown: ioAlias receives it when it is not empty (and is left as it
  // was otherwise); iReserved is null.
  static HRESULT GetAliasFromViewNameOwner(QEXBaseUnknown* iOwner, QEXUnicodeString& ioAlias,
                                           QEXBaseUnknown* iReserved);
  // The alias becomes the name: the identifier up to its first ".", the suffix from there ("A.1" gives
  // "A" and ".1"); the prefix and the title stay. A default name of the annotation model (a type code
  // of 32 hexadecimal digits, a view's followed by the eight letters of its kind, then "." and a
  // number) names no view: the name is left for the drafting side to number, S_FALSE.
  static HRESULT SetAliasInViewNameOwner(QEXBaseUnknown* iOwner, const QEXUnicodeString& iAlias);
  // Identifiers as numbers, in the order of columns of capital letters: "A" 1, "Z" 26, "AA" 27. Any
  // other text is 0, and 0 or less the empty identifier.
  static int ConvertIdent(const QEXUnicodeString& iIdent);
  static QEXUnicodeString ConvertToIdent(int iNumber);
};
