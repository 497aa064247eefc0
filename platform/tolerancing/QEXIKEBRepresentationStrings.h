#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// An annotation described as one-line texts, its representation strings: the lines of its kind (a
// tolerance frame row by row, a dimension's value ...), preceded, when other annotations complete it,
// by a header "#0 (" label ")" and followed by each complementary annotation's header "#n (" label ")"
// and lines. Symbol tags are written as the characters of the annotation's drafting standard.
class QEXIKEBRepresentationStrings : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBRepresentationStrings, "7A3C5E19-2D84-4B6F-9E07-1C5A3B8D6F41");

  // Replaces the list's content. S_OK when it holds a line; E_FAIL when there is none.
  virtual HRESULT GetRepresentationStrings(QEXListValQEXUnicodeString& oStrings) = 0;
  // The kind's label in English ("Geometrical tolerance", "Dimension" ...).
  virtual QEXUnicodeString GetTypeLabel() = 0;
  // Replaces the list's content by the kind's own lines, which may be none. S_OK.
  virtual HRESULT GetKindStrings(QEXListValQEXUnicodeString& oStrings) = 0;
  // The characters a symbol tag ("<FLATNESS>") stands for under the drafting standard of the
  // annotation's drafting representation. E_FAIL, the text untouched, for an empty tag, an unknown
  // one, or an annotation without drafting representation.
  virtual HRESULT ConvertTagToText(QEXUnicodeString iTag, QEXUnicodeString& oText) = 0;
};
QEX_IID(QEXIKEBRepresentationStrings);
using QEXIKEBRepresentationStrings_var = QEX_var<QEXIKEBRepresentationStrings>;

// The whole list, as the older interface and requirements ask for it.
class QEXITPSRepresentationStrings : public IUnknown {
  QEX_INTERFACE(QEXITPSRepresentationStrings, "7A3C5E19-2D84-4B6F-9E07-1C5A3B8D6F42");

  virtual HRESULT GetRepresentationStrings(QEXListValQEXUnicodeString& oStrings) = 0;
};
QEX_IID(QEXITPSRepresentationStrings);
using QEXITPSRepresentationStrings_var = QEX_var<QEXITPSRepresentationStrings>;
