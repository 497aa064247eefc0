/*
 * Makes symbols of several kinds with the shared Symbol helper and checks that what is written to
 * them can be read back, often through a second interface on the same element. Datum features and
 * targets have their labels read both by place and by meaning, while roughness and weld symbols
 * have texts, codes and sides. The coordinate dimension takes its values from the part's geometry
 * instead. Values outside a symbol's range are refused along the way, so the tests also record
 * where those ranges end.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "QEXDrwSymbolTesting.h"
#include "QEXTestFixture.h"
#include "drafting/QEXIDftCoordDimension.h"
#include "drafting/QEXIDftDatumFeature.h"
#include "drafting/QEXIDftDatumTarget.h"
#include "drafting/QEXIDftRough.h"
#include "drafting/QEXIDftWelding.h"
#include "drafting/QEXIDrwAnnotationComponent.h"
#include "drafting/QEXIDrwDatumFeature.h"
#include "drafting/QEXIDrwDatumTarget.h"
#include "drafting/QEXIDrwDimDimensionMdl.h"
#include "drafting/QEXIDrwRough.h"
#include "features/LifeCycleObject.h"

namespace {
using drafting = QEXTestFixture;
using qex::test::DraftedBlock;
using qex::test::Symbol;

// Takes a reference, so a caller must already hold a text that is not null.
QEXUnicodeString Read(QEXIDftTextRangeEditor& iText) {
  QEXUnicodeString text;
  iText.GetString(text, 0);
  return text;
}
}  // namespace

// A datum feature symbol's label is one text, by index or by label; its box follows the label.
TEST_F(drafting, DatumFeatureLabelIsItsFirstText) {
  DraftedBlock part;
  const QEXISpecObject_var datum = Symbol(part, kQEXDrwDatumFeatureLateType);
  ASSERT_EQ(QEXIDftDatumFeature_var(datum)->SetLabel("AA"), S_OK);
  QEXIDftTextRangeEditor_var text;
  ASSERT_EQ(QEXIDrwDatumFeature_var(datum)->GetDatumText(1, text.Out()), S_OK);
  EXPECT_EQ(Read(*text), QEXUnicodeString("AA"));
  // The check now runs the other way: the first part wrote the label and read the text, this one
  // writes the text and reads the label. Both reach the same string.
  text->SetText(L"B");
  QEXUnicodeString label;
  QEXIDftDatumFeature_var(datum)->GetLabel(label);
  EXPECT_EQ(label, QEXUnicodeString("B"));
  EXPECT_EQ(QEXIDrwDatumFeature_var(datum)->GetDatumText(2, text.Out()), E_INVALIDARG);

  QEXIDftDatumFeature_var(datum)->SetLabel("ABCDEFGH");
  const QEXIDrwAnnotationComponent_var box(datum.Get());
  // The box is refreshed before its corners are read, so that they reflect the longer label. The
  // bound is loose on purpose of measure: eight characters at more than 2 each make the box wider
  // than 16.
  ASSERT_EQ(box->Refresh(), S_OK);
  QEXMathPoint2D corners[4];
  box->GetCorners(corners[0], corners[1], corners[2], corners[3]);
  EXPECT_GT(corners[1].X - corners[0].X, 8 * 2.0);

  // The handle is fetched again because the refused request for text 2 was given the same variable
  // as its output.
  QEXIDrwDatumFeature_var(datum)->GetDatumText(1, text.Out());
  QEX_var<LifeCycleObject>(datum)->remove(0);
  EXPECT_EQ(text->SetText(L"C"), E_FAIL);
}

// A datum target symbol's halves read the same by half and by meaning; the size symbol and the
// movable option stand apart.
TEST_F(drafting, DatumTargetHalvesReadByMeaning) {
  DraftedBlock part;
  const QEXISpecObject_var target = Symbol(part, kQEXDrwDatumTargetLateType);
  const QEXIDftDatumTarget_var halves(target.Get());
  const QEXIDrwDatumTarget_var meaning(target.Get());
  // The upper half is the size text and the lower half the label, as the reads by meaning below
  // confirm.
  halves->SetUpperLabel("10x20");
  halves->SetLowerLabel("A1");
  QEXUnicodeString text;
  meaning->GetLabel(text);
  EXPECT_EQ(text, QEXUnicodeString("A1"));
  meaning->GetSizeText(text);
  EXPECT_EQ(text, QEXUnicodeString("10x20"));

  bool circular = true;
  meaning->IsCircularSize(circular);
  EXPECT_FALSE(circular);
  // The flag and the size symbol are linked: setting the flag makes the symbol Diameter. Clearing
  // the flag while the symbol is Square leaves Square in place, so the flag does not wipe out
  // another choice.
  halves->SetDiameterFlag(true);
  meaning->IsCircularSize(circular);
  EXPECT_TRUE(circular);
  int symbol = -1;
  halves->GetSizeSymbol(symbol);
  EXPECT_EQ(symbol, static_cast<int>(QEXDftTargetSizeSymbol::Diameter));
  halves->SetSizeSymbol(static_cast<int>(QEXDftTargetSizeSymbol::Square));
  halves->SetDiameterFlag(false);
  halves->GetSizeSymbol(symbol);
  EXPECT_EQ(symbol, static_cast<int>(QEXDftTargetSizeSymbol::Square));
  EXPECT_EQ(halves->SetSizeSymbol(3), E_INVALIDARG);

  // Starts at 7 so that the 0 of a new symbol must come from the call.
  unsigned char option = 7;
  halves->GetOption(option);
  EXPECT_EQ(option, 0);
  // The option does not keep the number it is given: 5 reads back as 1, so a caller cannot expect
  // its own value back.
  halves->SetOption(5);
  halves->GetOption(option);
  EXPECT_EQ(option, 1);
}

// The two roughness symbols keep their texts as objects and their codes each in its own coding.
TEST_F(drafting, RoughnessSymbolsKeepTheirFieldsAndCodes) {
  DraftedBlock part;
  const QEXIDrwRough_var six = Symbol(part, kQEXDrwRoughLateType).Get();
  const QEXIDftRough_var eight = Symbol(part, kQEXDftRoughLateType).Get();
  ASSERT_TRUE(six);
  ASSERT_TRUE(eight);
  // The two symbols are separate kinds, and the first does not answer the second's interface.
  EXPECT_TRUE(QEXIDftRough_var(six.Get()).IsNull());

  QEXIDftTextRangeEditor_var field;
  ASSERT_EQ(six->GetTextField(6, field.Out()), S_OK);
  field->SetString("Ra 0.8", 0);
  six->GetTextField(6, field.Out());
  EXPECT_EQ(Read(*field), QEXUnicodeString("Ra 0.8"));
  // Past its last field this symbol answers S_FALSE and leaves the handle null, although it held
  // field 6 just before. The other symbol treats field 9 as a bad argument and gives E_INVALIDARG,
  // so callers must handle the two differently.
  EXPECT_EQ(six->GetTextField(7, field.Out()), S_FALSE);
  EXPECT_TRUE(field.IsNull());
  ASSERT_EQ(eight->GetTextField(8, field.Out()), S_OK);
  field->SetText(L"3.2");
  wchar_t* wide = nullptr;
  eight->GetTextField(8, field.Out());
  field->GetText(&wide);
  EXPECT_EQ(QEXUnicodeString(wide), QEXUnicodeString("3.2"));
  std::free(wide);
  EXPECT_EQ(eight->GetTextField(9, field.Out()), E_INVALIDARG);

  int code = 0;
  six->GetLayCode(code);
  EXPECT_EQ(code, static_cast<int>(QEXDrwRoughLay::Unknown));
  six->SetLayCode(static_cast<int>(QEXDrwRoughLay::Parallel));
  six->GetLayCode(code);
  EXPECT_EQ(code, static_cast<int>(QEXDrwRoughLay::Parallel));
  EXPECT_EQ(eight->SetLayCode(8), E_INVALIDARG);
  EXPECT_EQ(eight->SetKind(3), E_INVALIDARG);
  // Both start at the opposite of the expected value, so a call that wrote nothing would be
  // noticed.
  bool first = false;
  bool second = true;
  eight->GetFirstModeFlag(first);
  eight->GetSecondModeFlag(second);
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
}

// A weld symbol's sides, texts and tail; sides and positions out of range are refused.
TEST_F(drafting, WeldSymbolKeepsItsSides) {
  DraftedBlock part;
  const QEXIDftWelding_var weld = Symbol(part, kQEXDrwWeldLateType).Get();
  ASSERT_TRUE(weld);
  QEXUnicodeString name;
  // A side that has been given no weld still has a symbol name, "NoWelding".
  weld->GetSymbol(2, name);
  EXPECT_EQ(name, QEXUnicodeString("NoWelding"));
  // The first argument is the side for symbol, contour and finish, and the position for texts.
  // Sides 1 and 2 and text 5 are accepted here, while side 3 and text 6 are refused at the end.
  weld->SetSymbol(1, "Fillet");
  weld->SetContour(1, "Convex");
  weld->SetFinish(2, "G");
  weld->SetText(5, "a5");
  weld->SetTail(true);
  weld->SetReferenceIndicator(static_cast<int>(QEXDftWeldReference::OtherSideFirst));
  weld->GetSymbol(1, name);
  EXPECT_EQ(name, QEXUnicodeString("Fillet"));
  weld->GetContour(1, name);
  EXPECT_EQ(name, QEXUnicodeString("Convex"));
  weld->GetFinish(2, name);
  EXPECT_EQ(name, QEXUnicodeString("G"));
  weld->GetText(5, name);
  EXPECT_EQ(name, QEXUnicodeString("a5"));
  bool tail = false;
  weld->GetTail(tail);
  EXPECT_TRUE(tail);
  int reference = 0;
  weld->GetReferenceIndicator(reference);
  EXPECT_EQ(reference, static_cast<int>(QEXDftWeldReference::OtherSideFirst));
  EXPECT_EQ(weld->SetSymbol(3, "Fillet"), E_INVALIDARG);
  EXPECT_EQ(weld->GetText(6, name), E_INVALIDARG);
  EXPECT_EQ(weld->SetReferenceIndicator(2), E_INVALIDARG);
}

// A coordinate dimension reads its vertex where the part puts it, in the model or in its view.
TEST_F(drafting, CoordinateDimensionReadsItsVertex) {
  DraftedBlock part;
  const QEXISpecObject_var dimension = Symbol(part, kQEXDrwCoordDimensionLateType);
  const QEXIDftCoordDimension_var coordinates(dimension.Get());
  int mode = -1;
  double x = 0;
  double y = 0;
  double z = 0;
  // There is no vertex to read until SetGeometry attaches one, so the call fails.
  EXPECT_EQ(coordinates->GetCoordinates(mode, x, y, z), E_FAIL);
  const auto face = [&](const char* iRole) { return QEXPartAuthoring::NameOf(part.Block, iRole); };
  // The vertex is picked by the three faces that meet there, not by its coordinates. For this
  // block the right, back and top faces meet at (25, 20, 10).
  const QEXIBRepAccess_var corner = part.Author.Select({{face("Right"), face("Back"), face("Top")}});
  ASSERT_EQ(QEXIDrwDimDimensionMdl_var(dimension.Get())->SetGeometry(1, corner.Get()), S_OK);
  ASSERT_EQ(coordinates->GetCoordinates(mode, x, y, z), S_OK);
  EXPECT_EQ(mode, static_cast<int>(QEXDftCoordMode::Spatial));
  EXPECT_NEAR(x, 25, 1e-9);
  EXPECT_NEAR(y, 20, 1e-9);
  EXPECT_NEAR(z, 10, 1e-9);

  // The block grows after the vertex was attached, and the dimension follows it. Planar mode reads
  // the point in the front view, where the second coordinate is the model's height: (25, 20, 12)
  // becomes (25, 12), the depth of 20 drops out, and z is exactly 0.
  part.Author.SetSize(part.Block, "Height", 12);
  ASSERT_EQ(coordinates->SetMode(static_cast<int>(QEXDftCoordMode::Planar)), S_OK);
  ASSERT_EQ(coordinates->GetCoordinates(mode, x, y, z), S_OK);
  EXPECT_EQ(mode, static_cast<int>(QEXDftCoordMode::Planar));
  EXPECT_NEAR(x, 25, 1e-9);
  EXPECT_NEAR(y, 12, 1e-9);
  EXPECT_EQ(z, 0);
  EXPECT_EQ(coordinates->SetMode(2), E_INVALIDARG);
}
