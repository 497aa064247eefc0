#pragma once

#include <memory>
#include <string_view>

#include "runtime/QEXList.h"
#include "runtime/QEXUnicodeString.h"

// The keys of the rules a validity computation finds violated, in the order the checks find them,
// as one text. The library's own keys are each followed by a blank; the keys of the external rule
// checker come joined by single blanks. Whatever came before, a key never runs into the one before it.
class QEXTPSRuleKeys {
 public:
  // Appends the key and a blank.
  void Append(std::string_view iKey);
  // Appends the checker's keys in list order, a blank between two of them; a null list adds nothing.
  void AppendJoined(const std::unique_ptr<QEXListValQEXString>& iKeys);
  // Puts the key, alone and without a blank, in place of every key gathered so far.
  void Replace(std::string_view iKey);

  bool IsEmpty() const { return _text.IsEmpty(); }
  // The text, for a checker that appends to it itself.
  QEXUnicodeString& Text() { return _text; }

 private:
  // A blank after the last key when there is one and it ends without.
  void SeparateFromLast();

  QEXUnicodeString _text;
};
