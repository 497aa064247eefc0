/*
 * Checks a store of typed arrays kept under string keys in named repositories: the tests write
 * through WriteSetting and read back through ReadSetting. A read gets the caller's array and a
 * count, and either fills entries from the front or refuses and leaves the array as it was, which
 * is why targets are preset and compared whole. QEXHostSettings stands behind the lookup and can
 * withdraw a repository, bring it back or reset the store. The last test reaches the same store
 * through a second class.
 */
#include <gtest/gtest.h>

#include "QEXTestFixture.h"

#include <array>
#include <climits>
#include <vector>

#include "settings/QEXHostSettings.h"
#include "settings/QEXSettingRepository.h"

namespace {
using settings = QEXTestFixture;

// Looks the repository up afresh on each call, so a test that withdraws it or resets the host sees
// the state of that moment and not an old pointer.
QEXSettingRepository& Editor() {
  QEXSettingRepository* repository = QEXSettingRepository::GetRepository("QEXTPSEditor");
  EXPECT_NE(repository, nullptr);
  return *repository;
}

TEST_F(settings, ReadOverwritesAtMostItsCountAndOnlyWhatIsStored) {
  QEXSettingRepository& editor = Editor();
  std::array precision{2, 0, 0, 4, 6};
  EXPECT_EQ(editor.ReadSetting("TPS_ANNOT_DEFAULTPRECISION_SETTING", precision.data(), 5), E_FAIL);
  EXPECT_EQ(precision, (std::array{2, 0, 0, 4, 6})) << "a setting never stored leaves the presets";

  // Three values are stored and five asked for, so {2, 0, 0, 4, 6} becomes {7, 8, 9, 4, 6} and the
  // read still answers S_OK: a short store is no failure.
  const int three[] = {7, 8, 9};
  ASSERT_EQ(editor.WriteSetting("TPS_ANNOT_DEFAULTPRECISION_SETTING", three, 3), S_OK);
  EXPECT_EQ(editor.ReadSetting("TPS_ANNOT_DEFAULTPRECISION_SETTING", precision.data(), 5), S_OK);
  EXPECT_EQ(precision, (std::array{7, 8, 9, 4, 6})) << "entries beyond the stored count keep their presets";

  const int five[] = {1, 2, 3, 4, 5};
  ASSERT_EQ(editor.WriteSetting("TPS_ANNOT_DEFAULTPRECISION_SETTING", five, 5), S_OK);
  // The third entry is a sentinel outside the count of 2: with five values stored, a read that
  // followed the stored count would replace -1 with 3.
  std::array<int, 3> guarded{0, 0, -1};
  EXPECT_EQ(editor.ReadSetting("TPS_ANNOT_DEFAULTPRECISION_SETTING", guarded.data(), 2), S_OK);
  EXPECT_EQ(guarded, (std::array{1, 2, -1})) << "nothing is written past the count";
}

TEST_F(settings, EachKindReadsBackWhatWasWritten) {
  QEXSettingRepository& editor = Editor();
  const int integers[] = {INT_MIN, -1, 0, INT_MAX};
  const unsigned colour[] = {255, 255, 192, UINT_MAX};
  // 0.1, 0.001 and 2e-05 have no exact binary form, so the exact comparison below holds only if
  // the doubles keep their full precision; a detour through float would change them.
  const double overruns[] = {10, 1000, 100000, 0.1, 0.001, 2e-05};
  const float transparency = 128.5f;
  const bool flags[] = {true, false, true};
  const QEXUnicodeString texts[] = {"H7", "\u2300 10", ""};
  ASSERT_EQ(editor.WriteSetting("Integers", integers, 4), S_OK);
  ASSERT_EQ(editor.WriteSetting("TPS_GRAPHIC_PROP_SURFACECOLOR_SETTING", colour, 4), S_OK);
  ASSERT_EQ(editor.WriteSetting("TPS_LIMITS_OVERRUN_SETTING", overruns, 6), S_OK);
  ASSERT_EQ(editor.WriteSetting("TPS_GRAPHIC_PROP_TRANS_SETTING", &transparency, 1), S_OK);
  ASSERT_EQ(editor.WriteSetting("Flags", flags, 3), S_OK);
  ASSERT_EQ(editor.WriteSetting("TPS_SIZE_DEFAULTTAB_SETTING", texts, 3), S_OK);

  std::array<int, 4> readIntegers{};
  std::array<unsigned, 4> readColour{};
  std::array<double, 6> readOverruns{};
  float readTransparency = 0;
  std::array<bool, 3> readFlags{};
  // Preset to x so that the stored empty text has to overwrite something; from an empty start a
  // skipped entry would go unseen.
  std::array<QEXUnicodeString, 3> readTexts{"x", "x", "x"};
  EXPECT_EQ(editor.ReadSetting("Integers", readIntegers.data(), 4), S_OK);
  EXPECT_EQ(editor.ReadSetting("TPS_GRAPHIC_PROP_SURFACECOLOR_SETTING", readColour.data(), 4), S_OK);
  EXPECT_EQ(editor.ReadSetting("TPS_LIMITS_OVERRUN_SETTING", readOverruns.data(), 6), S_OK);
  EXPECT_EQ(editor.ReadSetting("TPS_GRAPHIC_PROP_TRANS_SETTING", &readTransparency, 1), S_OK);
  EXPECT_EQ(editor.ReadSetting("Flags", readFlags.data(), 3), S_OK);
  EXPECT_EQ(editor.ReadSetting("TPS_SIZE_DEFAULTTAB_SETTING", readTexts.data(), 3), S_OK);
  EXPECT_EQ(readIntegers, (std::array{INT_MIN, -1, 0, INT_MAX}));
  EXPECT_EQ(readColour, (std::array{255u, 255u, 192u, UINT_MAX}));
  EXPECT_EQ(readOverruns, (std::array{10.0, 1000.0, 100000.0, 0.1, 0.001, 2e-05}));
  EXPECT_EQ(readTransparency, 128.5f);
  EXPECT_EQ(readFlags, (std::array{true, false, true}));
  EXPECT_EQ(readTexts, (std::array<QEXUnicodeString, 3>{"H7", "\u2300 10", ""}));

  double asReal = 0;
  EXPECT_EQ(editor.ReadSetting("TPS_GRAPHIC_PROP_TRANS_SETTING", &asReal, 1), S_OK) << "a float is a real";
  EXPECT_EQ(asReal, 128.5);
  int asInteger = 0;
  EXPECT_EQ(editor.ReadSetting("TPS_GRAPHIC_PROP_SURFACECOLOR_SETTING", &asInteger, 1), S_OK);
  EXPECT_EQ(asInteger, 255) << "an unsigned is an integer";
}

TEST_F(settings, ReadingWhatTheAskedTypeCannotHoldWritesNothing) {
  QEXSettingRepository& editor = Editor();
  // In these pairs the first value fits the type asked for and the second does not: -1 for
  // unsigned, 4294967295 for int, 1e300 for float. A read that copied while checking would leave
  // the 1 behind, so the range asked for has to be checked before the first write.
  const int negative[] = {1, -1};
  const unsigned large[] = {1, 4294967295u};
  const double huge[] = {1, 1e300};
  const double real = 0.5;
  const bool flag = true;
  const QEXUnicodeString text = "1";
  ASSERT_EQ(editor.WriteSetting("Negative", negative, 2), S_OK);
  ASSERT_EQ(editor.WriteSetting("Large", large, 2), S_OK);
  ASSERT_EQ(editor.WriteSetting("Huge", huge, 2), S_OK);
  ASSERT_EQ(editor.WriteSetting("Real", &real, 1), S_OK);
  ASSERT_EQ(editor.WriteSetting("Flag", &flag, 1), S_OK);
  ASSERT_EQ(editor.WriteSetting("Text", &text, 1), S_OK);

  std::array<unsigned, 2> unsignedValues{7, 7};
  EXPECT_EQ(editor.ReadSetting("Negative", unsignedValues.data(), 2), E_FAIL);
  EXPECT_EQ(unsignedValues, (std::array{7u, 7u})) << "not even the values that would fit";
  std::array<int, 2> intValues{7, 7};
  EXPECT_EQ(editor.ReadSetting("Large", intValues.data(), 2), E_FAIL);
  // These three fail on kind alone, whatever the value: 0.5 is not rounded, true does not become 1
  // and the text 1 is not parsed.
  EXPECT_EQ(editor.ReadSetting("Real", intValues.data(), 1), E_FAIL);
  EXPECT_EQ(editor.ReadSetting("Flag", intValues.data(), 1), E_FAIL);
  EXPECT_EQ(editor.ReadSetting("Text", intValues.data(), 1), E_FAIL);
  EXPECT_EQ(intValues, (std::array{7, 7}));
  EXPECT_EQ(editor.ReadSetting("Large", intValues.data(), 1), S_OK)
      << "only the values asked for are checked";
  EXPECT_EQ(intValues[0], 1);
  std::array<float, 2> floatValues{7, 7};
  EXPECT_EQ(editor.ReadSetting("Huge", floatValues.data(), 2), E_FAIL);
  EXPECT_EQ(floatValues, (std::array{7.0f, 7.0f}));
  double realValue = 7;
  // The one value asked for is 1, which a double holds exactly, so the refusal comes from the kind
  // and not from the range.
  EXPECT_EQ(editor.ReadSetting("Negative", &realValue, 1), E_FAIL) << "an integer is not a real";
  EXPECT_EQ(realValue, 7);

  // One double takes the place of two ints under the same key, which from then on answers reads of
  // reals and refuses those of ints.
  ASSERT_EQ(editor.WriteSetting("Negative", &real, 1), S_OK);
  EXPECT_EQ(editor.ReadSetting("Negative", intValues.data(), 1), E_FAIL) << "a write replaces the kind";
  EXPECT_EQ(editor.ReadSetting("Negative", &realValue, 1), S_OK);
  EXPECT_EQ(realValue, 0.5);
}

TEST_F(settings, RefusesMissingArguments) {
  QEXSettingRepository& editor = Editor();
  int value = 3;
  EXPECT_EQ(editor.WriteSetting("", &value, 1), E_INVALIDARG);
  // The type is spelled out because nullptr gives the template nothing to deduce it from.
  EXPECT_EQ(editor.WriteSetting<int>("Key", nullptr, 1), E_INVALIDARG);
  EXPECT_EQ(editor.WriteSetting("Key", &value, 0), E_INVALIDARG);
  // A valid write comes first, so the refusals below are due to the arguments and not to a missing
  // key, which would answer E_FAIL.
  ASSERT_EQ(editor.WriteSetting("Key", &value, 1), S_OK);
  EXPECT_EQ(editor.ReadSetting("", &value, 1), E_INVALIDARG);
  EXPECT_EQ(editor.ReadSetting<int>("Key", nullptr, 1), E_INVALIDARG);
  EXPECT_EQ(editor.ReadSetting("Key", &value, 0), E_INVALIDARG);
  EXPECT_EQ(editor.ReadSetting("Key", &value, -1), E_INVALIDARG);
}

TEST_F(settings, RepositoriesAreFoundByTheirExactName) {
  QEXSettingRepository* editor = QEXSettingRepository::GetRepository("QEXTPSEditor");
  QEXSettingRepository* visu = QEXSettingRepository::GetRepository("QEXTPSEditorVisu");
  ASSERT_NE(editor, nullptr);
  ASSERT_NE(visu, nullptr);
  EXPECT_NE(editor, visu);
  EXPECT_EQ(QEXSettingRepository::GetRepository("QEXTPSEditor"), editor) << "one repository a name";
  // Besides an empty and a foreign name these are near misses: a lookup that folded case, trimmed
  // blanks or resolved names as paths would find a repository here.
  for (const char* unknown :
       {"", "qextpseditor", "QEXTPSEditor ", "./QEXTPSEditor", "QEXTPSEditorVisu/..", "Other"})
    EXPECT_EQ(QEXSettingRepository::GetRepository(unknown), nullptr) << '"' << unknown << '"';

  const int one = 1;
  ASSERT_EQ(visu->WriteSetting("BrowserWorkbench", &one, 1), S_OK);
  int value = 0;
  EXPECT_EQ(editor->ReadSetting("BrowserWorkbench", &value, 1), E_FAIL) << "each repository has its own keys";
  EXPECT_EQ(visu->ReadSetting("browserworkbench", &value, 1), E_FAIL) << "keys are matched exactly";
  EXPECT_EQ(visu->ReadSetting("BrowserWorkbench", &value, 1), S_OK);
  EXPECT_EQ(value, 1);
}

TEST_F(settings, AWithdrawnRepositoryComesBackWithItsSettings) {
  const int one = 1;
  ASSERT_EQ(Editor().WriteSetting("QEXKEBAnnotOnZeroZSetting", &one, 1), S_OK);
  EXPECT_FALSE(QEXHostSettings::SetAvailable("Other", false));
  ASSERT_TRUE(QEXHostSettings::SetAvailable("QEXTPSEditor", false));
  EXPECT_EQ(QEXSettingRepository::GetRepository("QEXTPSEditor"), nullptr);
  EXPECT_NE(QEXSettingRepository::GetRepository("QEXTPSEditorVisu"), nullptr);
  ASSERT_TRUE(QEXHostSettings::SetAvailable("QEXTPSEditor", true));
  int value = 0;
  EXPECT_EQ(Editor().ReadSetting("QEXKEBAnnotOnZeroZSetting", &value, 1), S_OK);
  EXPECT_EQ(value, 1);

  // Withdrawn before the reset on purpose: Reset has to make the repository reachable again as
  // well as empty it, or the lookup in Editor would get null.
  ASSERT_TRUE(QEXHostSettings::SetAvailable("QEXTPSEditor", false));
  QEXHostSettings::Reset();
  // Cleared so that the 1 from the earlier read cannot pass for a result.
  value = 0;
  EXPECT_EQ(Editor().ReadSetting("QEXKEBAnnotOnZeroZSetting", &value, 1), E_FAIL)
      << "a reset forgets settings";
  EXPECT_EQ(value, 0);
}
TEST_F(settings, TheSystemSpellingReachesTheSameRepository) {
  QEXSysSettingRepository* repository = QEXSysSettingRepository::GetRepository("QEXTPSEditor", 1);
  ASSERT_NE(repository, nullptr);
  // The pointers are equal, so this is one object under two class names. What WriteAttr stores is
  // then read back through ReadSetting and ReadAttr alike.
  EXPECT_EQ(repository, QEXSettingRepository::GetRepository("QEXTPSEditor"));
  const int location = 1;
  EXPECT_EQ(repository->WriteAttr("EngineeringConnectionLocation", &location, 1), S_OK);
  int read = 0;
  EXPECT_EQ(QEXSettingRepository::GetRepository("QEXTPSEditor")
                ->ReadSetting("EngineeringConnectionLocation", &read, 1),
            S_OK);
  EXPECT_EQ(read, 1);
  read = 0;
  EXPECT_EQ(repository->ReadAttr("EngineeringConnectionLocation", &read, 1), S_OK);
  EXPECT_EQ(read, 1);
}
}  // namespace
