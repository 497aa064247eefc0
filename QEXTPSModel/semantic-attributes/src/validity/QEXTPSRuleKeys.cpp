/*
 * Gathers rule keys into one text with blanks between them: Append("A"), then AppendJoined of B
 * and C, then Append("D") gives "A B C D ".
 */
#include "validity/QEXTPSRuleKeys.h"

void QEXTPSRuleKeys::Append(std::string_view iKey) {
  SeparateFromLast();
  _text.Append(QEXUnicodeString(iKey)).Append(QEXUnicodeString(" "));
}

void QEXTPSRuleKeys::AppendJoined(const std::unique_ptr<QEXListValQEXString>& iKeys) {
  if (!iKeys) return;
  for (const QEXString& key : *iKeys) {
    SeparateFromLast();
    _text.Append(QEXUnicodeString(key));
  }
}

void QEXTPSRuleKeys::Replace(std::string_view iKey) {
  _text = QEXUnicodeString(iKey);
}

void QEXTPSRuleKeys::SeparateFromLast() {
  // The emptiness test must come first, since an empty text has no last character to look at.
  if (!_text.IsEmpty() && _text.Wide().back() != L' ') _text.Append(QEXUnicodeString(" "));
}
