/*
 * Checks how numbers are written by a display code and read back from text. The first test gives
 * codes directly, the second takes them from a property of an annotation, and the last reads texts
 * and then closes the circle by reading what Written produced. Output arguments start with a
 * marker value throughout the refusals, because a refused code, number or text must leave them as
 * they were.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "QEXTestDocument.h"
#include "QEXTestFixture.h"
#include "drafting/QEXNumericalDisplay.h"
#include "drafting/QEXTPSToleranceValueConversionToolBox.h"
#include "features/QEXIProperty.h"

using drafting = QEXTestFixture;
using Toolbox = QEXTPSToleranceValueConversionToolBox;

namespace {
// The string starts as "untouched" and comes back so when the code or the number is refused; that
// is the only sign of refusal this helper passes on.
QEXUnicodeString Written(double iValue, int iCode) {
  QEXUnicodeString text = "untouched";
  Toolbox::ComputeStringAsPerNumDisplay(iValue, iCode, text);
  return text;
}
}  // namespace

// 21006 splits into 2 decimals, 1 for the zero before, 0 for the zero after and 06 for the
// separator. In the rows below, separators 6 and 11 write a point and 12 writes a comma.
TEST_F(drafting, NumbersFollowTheirDisplayCode) {
  // precision x 10000 + zero before x 1000 + zero after x 100 + separator (6 a comma, 11 a point)
  const struct {
    double Value;
    int Code;
    const char* Text;
  } kCases[] = {
      {0.05, 21006, "0.05"},  {0.05, 21011, "0.05"},      {0.05, 20111, ".05"},      {0.05, 20012, ",05"},
      {0.1, 21006, "0.1"},    {0.1, 21012, "0,1"},        {0.1, 21111, "0.10"},      {0.1, 20111, ".10"},
      {-0.05, 20111, "-.05"}, {-0.1, 21112, "-0,10"},     {1.0, 21006, "1"},         {1.0, 20111, "1.00"},
      {25.4, 11012, "25,4"},  {12.3456, 31011, "12.346"}, {2.6, 1006, "3"},          {0.004, 21006, "0"},
      {-0.004, 21006, "0"},   {-0.004, 21111, "0.00"},    {1234.5, 11011, "1234.5"}, {0.125, 21011, "0.12"},
      {0.375, 21011, "0.38"},  // halfway: to the even digit
  };
  // Without the zero after, trailing zeros go, and the separator with them when no decimals are
  // left: 1.0 by 21006 is "1", while 20111 pads it to "1.00". A value that rounds to zero loses
  // its minus sign. 0.125 and 0.375 are exact in binary, so they are true halves and show the
  // rounding to even.
  for (const auto& example : kCases)
    EXPECT_EQ(Written(example.Value, example.Code), QEXUnicodeString(example.Text))
        << example.Value << " by " << example.Code;

  // Each code breaks one rule: a flag of 2, a separator outside the accepted ones, a negative
  // code, or 9001006, which would ask for 900 decimals.
  for (const int code : {22006, 21206, 21007, 21000, -21006, 9001006})
    EXPECT_EQ(Written(0.05, code), QEXUnicodeString("untouched")) << code << " is no display code";
  EXPECT_EQ(Written(std::numeric_limits<double>::quiet_NaN(), 21006), QEXUnicodeString("untouched"));
  EXPECT_EQ(Written(std::numeric_limits<double>::infinity(), 21006), QEXUnicodeString("untouched"));

  // Decode and Code run at compile time, so a code that no longer survives the round trip stops
  // the build.
  constexpr std::optional<QEXNumericalDisplay> iso = QEXNumericalDisplay::Decode(21006);
  static_assert(iso && iso->Precision == 2 && iso->ZeroBefore && !iso->ZeroAfter && iso->Code() == 21006);
}

TEST_F(drafting, AnAnnotationsNumbersFollowItsOwnDisplayCodeOrTheDefault) {
  qex::test::Document document;
  QEXISpecObject_var annotation = document.Create("TestFeatureType", "tolerance");
  QEXUnicodeString text;
  EXPECT_EQ(Toolbox::ComputeStringAsPerNumFormatProp(annotation.Get(), 0.1, text), S_OK);
  EXPECT_EQ(text, QEXUnicodeString("0.1")) << "no code: two decimals, a zero before, a decimal point";
  QEX_var<QEXIProperty>(annotation)->SetProperty("TPSTolNumDisplay", 20111);
  EXPECT_EQ(Toolbox::ComputeStringAsPerNumFormatProp(annotation.Get(), 0.1, text), S_OK);
  EXPECT_EQ(text, QEXUnicodeString(".10"));
  // 7 splits into no decimals, no zeros and separator 7, which is not accepted. The call fails and
  // does not fall back to the default that an absent property gets.
  QEX_var<QEXIProperty>(annotation)->SetProperty("TPSTolNumDisplay", 7);
  text = "untouched";
  EXPECT_EQ(Toolbox::ComputeStringAsPerNumFormatProp(annotation.Get(), 0.1, text), E_INVALIDARG);
  EXPECT_EQ(text, QEXUnicodeString("untouched"));
  EXPECT_EQ(Toolbox::ComputeStringAsPerNumFormatProp(nullptr, 0.1, text), E_INVALIDARG);
}

TEST_F(drafting, TextsOfNumbersReadWithEitherSeparator) {
  const struct {
    const char* Text;
    double Value;
  } kNumbers[] = {{"0,05", 0.05}, {".05", 0.05},   {",05", 0.05},
                  {" -2 ", -2.0}, {"1e-3", 0.001}, {"25.4", 25.4}};
  // Either separator may lead without a digit before it, blanks around the number are skipped, and
  // an exponent is read.
  for (const auto& number : kNumbers) {
    double value = 0.0;
    EXPECT_EQ(Toolbox::ConvertToDouble(number.Text, value), S_OK) << number.Text;
    EXPECT_DOUBLE_EQ(value, number.Value) << number.Text;
  }
  // The whole text has to be one number: a second separator, a unit after it or a bare sign
  // refuses it, and so do "nan" and "inf". The value given in stays 7.
  for (const char* notANumber : {"", "1,000.5", "1,2,3", "0.1 mm", "nan", "inf", "-"}) {
    double value = 7.0;
    EXPECT_EQ(Toolbox::ConvertToDouble(notANumber, value), E_FAIL) << notANumber;
    EXPECT_EQ(value, 7.0) << notANumber;
  }
  // What a display code writes reads back as the value rounded to its precision.
  for (const int code : {21006, 20111, 31011, 21012}) {
    double value = 0.0;
    ASSERT_EQ(Toolbox::ConvertToDouble(Written(-12.34567, code), value), S_OK) << code;
    // The integer division keeps the number of decimals: 31011 / 10000 = 3, so the scale is 1000
    // and -12.34567 has to read back as -12.346.
    const double scale = std::pow(10.0, code / 10000);
    EXPECT_DOUBLE_EQ(value, std::round(-12.34567 * scale) / scale) << code;
  }
}
