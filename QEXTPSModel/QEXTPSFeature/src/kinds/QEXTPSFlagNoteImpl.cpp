/*
 * Gives a flag note two separate texts: the one shown, which goes through the drafting text, and a
 * data text stored in the feature's own attributes. Setting one does not update the other.
 * Hyperlink queries are passed on to shared helpers.
 */
#include "kinds/QEXTPSFlagNoteImpl.h"

#include "features/QEXIEarlySpec.h"
#include "kinds/QEXTPSDrawnText.h"
#include "kinds/QEXTPSHyperlinkTexts.h"
#include "support/QEXTPSAttributeNames.h"

namespace {
constexpr const char* kTextBlocType = "QEXTPSTextData";
constexpr const char* kTextBloc = "TextBloc";
constexpr int kTextBlocDeclaration[] = {1024, 1, 1};
}  // namespace

HRESULT QEXTPSFlagNoteImpl::SetText(const wchar_t* iText) {
  return drawn_text::Write(Object(), iText);
}

HRESULT QEXTPSFlagNoteImpl::GetText(wchar_t** oText) {
  if (!oText || !IsBound()) return E_FAIL;
  return drawn_text::Read(Object(), oText);
}

HRESULT QEXTPSFlagNoteImpl::SetTextData(const wchar_t* iText) {
  const QEX_var<QEXIEarlySpec> blocs(&Target());
  if (!iText || !IsBound() || !blocs) return E_FAIL;
  QEXAttributes attributes = Attributes();
  // The attribute is declared only on the first write, by adding the bloc; later writes reuse it.
  // If the bloc cannot be added, the function returns before writing.
  if (!attributes.Declares(attr::Text))
    QEX_TRY(blocs->AddBloc(kTextBlocType, kTextBloc, kTextBlocDeclaration[0], kTextBlocDeclaration[1],
                           kTextBlocDeclaration[2]));
  return attributes.Write(attr::Text, QEXUnicodeString(iText));
}

HRESULT QEXTPSFlagNoteImpl::GetTextData(wchar_t** oText) {
  if (!oText || !IsBound()) return E_FAIL;
  QEXUnicodeString text;
  QEX_TRY(Attributes().Read(attr::Text, text));
  // The caller gets its own copy, because the local string ends with this function.
  wchar_t* copy = text.NewWideCopy();
  if (!copy) return E_FAIL;
  *oText = copy;
  return S_OK;
}

HRESULT QEXTPSFlagNoteImpl::GetHyperlinkCount(int* oCount) {
  return hyperlink_texts::Count(Object(), oCount, QEX_HERE);
}

HRESULT QEXTPSFlagNoteImpl::GetHyperlink(int iIndex, wchar_t** oText) {
  return hyperlink_texts::Text(Object(), iIndex, oText, QEX_HERE);
}

// There is no status to report failure: when unbound, *oIID keeps its value, so callers should set
// it beforehand.
void QEXTPSFlagNoteImpl::GetTypeIID(const QEXIID** oIID) {
  if (oIID && IsBound()) *oIID = &IID_QEXITPSFlagNote;
}

void QEXTPSFlagNoteImpl::GetBaseTypeIID(const QEXIID** oIID) {
  if (oIID && IsBound()) *oIID = &IID_QEXITPSNonSemantic;
}
