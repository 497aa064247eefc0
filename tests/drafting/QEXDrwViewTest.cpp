/*
 * Checks drafting views: the plane through which points are converted, the elements they list with
 * their bounds, and their names. A test drafts a block, reaches its view through several
 * interfaces and compares what they say about the same data. The naming tests follow one chain,
 * from the view as owner to its name object and the parameters that hold the parts, first directly
 * and then through the toolbox. Conversion between identifiers and numbers is plain arithmetic and
 * needs no view.
 */
#include <gtest/gtest.h>

#include "QEXDraftingTesting.h"
#include "QEXTestFixture.h"
#include "drafting/QEXDbiViewToolbox.h"
#include "drafting/QEXDrwCoordConverter.h"
#include "drafting/QEXDrwViewType.h"
#include "drafting/QEXIDftView.h"
#include "drafting/QEXIDrwAnnotationFactory.h"
#include "drafting/QEXIGenerSpec.h"
#include "drafting/QEXIView.h"
#include "drafting/QEXIViewName.h"
#include "drafting/QEXIViewNameOwner.h"
#include "features/LifeCycleObject.h"
#include "math/QEXMathExpect.h"

namespace {
using drafting = QEXTestFixture;
using qex::test::DraftedBlock;

// The handle is dropped on return and the text lives on in its view, which is what the counts of
// components rely on.
void AddText(const QEXISpecObject_var& iView, const char* iString, double iX, double iY) {
  QEXBaseUnknown_var text;
  EXPECT_EQ(QEXIDrwAnnotationFactory_var(iView.Get())->CreateText(text.Out(), iString, iX, iY), S_OK);
}
}  // namespace

// A view lies in the plane its sketch carries; points go between the view and the model through it.
TEST_F(drafting, ViewConvertsPointsThroughItsPlane) {
  DraftedBlock part;
  QEXIView_var view(part.View.Get());
  // The plane starts at (0, 0, 10), with the model's y as its first direction and z as its second.
  ASSERT_EQ(view->GetGenerSpec()->SetPlane(QEXMathPlane({0, 0, 10}, {0, 1, 0}, {0, 0, 1})), S_OK);
  const QEXDrwCoordConverter converter(view.Get());
  QEXMathPoint inSpace;
  QEXMathPoint2D inView;
  ASSERT_EQ(converter.ViewToSpace({3, 4}, inSpace), S_OK);
  // Origin plus 3 along the first direction plus 4 along the second: (0, 0 + 3, 10 + 4) = (0, 3,
  // 14).
  EXPECT_TRUE(Near(inSpace, QEXMathPoint{0, 3, 14}));
  // This point lies 99 off the plane along its normal. The distance is dropped and the point still
  // lands at (3, 4), so the conversion projects and does not reject points outside the plane.
  ASSERT_EQ(converter.SpaceToView({99, 3, 14}, inView), S_OK);
  EXPECT_TRUE(Near(inView, QEXMathPoint2D{3, 4}));
  QEXMathPoint origin;
  QEXMathVector first;
  QEXMathVector second;
  // The plane was set on the generation data and is read here from the sketch, so both must
  // describe the same one.
  ASSERT_EQ(view->GetSketch()->GetAbsolutePosition(origin, first, second), S_OK);
  EXPECT_TRUE(Near(origin, QEXMathPoint{0, 0, 10}));
  EXPECT_TRUE(Near(first, QEXMathVector{0, 1, 0}));
  EXPECT_TRUE(Near(second, QEXMathVector{0, 0, 1}));

  // Its type code and scale, kept as given.
  QEXIDftView_var drafted(part.View.Get());
  int code = static_cast<int>(QEXDrwViewType::SectionView);
  view->SetViewTypeCode(code);
  // Compared with the number and not with the enumerator, so renumbering SectionView would fail
  // here.
  EXPECT_EQ(view->GetViewTypeCode(), 9);
  int read = 0;
  EXPECT_EQ(drafted->GetViewType(read), S_OK);
  EXPECT_EQ(read, 9);
  EXPECT_EQ(drafted->GetScale(read), S_OK);
  // Nothing has set a scale, so 1 is what a new view answers.
  EXPECT_EQ(read, 1);
  EXPECT_EQ(drafted->SetScale(0), E_INVALIDARG);

  QEX_var<LifeCycleObject>(part.View)->remove(0);
  // This getter has no result code, so a removed view answers the Unknown type through it; the
  // calls that return a result code answer E_FAIL instead.
  EXPECT_EQ(view->GetViewTypeCode(), static_cast<int>(QEXDrwViewType::Unknown));
  // The converter was built while the view stood. It has to ask the view again here, since a plane
  // kept from then would still give a point.
  EXPECT_EQ(converter.ViewToSpace({3, 4}, inSpace), E_FAIL);
  EXPECT_TRUE(view->GetSketch().IsNull());
  EXPECT_EQ(drafted->GetScale(read), E_FAIL);
}

// A view lists its own elements, and the box that their boxes fill.
TEST_F(drafting, ViewListsItsElementsAndTheirBounds) {
  DraftedBlock part;
  const QEXISpecObject_var other = part.MakeView(QEXMathPlane());
  QEXIDftView_var view(part.View.Get());
  // Filled with -1 so that the zeros expected for an empty view must have been written by the
  // call.
  double box[4] = {-1, -1, -1, -1};
  // A view without elements answers S_FALSE with a zero box: no failure, but a caller must not
  // take the box for real bounds.
  EXPECT_EQ(view->GetBounds(box[0], box[1], box[2], box[3]), S_FALSE);
  EXPECT_EQ(box[0], 0);
  EXPECT_EQ(box[3], 0);
  AddText(part.View, "AB", 10, 20);
  // Belongs to the other view: it must neither raise the count of 2 nor stretch the box.
  AddText(other, "elsewhere", 0, 0);
  AddText(part.View, "A", -5, 30);
  QEXListValQEXBaseUnknown_var components;
  ASSERT_EQ(view->GetComponents(components), S_OK);
  EXPECT_EQ(components.Size(), 2);
  ASSERT_EQ(view->GetBounds(box[0], box[1], box[2], box[3]), S_OK);
  // Texts of 3.5 mm: "AB" reaches 10 + 4.2, one line 5.6 high; "A" from -5 up to 30 + 5.6.
  EXPECT_NEAR(box[0], -5, 1e-9);
  // The values come as least x, least y, greatest x, greatest y, and may stem from different
  // texts: the least y is that of "AB", the greatest that of "A".
  EXPECT_NEAR(box[1], 20, 1e-9);
  EXPECT_NEAR(box[2], 14.2, 1e-9);
  EXPECT_NEAR(box[3], 35.6, 1e-9);
}

// A view's name is its identifier and suffix, held by knowledge parameters.
TEST_F(drafting, ViewNameIsItsIdentifierAndSuffix) {
  DraftedBlock part;
  QEXIViewNameOwner_var owner(part.View.Get());
  QEXIView_var view(part.View.Get());
  const QEXIViewName_var name = owner->GetViewName();
  ASSERT_FALSE(name.IsNull());
  // The name object exists before it has any value, and its text is then empty.
  EXPECT_TRUE(view->GetViewNameText().IsEmpty());
  ASSERT_EQ(name->SetValues("", "A", ".1", ""), S_OK);
  // The shown name joins the parts in order: an empty prefix, "A" and ".1" give "A.1".
  EXPECT_EQ(view->GetViewNameText(), QEXUnicodeString("A.1"));
  QEXICkeParm_var ident;
  ASSERT_EQ(name->GetParameter("Ident", ident.Out()), S_OK);
  QEXUnicodeString value;
  ASSERT_EQ(ident->GetValueText(value), S_OK);
  EXPECT_EQ(value, QEXUnicodeString("A"));
  // Two routes, through the view and through its owner interface, must lead to one object.
  EXPECT_TRUE(QEXComCmp(view->GetNameObject().Get(), owner->GetViewNameAsLiteral().Get()));
  QEXICkeParm_var unknown;
  // A part the name does not have is refused; no parameter is created for it.
  EXPECT_EQ(name->GetParameter("Label", unknown.Out()), E_INVALIDARG);

  // Writing the identifier alone is followed by the next update.
  ASSERT_EQ(ident->SetValueText("B"), S_OK);
  view->UpdateViewName();
  EXPECT_EQ(view->GetViewNameText(), QEXUnicodeString("B.1"));
  QEXIViewName_var same;
  // Asking for a name on an owner that has one gives back the existing object, so repeated calls
  // do not lose the values already set.
  ASSERT_EQ(owner->CreateViewName(same.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(same.Get(), name.Get()));
  int version = 0;
  EXPECT_EQ(owner->GetViewNameVersion(&version), S_OK);
  EXPECT_EQ(version, 1);
  EXPECT_EQ(owner->GetViewNameVersion(nullptr), E_INVALIDARG);
}

// Identifiers count as columns of capital letters, both ways.
TEST_F(drafting, ViewIdentifiersCountAsColumnsOfLetters) {
  struct Case {
    const char* Ident;
    int Number;
  };
  // Columns count in base 26 with digits 1 to 26 and no zero: "BA" is 2 x 26 + 1 = 53, "ZZ" is 26
  // x 26 + 26 = 702, and "AAA" is 676 + 26 + 1 = 703.
  const Case cases[] = {{"A", 1}, {"Z", 26}, {"AA", 27}, {"AZ", 52}, {"BA", 53}, {"ZZ", 702}, {"AAA", 703}};
  for (const Case& test : cases) {
    EXPECT_EQ(QEXDbiViewToolbox::ConvertIdent(test.Ident), test.Number) << test.Ident;
    EXPECT_EQ(QEXDbiViewToolbox::ConvertToIdent(test.Number), QEXUnicodeString(test.Ident)) << test.Number;
  }
  // 0 is the answer for "no identifier" and cannot be mistaken for one, since "A" is 1. Small
  // letters, digits and dashes are refused, and ten letters Z exceed a 32-bit int, so they give 0
  // and not a wrapped number.
  for (const char* none : {"", "a", "A1", "A-A", "ZZZZZZZZZZ"})
    EXPECT_EQ(QEXDbiViewToolbox::ConvertIdent(none), 0) << none;
  EXPECT_TRUE(QEXDbiViewToolbox::ConvertToIdent(0).IsEmpty());
  EXPECT_TRUE(QEXDbiViewToolbox::ConvertToIdent(-3).IsEmpty());
}

// The toolbox reads and writes a view's name through its owner; an alias is its name as shown.
TEST_F(drafting, ViewNameValuesGoThroughTheirOwner) {
  DraftedBlock part;
  const QEXISpecObject_var other = part.MakeView(QEXMathPlane());
  ASSERT_EQ(QEXDbiViewToolbox::SetViewName(part.View.Get(), "VIEW ", "B", ".2", "scale 1:1"), S_OK);
  QEXUnicodeString values[5];
  ASSERT_EQ(QEXDbiViewToolbox::GetViewNameValues(part.View.Get(), values[0], values[1], values[2], values[3],
                                                 values[4]),
            S_OK);
  // The fifth value is the name as shown, prefix, identifier and suffix joined. The fourth string
  // is kept but is not part of it.
  const QEXUnicodeString expected[5] = {"VIEW ", "B", ".2", "scale 1:1", "VIEW B.2"};
  for (int value = 0; value < 5; ++value) EXPECT_EQ(values[value], expected[value]) << value;

  ASSERT_EQ(QEXDbiViewToolbox::CopyViewName(part.View.Get(), other.Get()), S_OK);
  EXPECT_EQ(QEXIView_var(other.Get())->GetViewNameText(), QEXUnicodeString("VIEW B.2"));
  // The alias takes the place of identifier and suffix only; the prefix copied from the first view
  // stays, which makes "VIEW C.3".
  ASSERT_EQ(QEXDbiViewToolbox::SetAliasInViewNameOwner(other.Get(), "C.3"), S_OK);
  QEXUnicodeString alias = "unchanged";
  ASSERT_EQ(QEXDbiViewToolbox::GetAliasFromViewNameOwner(other.Get(), alias, nullptr), S_OK);
  EXPECT_EQ(alias, QEXUnicodeString("VIEW C.3"));

  EXPECT_EQ(QEXDbiViewToolbox::SetViewName(nullptr, "", "A", "", ""), E_INVALIDARG);
  // The block is a valid object that owns no view name, so it fails with E_FAIL, while null
  // objects are invalid arguments.
  EXPECT_EQ(QEXDbiViewToolbox::SetViewName(part.Block.Get(), "", "A", "", ""), E_FAIL);
  EXPECT_EQ(QEXDbiViewToolbox::CopyViewName(part.View.Get(), nullptr), E_INVALIDARG);
}
