/*
 * Checks drafted texts by changing them through one interface and reading the result through
 * another, so the interfaces have to agree on one text object. Each test drafts its own block and
 * gets its text from NewText, which places it at (10, 20) in the block's view; the expected
 * corners and positions start from that point. Lines and StringOf are the two readers, one for the
 * text as wrapped and one for its plain string. Several tests take their interface handles before
 * removing a text or a view, because the calls made afterwards must fail through handles that are
 * still held.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "QEXDraftingTesting.h"
#include "QEXTestFixture.h"
#include "drafting/QEXDrwAnnotRepServices.h"
#include "drafting/QEXIDftAnnotDuplicator.h"
#include "drafting/QEXIDftComplexText.h"
#include "drafting/QEXIDftText.h"
#include "drafting/QEXIDftView.h"
#include "drafting/QEXIDrwAnnotation.h"
#include "drafting/QEXIDrwAnnotationComponent.h"
#include "drafting/QEXIDrwAnnotationFactory.h"
#include "drafting/QEXIDrwParmLinks.h"
#include "drafting/QEXIDrwSubString.h"
#include "drafting/QEXIDrwText.h"
#include "drafting/QEXIDrwTextProperties.h"
#include "features/LifeCycleObject.h"
#include "features/QEXISpecAttrAccess.h"
#include "knowledge/QEXICkeParm.h"
#include "knowledge/QEXICkeParmFactory.h"
#include "math/QEXMathExpect.h"
#include "runtime/QEXObject.h"

namespace {
using drafting = QEXTestFixture;
using qex::test::DraftedBlock;

// Places the text at (10, 20), the point from which the expected corners, moves and copied
// positions are counted. A function that returns a value cannot use ASSERT, so a missing factory
// is recorded by EXPECT and a null handle is returned before the factory is called.
QEXBaseUnknown_var NewText(DraftedBlock& iPart, const QEXUnicodeString& iString) {
  QEXIDrwAnnotationFactory_var factory(iPart.View.Get());
  QEXBaseUnknown_var text;
  EXPECT_FALSE(factory.IsNull());
  if (factory.IsNull()) return text;
  EXPECT_EQ(factory->CreateText(text.Out(), iString, 10, 20), S_OK);
  return text;
}

// Returns the wrapped lines as wide strings, which compare directly with the tables of expected
// lines. A failing service is recorded here, and the caller then compares whatever lines were
// collected.
std::vector<std::wstring> Lines(QEXBaseUnknown* iText) {
  QEXListValQEXUnicodeString lines;
  EXPECT_EQ(QEXDrwAnnotRepServices::GetTextSubstringsAccordingToWrapping(iText, lines), S_OK);
  std::vector<std::wstring> wide;
  for (const QEXUnicodeString& line : lines) wide.push_back(line.Wide());
  return wide;
}

// Asks the given object for its text interface, so it also serves an object that answers only by
// delegating to a text, as the block does further down.
QEXUnicodeString StringOf(QEXBaseUnknown* iText) {
  QEXUnicodeString string;
  EXPECT_EQ(QEXIDrwText_var(iText)->GetString(string), S_OK);
  return string;
}
}  // namespace

// A text wraps at the blanks that keep its lines within the width, in its font (3.5 mm: a character
// 2.1 mm wide, lines 5.6 mm apart); its own line breaks always break, and a long word stands alone.
TEST_F(drafting, TextWrapsAtBlanksWithinItsWidth) {
  // Mode 0 leaves the width without effect and mode 1 wraps at it. Width is in the same
  // millimetres as the character width of 2.1.
  struct Case {
    const wchar_t* String;
    int Mode;
    double Width;
    std::vector<std::wstring> Lines;
  };
  // "AB CD" has five characters, 5 x 2.1 = 10.5 mm, so it stays whole at a width of exactly 10.5
  // and breaks at 6.0. "LONGWORD" needs 16.8 mm and is still not cut at 5.0. With two blanks, "A
  // B" at 2.5 breaks at both and leaves an empty line between them. In mode 0 a width of 1.0, less
  // than one character, changes nothing.
  const Case cases[] = {
      {L"AB CD", 0, 6.0, {L"AB CD"}},       {L"AB CD", 1, 6.0, {L"AB", L"CD"}},
      {L"AB CD", 1, 10.5, {L"AB CD"}},      {L"AB\nCD EF", 1, 6.5, {L"AB", L"CD", L"EF"}},
      {L"AB\nCD", 0, 1.0, {L"AB", L"CD"}},  {L"A LONGWORD B", 1, 5.0, {L"A", L"LONGWORD", L"B"}},
      {L"A  B", 1, 2.5, {L"A", L"", L"B"}},
  };
  // All cases share one view, but each makes a new text, so no width or mode carries over from the
  // case before.
  DraftedBlock part;
  for (const Case& test : cases) {
    const QEXBaseUnknown_var text = NewText(part, test.String);
    QEXIDrwText_var drafted(text.Get());
    ASSERT_EQ(drafted->SetWrappingWidth(test.Width), S_OK);
    ASSERT_EQ(drafted->SetWrappingMode(test.Mode), S_OK);
    EXPECT_EQ(Lines(text.Get()), test.Lines) << QEXUnicodeString(test.String).ConvertToChar();
    // The box holds the lines.
    std::size_t longest = 0;
    // The box is as wide as the longest line, not as the wrapping width. "AB CD" wrapped at 6.0
    // has two lines of two characters, so its far corner is (10 + 4.2, 20 + 11.2).
    for (const std::wstring& line : test.Lines) longest = std::max(longest, line.size());
    QEXMathPoint2D corners[4];
    ASSERT_EQ(QEXIDrwAnnotationComponent_var(text.Get())
                  ->GetCorners(corners[0], corners[1], corners[2], corners[3]),
              S_OK);
    // Corner 0 is the text's own position and corner 2 the one diagonally opposite, so the box
    // grows towards larger x and y from the point where the text was placed.
    EXPECT_TRUE(Near(corners[0], QEXMathPoint2D{10, 20}));
    // The tolerance is needed because 2.1 and 5.6 have no exact binary form and their multiples
    // need not equal the box's own sums.
    EXPECT_TRUE(Near(corners[2],
                     QEXMathPoint2D{10 + 2.1 * static_cast<double>(longest),
                                    20 + 5.6 * static_cast<double>(test.Lines.size())},
                     1e-9))
        << QEXUnicodeString(test.String).ConvertToChar();
  }
  QEXIDrwText_var drafted(NewText(part, "AB").Get());
  // A width of zero is refused and does not mean "no wrapping"; mode 0 is what turns wrapping off.
  EXPECT_EQ(drafted->SetWrappingWidth(0), E_INVALIDARG);
  QEXListValQEXUnicodeString lines;
  // A view is an object but no text, so the service refuses it and does not answer with an empty
  // list.
  EXPECT_EQ(QEXDrwAnnotRepServices::GetTextSubstringsAccordingToWrapping(part.View.Get(), lines),
            E_INVALIDARG);
  // A removed view makes no text.
  QEXIDrwAnnotationFactory_var factory(part.View.Get());
  // The factory handle was taken before this removal, so the calls below go through a handle that
  // outlives its view.
  QEX_var<LifeCycleObject>(part.View)->remove(0);
  QEXBaseUnknown_var none;
  EXPECT_EQ(factory->CreateText(none.Out(), "late", 0, 0), E_FAIL);
  EXPECT_TRUE(none.IsNull());
  // The null out-argument is reported even though the view is gone: here the argument error takes
  // precedence over the failure of the removed view.
  EXPECT_EQ(factory->CreateText(nullptr, "late", 0, 0), E_INVALIDARG);
}

// A text is edited at its insertion point; a linked parameter shows its current value until the link is
// dropped, when the text keeps what it showed.
TEST_F(drafting, TextInsertsAtItsPointAndShowsLinkedParameters) {
  DraftedBlock part;
  // Starts empty, so that everything the text shows later comes from the insertions.
  const QEXBaseUnknown_var text = NewText(part, "");
  QEXIDrwSubString_var edit(text.Get());
  QEXICkeParm_var linear = QEXICkeParmFactory_var(&part.Container)->CreateStringParameter("Linear", "GPS");
  QEXICkeParm_var angular = QEXICkeParmFactory_var(&part.Container)->CreateStringParameter("Angular", "AS");
  // Each insertion at the start comes first.
  ASSERT_EQ(edit->SetInsertionPoint(1, 0, 0), S_OK);
  ASSERT_EQ(edit->InsertParameterLink(angular.Get()), S_OK);
  // Setting the point again before each insertion fixes the order wherever an insertion leaves the
  // point. The pieces go in backwards, "AS", then the line break, then "GPS", and read "GPS\nAS".
  ASSERT_EQ(edit->SetInsertionPoint(1, 0, 0), S_OK);
  ASSERT_EQ(edit->InsertText("\n"), S_OK);
  ASSERT_EQ(edit->SetInsertionPoint(1, 0, 0), S_OK);
  ASSERT_EQ(edit->InsertParameterLink(linear.Get()), S_OK);
  EXPECT_EQ(StringOf(text.Get()), QEXUnicodeString("GPS\nAS"));
  int length = 0;
  EXPECT_EQ(edit->GetLength(length), S_OK);
  // A link counts as one place whatever its value shows: link, line break and link make 3,
  // although the string has six characters.
  EXPECT_EQ(length, 3);
  // With three places, the position after the last one is 4, so 5 lies outside the text.
  EXPECT_EQ(edit->SetInsertionPoint(5, 0, 0), E_INVALIDARG);

  ASSERT_EQ(linear->SetValueText("ISO 14405"), S_OK);
  // The new value shows without any call on the text: the link is resolved when the string is
  // read, and is no copy made at insertion.
  EXPECT_EQ(StringOf(text.Get()), QEXUnicodeString("ISO 14405\nAS"));
  // Replacing the first link with plain text keeps the second link in place.
  ASSERT_EQ(edit->SetInsertionPoint(1, 1, 0), S_OK);
  // The 1 given as the second argument above makes this insertion take the place of the item at
  // the point, where the earlier zeros only inserted before it. The link to "Linear" goes and "LS"
  // stands there.
  ASSERT_EQ(edit->InsertText("LS"), S_OK);
  ASSERT_EQ(angular->SetValueText("ANG"), S_OK);
  EXPECT_EQ(StringOf(text.Get()), QEXUnicodeString("LS\nANG"));
  QEXListValQEXBaseUnknown_var links;
  EXPECT_EQ(QEXIDftText_var(text.Get())->GetParameterLinks(links), S_OK);
  // These lists are indexed from 1. Asserting the size first keeps links[1] from being read in a
  // list that came back empty.
  ASSERT_EQ(links.Size(), 1);
  EXPECT_TRUE(QEXComCmp(links[1].Get(), angular.Get()));

  // The links, and the texts that point to a parameter through them.
  QEXListValQEXBaseUnknown_var linkObjects;
  ASSERT_EQ(QEXIDrwParmLinks_var(text.Get())->GetLinks(linkObjects), S_OK);
  ASSERT_EQ(linkObjects.Size(), 1);
  QEXBaseUnknown_var shown;
  ASSERT_EQ(QEXIDrwParmLink_var(linkObjects[1].Get())->GetParameter(6, shown.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(shown.Get(), angular.Get()));
  // The same link that answered for 6 refuses 1, so the failure comes from the argument and not
  // from the link.
  EXPECT_EQ(QEXIDrwParmLink_var(linkObjects[1].Get())->GetParameter(1, shown.Out()), E_INVALIDARG);
  const auto pointing =
      QEX_var<QEXISpecAttrAccess>(angular.Get())->ListPointingObjects(QEXIDrwParmLinks::kIID, 0, 0);
  // An empty result here is a null list, so it is asserted before it is dereferenced.
  ASSERT_TRUE(pointing);
  ASSERT_EQ(pointing->Size(), 1);
  // The source found from the parameter is the text itself, not the link object that stands
  // between them.
  EXPECT_TRUE(QEXComCmp((*pointing)[1].Get(), text.Get()));
  // A copy's text is made to show other parameters.
  QEXListValQEXBaseUnknown_var copies;
  copies.Append(QEXBaseUnknown_var(linear.Get()));
  QEXIDrwParmLinksMediator_var mediator(text.Get());
  // Parameters are handed to the links in order. One link is left in this text, so one parameter
  // is expected, and the text turns from "LS\nANG" to "LS\nISO 14405".
  ASSERT_EQ(mediator->SetParameters(copies), S_OK);
  EXPECT_EQ(StringOf(text.Get()), QEXUnicodeString("LS\nISO 14405"));
  copies.Append(QEXBaseUnknown_var(angular.Get()));
  // Two parameters for one link are refused.
  EXPECT_EQ(mediator->SetParameters(copies), E_INVALIDARG);
  // An empty list is accepted although a link is there, and the link can still be given a
  // parameter afterwards.
  ASSERT_EQ(mediator->SetParameters(QEXListValQEXBaseUnknown_var{}), S_OK);
  QEXListValQEXBaseUnknown_var restore;
  restore.Append(QEXBaseUnknown_var(angular.Get()));
  // Angular has to be shown again before the links are dropped: the text then keeps "ANG", and the
  // later change of angular must not appear in it.
  ASSERT_EQ(mediator->SetParameters(restore), S_OK);

  ASSERT_EQ(QEXIDftText_var(text.Get())->SetParameterLink(nullptr), S_OK);
  ASSERT_EQ(angular->SetValueText("changed"), S_OK);
  EXPECT_EQ(StringOf(text.Get()), QEXUnicodeString("LS\nANG"));

  // Settings by code, kept as given.
  int code = 13;
  int value = 1;
  ASSERT_EQ(edit->SetSetting(code, value), S_OK);
  int read = -1;
  // The variable starts at -1, so the 1 can only come from the call.
  EXPECT_EQ(edit->GetSetting(code, read), S_OK);
  EXPECT_EQ(read, 1);
  int other = 12;
  // A code that was never set reads as 0 with success; it is not an error to ask for it.
  EXPECT_EQ(edit->GetSetting(other, read), S_OK);
  EXPECT_EQ(read, 0);
}

// The whole text is read and written as a complex text; properties change the box; a removed text
// answers failures.
TEST_F(drafting, ComplexTextAndPropertiesFollowTheText) {
  DraftedBlock part;
  // The literal holds one backslash. It has to come back from the complex text as it is, neither
  // doubled nor taken as an escape.
  const QEXBaseUnknown_var text = NewText(part, "A\\B");
  QEXIDftComplexText_var complex(text.Get());
  wchar_t* read = nullptr;
  // The call hands over a buffer that the caller releases with std::free. The assertion comes
  // before the string is built from it, because building a std::wstring from a null pointer is
  // undefined.
  ASSERT_EQ(complex->GetText(&read), S_OK);
  EXPECT_EQ(std::wstring(read), L"A\\B");
  std::free(read);
  ASSERT_EQ(complex->SetText(L"NOTE"), S_OK);
  EXPECT_EQ(StringOf(text.Get()), QEXUnicodeString("NOTE"));
  EXPECT_EQ(complex->SetText(nullptr), E_INVALIDARG);

  QEXIDrwTextProperties_var properties(text.Get());
  QEXUnicodeString font;
  ASSERT_EQ(properties->GetFontName(font), S_OK);
  EXPECT_EQ(font, QEXUnicodeString(kQEXIsoDraftingFontName));
  ASSERT_EQ(properties->SetFontSize(5), S_OK);
  QEXMathPoint2D corners[4];
  ASSERT_EQ(
      QEXIDrwAnnotationComponent_var(text.Get())->GetCorners(corners[0], corners[1], corners[2], corners[3]),
      S_OK);
  // At size 5 the box scales with the font: 2.1 / 3.5 x 5 = 3.0 mm for a character and 5.6 / 3.5 x
  // 5 = 8.0 for a line. Four characters reach (22, 28), which also shows that the refused null
  // text left "NOTE" in place.
  EXPECT_TRUE(Near(corners[2], QEXMathPoint2D{10 + 4 * 3.0, 20 + 8.0}, 1e-9));
  EXPECT_EQ(properties->SetFontSize(-1), E_INVALIDARG);

  // Taken while the text still stands; after the removal all three handles must answer E_FAIL.
  QEXIDrwText_var drafted(text.Get());
  QEX_var<LifeCycleObject>(text)->remove(0);
  EXPECT_EQ(complex->SetText(L"gone"), E_FAIL);
  EXPECT_EQ(properties->GetFontName(font), E_FAIL);
  QEXUnicodeString string;
  EXPECT_EQ(drafted->GetString(string), E_FAIL);
}

// What delegates to a text (an annotation bound to its counterpart) answers for it under its own
// identity, on the text's data.
TEST_F(drafting, WhatDelegatesToATextAnswersForIt) {
  DraftedBlock part;
  const QEXBaseUnknown_var text = NewText(part, "NOTE");
  QEXObject* holder = part.Block->GetImpl();
  // From here the block answers the text's interfaces as well as its own. The binding is between
  // the two implementation objects, hence GetImpl on both sides.
  ASSERT_EQ(holder->AddDelegatedInterface(text->GetImpl()), 0);
  QEXIDrwText_var delegated(part.Block.Get());
  ASSERT_FALSE(delegated.IsNull());
  // The handle compares equal to the block and not to the text: delegation lends the behaviour and
  // keeps the identity of the object that was asked.
  EXPECT_TRUE(QEXComCmp(delegated.Get(), part.Block.Get()));
  EXPECT_EQ(StringOf(delegated.Get()), QEXUnicodeString("NOTE"));
  // Moved through the block and read on the text: (10, 20) plus (1, 1) gives (11, 21), so there is
  // one position and not a copy of it in the block.
  ASSERT_EQ(QEXIDrwAnnotationComponent_var(part.Block.Get())->Move(1, 1), S_OK);
  double x = 0;
  double y = 0;
  ASSERT_EQ(QEXIDrwAnnotation_var(text.Get())->GetPosition(x, y), S_OK);
  EXPECT_EQ(x, 11);
  EXPECT_EQ(y, 21);
  // Undone before the handles go out of scope, so the block and the text are not left bound to
  // each other.
  EXPECT_EQ(holder->RemoveDelegatedInterface(text->GetImpl()), 0);
}

// A view copies a text of another view: string, position and font come along, the original stays, and
// only texts can be copied.
TEST_F(drafting, ViewDuplicatesTexts) {
  DraftedBlock part;
  const QEXBaseUnknown_var text = NewText(part, "Capture.1");
  // Set to 5, which differs from the 3.5 a new text has, so a copy made with default properties
  // would be noticed.
  QEXIDrwTextProperties_var(text.Get())->SetFontSize(5);
  const QEXISpecObject_var other = part.MakeView(QEXMathPlane(QEXMathO, {1, 0, 0}, {0, 1, 0}));
  const QEXIDftAnnotDuplicator_var duplicator(other.Get());
  ASSERT_FALSE(duplicator.IsNull());

  QEXBaseUnknown_var copy;
  ASSERT_EQ(duplicator->Duplicate(text.Get(), copy.Out(), 0), S_OK);
  ASSERT_TRUE(copy);
  // The copy has to be another object; handing back the original would pass the checks of string,
  // position and size below.
  EXPECT_NE(copy.Get(), text.Get());
  QEXUnicodeString string;
  QEXIDrwText_var(copy.Get())->GetString(string);
  EXPECT_EQ(string, QEXUnicodeString("Capture.1"));
  double x = 0;
  double y = 0;
  QEXIDrwAnnotation_var(copy.Get())->GetPosition(x, y);
  EXPECT_DOUBLE_EQ(x, 10);
  EXPECT_DOUBLE_EQ(y, 20);
  double size = 0;
  QEXIDrwTextProperties_var(copy.Get())->GetFontSize(size);
  EXPECT_DOUBLE_EQ(size, 5);
  // One component in each view shows both halves: the copy went into the view that duplicates, and
  // the original is still in its own.
  for (const QEXISpecObject_var& view : {part.View, other}) {
    QEXListValQEXBaseUnknown_var components;
    QEXIDftView_var(view.Get())->GetComponents(components);
    EXPECT_EQ(components.Size(), 1);
  }

  QEXBaseUnknown_var none;
  // An object that is no text fails with E_FAIL and leaves the out-handle null, while a null
  // source or a null out-argument is an invalid argument.
  EXPECT_EQ(duplicator->Duplicate(part.View.Get(), none.Out(), 0), E_FAIL);
  EXPECT_FALSE(none);
  EXPECT_EQ(duplicator->Duplicate(nullptr, none.Out(), 0), E_INVALIDARG);
  EXPECT_EQ(duplicator->Duplicate(text.Get(), nullptr, 0), E_INVALIDARG);
}
