#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "drafting/QEXDbiViewToolbox.h"
#include "drafting/QEXIDftView.h"
#include "drafting/QEXIView.h"
#include "runtime/QEXUnicodeString.h"
#include "support/ReportAssertionFailure.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXITPSView.h"
#include "tolerancing/QEXTPSLists.h"

// The numbers that the suffixes of view names end with (".1", ".2" ...), and the next one a new view
// of a type takes.
namespace viewsuffix {
// Suffixes this long or longer carry no number.
inline constexpr int kLongestNumberedSuffix = 6;

// The number after the last "." of a suffix (a suffix of digits only is its value; one that ends with
// "." is 0); -1 for an empty suffix, one of 7 bytes or more, or one with another character after its
// last ".".
inline int ParseViewSuffixNumber(const QEXUnicodeString& iSuffix) {
  const int bytes = iSuffix.GetLengthInByte();
  if (bytes == 0 || bytes > kLongestNumberedSuffix) return -1;
  int number = 0;
  int place = 1;
  const std::wstring& text = iSuffix.Wide();
  for (auto character = text.rbegin(); character != text.rend(); ++character) {
    if (*character == L'.') break;
    if (*character < L'0' || *character > L'9') return -1;
    number += (*character - L'0') * place;
    place *= 10;
  }
  return number;
}

// The least number from 1 that is below the k-th of the used numbers (sorted, each once) at its place
// k; else one past how many numbers are used. A 0 among them moves each test one place on, so free
// numbers below it count no more.
inline int FirstFreeNumber(std::vector<int> iUsed) {
  std::ranges::sort(iUsed);
  iUsed.erase(std::unique(iUsed.begin(), iUsed.end()), iUsed.end());
  const int count = static_cast<int>(iUsed.size());
  for (int k = 1; k <= count; ++k)
    if (k < iUsed[static_cast<std::size_t>(k - 1)]) return k;
  return count + 1;
}

// The number a new view of the set with that drafting type code takes, from the suffixes of the set's
// views of that type; 1 for a null set (reported).
inline int GetFirstFreeViewNumber(QEXITPSSet* iSet, int iViewType) {
  if (!check::HandleHeld(iSet != nullptr, QEX_HERE)) return 1;
  QEXITPSViewList_var views;
  iSet->GetViews(views.Out());
  std::vector<int> used;
  for (int index = 0; views && index < views->GetCount(); ++index) {
    QEXITPSView_var view;
    if (FAILED(views->GetItem(index, view.Out()))) continue;
    QEXIDftView_var drafting;
    if (FAILED(view->GetDftView(drafting.Out()))) continue;
    if (QEXIView_var typed(drafting); !typed || typed->GetViewTypeCode() != iViewType) continue;
    QEXUnicodeString prefix;
    QEXUnicodeString ident;
    QEXUnicodeString suffix;
    QEXUnicodeString title;
    QEXUnicodeString shown;
    if (FAILED(QEXDbiViewToolbox::GetViewNameValues(view.Get(), prefix, ident, suffix, title, shown)))
      continue;
    if (const int number = ParseViewSuffixNumber(suffix); number != -1) used.push_back(number);
  }
  return FirstFreeNumber(std::move(used));
}
}  // namespace viewsuffix
