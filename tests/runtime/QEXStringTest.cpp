/*
 * Checks the string, number and list helpers with fixed inputs and exact results, each test
 * standing alone on the shared fixture. Text goes both ways between UTF-8 and wide characters, and
 * numbers both ways between double and text. The number test changes process-wide locale state, so
 * it has to put that back before it ends.
 */
#include <gtest/gtest.h>

#include "QEXTestFixture.h"

#include <clocale>
#include <cstdlib>
#include <locale>
#include <string>

#include "runtime/QEXList.h"
#include "runtime/QEXUnicodeString.h"

namespace {
using runtime = QEXTestFixture;

TEST_F(runtime, StringsCompareAsTwoForIdenticalAndZeroForDifferent) {
  // Unlike strcmp, zero means the strings differ, so a negated Compare is true for unequal
  // strings.
  EXPECT_EQ(QEXUnicodeString("ISO").Compare("ISO"), 2);
  EXPECT_EQ(QEXUnicodeString("ISO").Compare("ASME"), 0);
  EXPECT_EQ(QEXUnicodeString("\u23E5").GetLengthInChar(), 1) << "one wide character a code point";
  EXPECT_EQ(QEXUnicodeString("\u23E5").ConvertToChar(), "\u23E5");
}

TEST_F(runtime, TextsConvertBetweenUtf8AndWideCharactersWellFormed) {
  struct Case {
    std::wstring Wide;
    std::string Utf8;
  };
  // Both ways: the last code point and one beyond the basic plane.
  for (const Case& c : {Case{L"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
                        Case{L"\U0001F600A",
                             "\xF0\x9F\x98\x80"
                             "A"},
                        Case{L"\u00C4\u25B7", "\xC3\x84\xE2\x96\xB7"}}) {
    EXPECT_EQ(QEXUtf8FromWide(c.Wide), c.Utf8);
    EXPECT_EQ(QEXWideFromUtf8(c.Utf8), c.Wide);
  }
  // A wide character that is no code point, and UTF-8 that says one beyond the last, become the
  // replacement character.
  const std::string replacement = "\xEF\xBF\xBD";
  for (const wchar_t none : {static_cast<wchar_t>(0x110000), static_cast<wchar_t>(-1),
                             static_cast<wchar_t>(0x80989FF0), static_cast<wchar_t>(0x7FFFFFFF)})
    EXPECT_EQ(QEXUtf8FromWide(std::wstring{L'A', none, L'B'}), "A" + replacement + "B")
        << static_cast<long>(none);
  // F4 90 80 80 would decode to 0x110000, one past the last code point, and each four-byte
  // sequence yields one replacement, not four. The literal is split so that the A is not read as
  // another hex digit of \x80.
  EXPECT_EQ(QEXWideFromUtf8("\xF4\x90\x80\x80"
                            "A\xF7\xBF\xBF\xBF"),
            L"\uFFFDA\uFFFD");
  EXPECT_EQ(QEXWideFromUtf8("\xC3"), L"\uFFFD") << "a broken sequence";
}

// A locale that writes a decimal comma, as many users' do.
struct DecimalComma : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST_F(runtime, NumbersIgnoreTheLocale) {
  // The locale owns the facet and deletes it.
  const std::locale previousLocale =
      std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
  // The C library's locale too, where the machine has one with a decimal comma.
  const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
  // A later setlocale may overwrite the buffer an earlier one returned, which is why the old name
  // was copied into a string. If this locale is not installed, the call changes nothing.
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  struct Case {
    double Value;
    const char* Text;
  };
  for (const Case& c : {Case{2e-05, "2e-05"}, Case{0.0001, "0.0001"}, Case{25, "25"}, Case{-0.1, "-0.1"},
                        Case{0.021, "0.021"}, Case{1e21, "1e+21"}}) {
    EXPECT_EQ(QEXFormatNumber(c.Value), c.Text);
    EXPECT_EQ(QEXParseNumber(c.Text), c.Value);
  }
  EXPECT_FALSE(QEXParseNumber("0,5").has_value()) << "a decimal comma is not a number";
  for (const char* notANumber : {"+-5", "-+5", "++5", "nan", "inf", "-inf", "1e999"})
    EXPECT_FALSE(QEXParseNumber(notANumber).has_value()) << notANumber;
  EXPECT_EQ(QEXParseNumber(" +2.5 "), 2.5);
  EXPECT_EQ(QEXParseNumber("-.5"), -0.5);
  EXPECT_EQ(QEXParseInteger("-12"), -12);
  EXPECT_FALSE(QEXParseNumber("12abc").has_value());
  EXPECT_FALSE(QEXParseNumber("").has_value());
  // The C++ locale goes back first, because installing a named one also sets the C library's
  // locale, LC_NUMERIC included.
  std::locale::global(previousLocale);
  std::setlocale(LC_NUMERIC, previous.c_str());
}

TEST_F(runtime, WideStringsHandedOutAreFreedWithFree) {
  wchar_t* copy = QEXUnicodeString("A-B").NewWideCopy();
  ASSERT_NE(copy, nullptr);
  EXPECT_STREQ(copy, L"A-B");
  std::free(copy);
}

TEST_F(runtime, ListsRunFromOne) {
  QEXRawCollint numbers;
  for (int value : {3, 1, 3, 2}) numbers.Append(value);
  EXPECT_EQ(numbers[1], 3);
  // In 3, 1, 3, 2 the 2 stands at position 4; 0 is free to mean absent because positions start at
  // 1.
  EXPECT_EQ(numbers.Locate(2), 4);
  EXPECT_EQ(numbers.Locate(9), 0);
  numbers.InsertAt(1, 7);
  EXPECT_EQ(numbers[1], 7);
  // 7, 3, 1, 3, 2 loses one of its two 3s.
  numbers.RemoveDuplicates();
  EXPECT_EQ(numbers.Size(), 4);
  numbers.QuickSort();
  EXPECT_EQ(numbers[1], 1);
}
}  // namespace
