/*
 * Runs QEXCompactVector through growth, erasure, resizing, copying, moving and self-appending. The
 * longer runs apply the same steps to a std::vector and compare the two, so the standard container
 * supplies the expected result. Elements are heap-allocated strings, so a wrong copy or move
 * changes a visible value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/QEXCompactVector.h"

namespace {
// Texts long enough to live on the heap, so that a lost, doubled or moved-from element shows.
std::string Text(int iNumber) {
  return "a text long enough to be allocated, number " + std::to_string(iNumber);
}

std::vector<std::string> Contents(const QEXCompactVector<std::string>& iVector) {
  return {iVector.begin(), iVector.end()};
}
}  // namespace

TEST(QEXCompactVector, TakesOnePointerAndNoHeapUntilItHoldsSomething) {
  // Checked at compile time: a separate size or capacity member would break the build here, before
  // a test runs.
  static_assert(sizeof(QEXCompactVector<std::string>) == sizeof(void*));
  const QEXCompactVector<int> empty;
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(empty.data(), nullptr);
  EXPECT_EQ(empty.begin(), empty.end());
}

TEST(QEXCompactVector, KeepsItsElementsInOrderThroughGrowthErasureAndResizing) {
  QEXCompactVector<std::string> texts;
  std::vector<std::string> expected;
  for (int number = 0; number < 40; ++number) {
    texts.push_back(Text(number));
    expected.push_back(Text(number));
  }
  EXPECT_EQ(Contents(texts), expected);

  texts.erase(texts.begin() + 3);
  expected.erase(expected.begin() + 3);
  texts.erase(texts.begin(), texts.begin() + 2);
  expected.erase(expected.begin(), expected.begin() + 2);
  // The earlier erasures took numbers 3, 0 and 1, leaving 2 and 4 to 39. Those ending in 7 are 7,
  // 17, 27 and 37, hence four.
  EXPECT_EQ(texts.erase_if([](const std::string& iText) { return iText.back() == '7'; }), 4u);
  std::erase_if(expected, [](const std::string& iText) { return iText.back() == '7'; });
  EXPECT_EQ(Contents(texts), expected);

  texts.pop_back();
  expected.pop_back();
  // Growing by two must append empty strings, as std::vector does.
  texts.resize(expected.size() + 2);
  expected.resize(expected.size() + 2);
  EXPECT_EQ(Contents(texts), expected);
  texts.resize(1);
  EXPECT_EQ(Contents(texts), std::vector<std::string>{Text(2)});
  texts.clear();
  EXPECT_TRUE(texts.empty());
  EXPECT_EQ(texts.data(), nullptr) << "clearing gives the heap back";
}

TEST(QEXCompactVector, CopiesAreDeepAndMovesLeaveTheSourceEmpty) {
  QEXCompactVector<std::string> original;
  original.push_back(Text(1));
  original.push_back(Text(2));
  QEXCompactVector<std::string> copy = original;
  copy[0] = Text(3);
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(Contents(original), (std::vector{Text(1), Text(2)}));
  EXPECT_EQ(Contents(copy), (std::vector{Text(3), Text(2)}));

  QEXCompactVector<std::string> moved = std::move(copy);
  // Reading the source after the move is deliberate: the class promises an empty vector there, not
  // merely a valid one.
  EXPECT_TRUE(copy.empty());
  EXPECT_EQ(Contents(moved), (std::vector{Text(3), Text(2)}));
  moved = original;
  EXPECT_EQ(Contents(moved), Contents(original));
  moved = QEXCompactVector<std::string>();
  EXPECT_TRUE(moved.empty());
}

TEST(QEXCompactVector, AnElementAppendedFromTheVectorItselfSurvivesTheGrowthItCauses) {
  QEXCompactVector<std::string> texts;
  texts.push_back(Text(1));
  // The argument refers to an element inside the vector's own storage, so a push that reallocates
  // must copy it before the old storage goes. One push and six repeats give seven equal texts.
  for (int time = 0; time < 6; ++time) texts.push_back(texts[0]);
  ASSERT_EQ(texts.size(), 7u);
  for (const std::string& text : texts) EXPECT_EQ(text, Text(1));
}
