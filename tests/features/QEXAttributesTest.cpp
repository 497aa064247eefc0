/*
 * Checks the typed access to a feature's attributes, where the constants in attr pair a name with
 * the C++ type read and written under it. One QEXAttributes is made on a feature that has no bloc
 * yet, so reads and writes fail at first; once the bloc is added, the same object must find the
 * attributes. Values are then written and read back, single ones and list positions alike.
 */
#include <gtest/gtest.h>

#include "QEXTestDocument.h"
#include "QEXTestFixture.h"
#include "features/QEXAttributes.h"
#include "features/QEXIEarlySpec.h"

namespace {
using features = QEXTestFixture;

namespace attr {
inline constexpr Attribute<int> Count{"Count"};
// The type is that of one item: Codes is a list and Count a single value, yet both are
// Attribute<int>. The position given to Read or Write tells them apart.
inline constexpr Attribute<int> Codes{"Codes"};
inline constexpr Attribute<bool> Flag{"Flag"};
inline constexpr Attribute<double> Length{"Length"};
inline constexpr Attribute<QEXUnicodeString> Text{"Text"};
inline constexpr Attribute<QEXISpecObject_var> Members{"Members"};
// No bloc added here declares this name, so it stays undeclared even when the others are found.
inline constexpr Attribute<int> Missing{"Missing"};
}  // namespace attr

TEST_F(features, TypedAttributesReadAndWriteOnlyWhatTheFeatureDeclares) {
  Document document;
  QEXISpecObject_var feature = document.Create("TestFeatureType");
  QEXISpecObject_var member = document.Create("TestFeatureType", "member");
  // Made before the bloc is added and used after it, so it must look attributes up at each call; a
  // layout remembered from here would miss them.
  QEXAttributes attributes(feature.Get());
  int count = 42;
  EXPECT_FALSE(attributes.Declares(attr::Count)) << "its bloc is not there yet";
  EXPECT_EQ(attributes.Write(attr::Count, 3), E_FAIL);
  EXPECT_EQ(attributes.Read(attr::Count, count), E_FAIL);
  EXPECT_EQ(count, 42) << "a failed read leaves its out-argument";

  QEX_var<QEXIEarlySpec>(feature)->AddBloc("TestBlocData", "TestBloc", 1024, 1, 1);
  EXPECT_TRUE(attributes.Declares(attr::Count));
  // Declared and held are two states: the bloc brings the attribute, and only a write gives it a
  // value.
  EXPECT_FALSE(attributes.Holds(attr::Count));
  EXPECT_EQ(attributes.Write(attr::Count, 3), S_OK);
  EXPECT_EQ(attributes.Write(attr::Flag, true), S_OK);
  EXPECT_EQ(attributes.Write(attr::Length, 0.025), S_OK);
  EXPECT_EQ(attributes.Write(attr::Text, QEXUnicodeString("A")), S_OK);
  // No position is given for this list, so the item is appended and is read back below at position
  // 1.
  EXPECT_EQ(attributes.Write(attr::Members, member), S_OK);
  // Writing position 2 of an empty list makes its size 2, with nothing stored at position 1.
  EXPECT_EQ(attributes.Write(attr::Codes, 8, 2), S_OK) << "a position grows the list";

  bool flag = false;
  double length = 0;
  QEXUnicodeString text;
  QEXISpecObject_var read;
  int code = -1;
  EXPECT_EQ(attributes.Read(attr::Count, count), S_OK);
  EXPECT_EQ(attributes.Read(attr::Flag, flag), S_OK);
  EXPECT_EQ(attributes.Read(attr::Length, length), S_OK);
  EXPECT_EQ(attributes.Read(attr::Text, text), S_OK);
  EXPECT_EQ(attributes.Read(attr::Members, read, 1), S_OK);
  EXPECT_EQ(attributes.Read(attr::Codes, code, 2), S_OK);
  EXPECT_EQ(count, 3);
  EXPECT_TRUE(flag);
  EXPECT_EQ(length, 0.025);
  EXPECT_EQ(text.ConvertToChar(), "A");
  EXPECT_TRUE(read == member);
  EXPECT_EQ(code, 8);
  EXPECT_EQ(attributes.Size(attr::Codes), 2);
  EXPECT_FALSE(attributes.Declares(attr::Missing));

  EXPECT_FALSE(QEXAttributes(nullptr).Declares(attr::Count)) << "no feature, nothing declared";
}
}  // namespace
