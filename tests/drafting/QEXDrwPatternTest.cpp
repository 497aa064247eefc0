/*
 * Follows an area fill from a drafting standard to a pattern in the drawing. Import makes a
 * standard current for the block's container, GetStdPattern finds a named definition through an
 * element that answers for that standard, the factory makes an empty pattern of a given kind, and
 * InitFromStandard fills it. The order matters, since the lookup fails while no standard is
 * current. The tests also cover refusals, refilling and use after removal.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "QEXDraftingTesting.h"
#include "QEXTestFixture.h"
#include "drafting/QEXDbiStandardSwitchToolbox.h"
#include "drafting/QEXDftPatternToolBox.h"
#include "drafting/QEXIDftElementWithStandard.h"
#include "drafting/QEXIDftStandardManager.h"
#include "drafting/QEXIDrwFactory.h"
#include "features/LifeCycleObject.h"

namespace {
using drafting = QEXTestFixture;
using qex::test::DraftedBlock;

HRESULT Import(DraftedBlock& iPart, const char* iStandard) {
  return QEXDbiStandardSwitchToolbox::ImportDftStandard(QEXIContainer_var(&iPart.Container).Get(), iStandard);
}

QEXUnicodeString StandardOf(QEXBaseUnknown* iObject) {
  wchar_t* name = nullptr;
  EXPECT_EQ(QEXIDftElementWithStandard_var(iObject)->GetStandardName(&name), S_OK);
  // The string is made from the buffer before the buffer is freed, as the caller owns what
  // GetStandardName hands out.
  const QEXUnicodeString held(name);
  std::free(name);
  return held;
}
}  // namespace

// The default area fill of a standard, found by its style, made by the factory and filled from the
// standard's definition: the road a restricted area's default pattern takes.
TEST_F(drafting, DefaultAreaFillComesFromTheCurrentStandard) {
  DraftedBlock part;
  const QEXIDftElementWithStandard_var view(part.View);
  ASSERT_FALSE(view.IsNull());
  std::unique_ptr<QEXDftStdPattern> standard;
  wchar_t* none = nullptr;
  EXPECT_EQ(view->GetStandardName(&none), E_FAIL) << "no standard is current yet";
  EXPECT_EQ(none, nullptr);
  // The lookup depends on the element's current standard, so even "STD 5", the name the filled
  // pattern carries further down, is not found yet.
  EXPECT_EQ(QEXDftPatternToolBox::GetStdPattern("STD 5", standard, view.Get()), E_FAIL);

  ASSERT_EQ(Import(part, "JIS"), S_OK);
  EXPECT_EQ(StandardOf(view.Get()).ConvertToChar(), "JIS");
  EXPECT_EQ(StandardOf(QEXIContainer_var(&part.Container).Get()).ConvertToChar(), "JIS")
      << "the container answers alike";
  QEXIDrwStandard_var jis;
  QEXUnicodeString name;
  ASSERT_EQ(QEXIDftStandardManager_var(&part.Container)->GetStandard(L"JIS", jis.Out()), S_OK);
  // The pattern's name is taken from the standard's style, not fixed by the test, so the lookup
  // that follows uses whatever the style holds.
  ASSERT_EQ(jis->GetStyleValue("Styles.AreaFill.Default.Pattern", 1, &name), S_OK);
  ASSERT_EQ(QEXDftPatternToolBox::GetStdPattern(name, standard, view.Get()), S_OK);
  ASSERT_NE(standard, nullptr);
  EXPECT_EQ(standard->Kind, int(QEXDrwPatternKind::Hatching));
  ASSERT_EQ(standard->Lines.size(), 1u);

  QEXIDrwPattern_var pattern;
  ASSERT_EQ(QEXIDrwFactory_var(&part.Container)->CreatePatternKind0(pattern.Out()), S_OK);
  int count = -1;
  EXPECT_EQ(pattern->GetLineFamilyCount(count), S_OK);
  EXPECT_EQ(count, 0) << "unfilled";
  ASSERT_EQ(pattern->InitFromStandard(*standard), S_OK);
  QEXUnicodeString patternName;
  EXPECT_EQ(pattern->GetName(patternName), S_OK);
  EXPECT_EQ(patternName.ConvertToChar(), "STD 5");
  QEXDrwLineFamily family;
  ASSERT_EQ(pattern->GetLineFamily(1, family), S_OK);
  EXPECT_EQ(family.Degrees, 45);
  EXPECT_EQ(family.Pitch, 3);
  EXPECT_EQ(family.Offset, 0);

  // The standard definition is held separately by its unique_ptr and outlives the pattern, so the
  // two failures below come from the removed pattern.
  QEX_var<LifeCycleObject>(pattern)->remove(0);
  EXPECT_EQ(pattern->GetLineFamilyCount(count), E_FAIL);
  EXPECT_EQ(pattern->InitFromStandard(*standard), E_FAIL);
}

// A pattern takes a standard pattern of its own kind only, with every family of lines; an unknown
// name, or no element, gives none.
TEST_F(drafting, PatternsKeepTheirKindAndAllTheirLines) {
  DraftedBlock part;
  ASSERT_EQ(Import(part, "ISO"), S_OK);
  const QEXIDftElementWithStandard_var view(part.View);
  std::unique_ptr<QEXDftStdPattern> cross;
  ASSERT_EQ(QEXDftPatternToolBox::GetStdPattern("STD 2", cross, view.Get()), S_OK);
  const QEXIDrwFactory_var factory(&part.Container);
  QEXIDrwPattern_var hatching;
  QEXIDrwPattern_var other;
  ASSERT_EQ(factory->CreatePatternKind0(hatching.Out()), S_OK);
  ASSERT_EQ(factory->CreatePatternKind6(other.Out()), S_OK);
  int kind = -1;
  EXPECT_EQ(other->GetKind(kind), S_OK);
  EXPECT_EQ(kind, 6);
  // The definition suits kind 0, which accepts it below, but not kind 6. The refusal comes before
  // anything is written, so the name stays empty.
  EXPECT_EQ(other->InitFromStandard(*cross), E_INVALIDARG) << "a standard pattern of another kind";
  QEXUnicodeString untouched;
  EXPECT_EQ(other->GetName(untouched), S_OK);
  EXPECT_TRUE(untouched.IsEmpty());

  ASSERT_EQ(hatching->InitFromStandard(*cross), S_OK);
  int count = 0;
  EXPECT_EQ(hatching->GetLineFamilyCount(count), S_OK);
  EXPECT_EQ(count, 2);
  QEXDrwLineFamily family;
  ASSERT_EQ(hatching->GetLineFamily(2, family), S_OK);
  EXPECT_EQ(family.Degrees, 135);
  EXPECT_EQ(family.Pitch, 2.5);
  // Line families count from 1, so with two of them 0 and 3 are the nearest indexes outside.
  for (const int outside : {0, 3})
    EXPECT_EQ(hatching->GetLineFamily(outside, family), E_INVALIDARG) << outside;
  // Filled again from a pattern of fewer lines, it keeps those alone.
  std::unique_ptr<QEXDftStdPattern> single;
  ASSERT_EQ(QEXDftPatternToolBox::GetStdPattern("STD 1", single, view.Get()), S_OK);
  ASSERT_EQ(hatching->InitFromStandard(*single), S_OK);
  EXPECT_EQ(hatching->GetLineFamilyCount(count), S_OK);
  EXPECT_EQ(count, 1);

  // A failed lookup leaves the pointer null. "std 5" differs just in case from the name the other
  // test ends up with. An unknown name gives E_FAIL, while a null element is a bad argument and
  // gives E_INVALIDARG.
  std::unique_ptr<QEXDftStdPattern> missing;
  for (const char* unknown : {"STD 9", "std 5", ""})
    EXPECT_EQ(QEXDftPatternToolBox::GetStdPattern(unknown, missing, view.Get()), E_FAIL) << unknown;
  EXPECT_EQ(missing, nullptr);
  EXPECT_EQ(QEXDftPatternToolBox::GetStdPattern("STD 5", missing, nullptr), E_INVALIDARG);
  EXPECT_EQ(factory->CreatePatternKind0(nullptr), E_INVALIDARG);
}
