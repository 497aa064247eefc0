/*
 * Exercises what a document's drafting container provides once a standard is current: symbol
 * characters, tolerance formats, number formats, a mapping table, change notices and links from a
 * set, along with the tables of tolerance limits. Most tests build a fresh document through one
 * small helper, which looks the container up again at each call and reaches the services through
 * it. The current standard is the state these services share, so a test first checks the answers
 * without one, then imports one by name and checks again. Refused calls are checked for their
 * return code and often for outputs left as they were.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "QEXTestDocument.h"
#include "QEXTestFixture.h"
#include "documents/QEXApplicativeContainer.h"
#include "documents/QEXILinkableObject.h"
#include "documents/QEXPartDocument.h"
#include "documents/QEXProductDocument.h"
#include "drafting/QEXAnnStandardServices.h"
#include "drafting/QEXDbiStandardSwitchToolbox.h"
#include "drafting/QEXDftStandardServices.h"
#include "drafting/QEXDrwToleranceServices.h"
#include "drafting/QEXIAnnotationStandard.h"
#include "drafting/QEXIDftAnnDataFromStd.h"
#include "drafting/QEXIDftGlobalStandardManager.h"
#include "drafting/QEXIDftStandardManager.h"
#include "drafting/QEXIDftStandardMediator.h"
#include "drafting/QEXIDftStandardProvider.h"
#include "drafting/QEXIDrwAccessContainer.h"
#include "drafting/QEXIDrwCreateDraftingStructure.h"
#include "drafting/QEXIDrwMappingTable.h"
#include "drafting/QEXTPSToleranceValueConversionToolBox.h"
#include "features/QEXFeatureCatalog.h"
#include "features/QEXIEarlySpec.h"
#include "runtime/QEXLibrary.h"

using drafting = QEXTestFixture;

namespace {
// A wide string handed out by the host, read and freed.
std::string Taken(wchar_t* iText) {
  // The characters are copied into an owned string before the buffer goes, so the result outlives
  // it. The buffer is released with free, so a pointer may be passed here once only.
  const std::string text = QEXUnicodeString(iText).ConvertToChar();
  std::free(iText);
  return text;
}

// A part document and its drafting container, found or made as a set finds it.
struct DraftingDocument {
  // Each instance owns its document, so a standard imported in one instance does not show in
  // another.
  QEXPartDocument Document;

  // Nothing is cached: the container is looked up at each call and made by the first one. A test
  // that needs a document without a drafting container must therefore not call this, nor the
  // helpers below, which go through it. The check is an EXPECT because ASSERT needs a function
  // that returns void.
  template <class Interface>
  QEX_var<Interface> Drafting() {
    QEX_var<Interface> answer;
    EXPECT_EQ(QEXGetApplicativeContainer(answer.OutVoid(), static_cast<QEXObject*>(&Document.Object()),
                                         Interface::kIID, kQEXDraftingContainerKind),
              S_OK);
    return answer;
  }
  // Services are not queried from the container directly but asked of its access interface by
  // identifier, which answers E_NOINTERFACE for what it does not serve.
  template <class Interface>
  QEX_var<Interface> Service() {
    QEX_var<Interface> service;
    EXPECT_EQ(Drafting<QEXIDrwAccessContainer>()->GetInterface(Interface::kIID, service.OutVoid()), S_OK);
    return service;
  }
  // A failed call becomes the word "none", so that the absence of a standard compares like a name.
  // The buffer is read and freed only on success.
  std::string Current() {
    wchar_t* name = nullptr;
    return SUCCEEDED(Drafting<QEXIDftStandardManager>()->GetCurrentStandardName(&name)) ? Taken(name)
                                                                                        : "none";
  }
  // Makes the drafting container if the document has none, so the cases without a container call
  // the toolbox directly instead.
  HRESULT Import(const char* iName) {
    return QEXDbiStandardSwitchToolbox::ImportDftStandard(Drafting<QEXIContainer>().Get(), iName);
  }
  // The text starts with a marker word and the return code is dropped: a tag that is not
  // translated shows as "untouched", which differs from a tag translated to an empty text.
  QEXUnicodeString Translated(const char* iTag) {
    QEXUnicodeString scratch;
    QEXUnicodeString text = "untouched";
    Service<QEXIDftAnnDataFromStd>()->TranslateTag(iTag, scratch, text);
    return text;
  }
};

// The record is looked up once, at the first call, and the same vector is then used for the rest
// of the process. A test must clear it before it compares its contents.
std::vector<std::string>& Observations() {
  static std::vector<std::string>& heard = qex::test::PlugInRecord("QEXTestStandardObservations");
  return heard;
}
}  // namespace

TEST_F(drafting, TheDraftingContainerIsMadeOnceWhicheverWayItIsAskedFor) {
  DraftingDocument test;
  QEXBaseUnknown_var compound =
      QEXBaseUnknown_var::Adopt(QEXGetCompoundContainer(static_cast<QEXObject*>(&test.Document.Object())));
  QEXIDrwCreateDraftingStructure_var structure(compound);
  ASSERT_FALSE(structure.IsNull());
  QEXIContainer_var made;
  // The answer is a number of its own kind, not an HRESULT: 1 for a container made by this call, 0
  // for one found, -1 for a refusal. A comparison with S_OK, which is 0, would take "found" for
  // the only success.
  EXPECT_EQ(structure->CreateDraftingStructure(made.Out()), 1) << "made now";
  QEXIContainer_var again;
  EXPECT_EQ(structure->CreateDraftingStructure(again.Out()), 0) << "there already";
  // Identity is asked of QEXComCmp, since pointers to two interfaces of one object need not be
  // equal.
  EXPECT_TRUE(QEXComCmp(made.Get(), again.Get()));
  EXPECT_TRUE(QEXComCmp(made.Get(), test.Drafting<QEXIContainer>().Get()));
  // The missing output is refused even though the container already exists and nothing would have
  // to be made.
  EXPECT_EQ(structure->CreateDraftingStructure(nullptr), -1);

  // A set finds it without the compound container too, and it is made then.
  DraftingDocument other;
  QEXIContainer_var found = other.Drafting<QEXIContainer>();
  EXPECT_STREQ(found->ClassName(), "QEXDrwCont");
  EXPECT_TRUE(QEXComCmp(found.Get(), static_cast<QEXObject*>(&other.Document.Applicative("QEXDrwCont"))));
  EXPECT_EQ(QEXGetCompoundContainer(nullptr), nullptr);
}

TEST_F(drafting, AStandardIsImportedByItsNameAloneAndAnUnknownOneChangesNothing) {
  DraftingDocument test;
  QEXIContainer_var container = test.Drafting<QEXIContainer>();
  EXPECT_EQ(test.Current(), "none") << "a new drafting container has no standard";
  // Answers 1 while the container has no standard, 0 once it holds one and -1 when no drafting
  // container is reached; all three are checked in this test.
  EXPECT_EQ(QEXDbiStandardSwitchToolbox::SmartInitializeDftStandard(container.Get()), 1);
  EXPECT_EQ(test.Service<QEXIAnnotationStandard>()->Initialize(), S_OK);

  // Names match exactly: case, a trailing blank, a path or a suffix each make a name unknown. This
  // is stricter than the tolerance tables further down, which take "JIS " with its blank.
  for (const char* unknown : {"iso", "ISO ", "../ISO", "ISO.std", "/etc/passwd", ""}) {
    // The check answers 0 for a name that can be imported, 1 for an unknown name and 2 when there
    // is no drafting container. An unknown name then fails the import with E_INVALIDARG, a missing
    // container with E_FAIL.
    EXPECT_EQ(QEXDbiStandardSwitchToolbox::CheckStdCanBeImported(container.Get(), unknown, 0), 1) << unknown;
    EXPECT_EQ(test.Import(unknown), E_INVALIDARG) << unknown;
  }
  EXPECT_EQ(test.Current(), "none");

  EXPECT_EQ(QEXDbiStandardSwitchToolbox::CheckStdCanBeImported(container.Get(), "ASME", 0), 0);
  EXPECT_EQ(test.Import("ASME"), S_OK);
  EXPECT_EQ(test.Current(), "ASME");
  EXPECT_EQ(QEXDbiStandardSwitchToolbox::SmartInitializeDftStandard(container.Get()), 0);
  EXPECT_EQ(test.Service<QEXIAnnotationStandard>()->Initialize(), E_FAIL) << "it holds a standard";
  // A refused import must leave the earlier standard in place, not clear it.
  EXPECT_EQ(test.Import("JIS "), E_INVALIDARG);
  EXPECT_EQ(test.Current(), "ASME");

  // Anything of the document reaches its drafting container.
  EXPECT_EQ(QEXDbiStandardSwitchToolbox::ImportDftStandard(test.Document.PartFeature().Get(), "ISO"), S_OK);
  EXPECT_EQ(test.Current(), "ISO");

  // A document without a drafting container gets none from the toolbox.
  QEXProductDocument product;
  QEXBaseUnknown* elsewhere = static_cast<QEXObject*>(&product.Object());
  // The toolbox only looks for the container, unlike SetStandardFromProvider, which makes one in
  // its target. Each entry point reports the absence in its own way: -1, 2 or E_FAIL.
  EXPECT_EQ(QEXDbiStandardSwitchToolbox::SmartInitializeDftStandard(elsewhere), -1);
  EXPECT_EQ(QEXDbiStandardSwitchToolbox::CheckStdCanBeImported(elsewhere, "ISO", 0), 2);
  EXPECT_EQ(QEXDbiStandardSwitchToolbox::ImportDftStandard(elsewhere, "ISO"), E_FAIL);
  EXPECT_EQ(QEXDbiStandardSwitchToolbox::ImportDftStandard(nullptr, "ISO"), E_FAIL);

  // Nor does a closed one, whose container is still held.
  test.Document.Close();
  // The variable still holds a reference, so the pointer stays valid; the refusal comes from the
  // document being closed.
  EXPECT_EQ(QEXDbiStandardSwitchToolbox::SmartInitializeDftStandard(container.Get()), -1);
  EXPECT_EQ(QEXDbiStandardSwitchToolbox::ImportDftStandard(container.Get(), "JIS"), E_FAIL);
  EXPECT_EQ(QEXDftStdProviderFactory::CreateEmbededStdProvider(container.Get()), nullptr);
}

TEST_F(drafting, TheManagerGivesEachStandardWithItsNamesAndStyles) {
  DraftingDocument test;
  QEXIDftStandardManager_var manager = test.Drafting<QEXIDftStandardManager>();
  wchar_t* name = nullptr;
  // Failure leaves the pointer null, so there is no buffer to free when no standard is current.
  EXPECT_EQ(manager->GetCurrentStandardName(&name), E_FAIL);
  EXPECT_EQ(name, nullptr);

  QEXListValQEXUnicodeString names;
  EXPECT_EQ(QEXDftStandardServices::ListStandards(0, names), S_OK);
  // Stops the test on a wrong count, since the entries at 1 and 4 are read by position below.
  ASSERT_EQ(names.Size(), 4);
  // The list counts from 1 up to and including Size(). Each standard is read by name while none is
  // current, so reading one needs no import.
  for (int index = 1; index <= names.Size(); ++index) {
    const std::string standardName = names[index].ConvertToChar();
    QEXIDrwStandard_var standard;
    ASSERT_EQ(manager->GetStandard(names[index].ConvertToWChar(), standard.Out()), S_OK) << standardName;
    ASSERT_EQ(standard->GetName(&name), S_OK);
    EXPECT_EQ(Taken(name), standardName);
    ASSERT_EQ(standard->GetFileName(&name), S_OK);
    EXPECT_EQ(Taken(name), standardName);
    QEXUnicodeString pattern;
    EXPECT_EQ(standard->GetStyleValue("Styles.AreaFill.Default.Pattern", 1, &pattern), S_OK);
    EXPECT_EQ(pattern, QEXUnicodeString("STD 5"));
    // The marker is put back after the successful read, so the failing read that follows can be
    // seen to write nothing.
    pattern = "untouched";
    EXPECT_EQ(standard->GetStyleValue("Styles.Nothing", 1, &pattern), E_FAIL);
    EXPECT_EQ(pattern, QEXUnicodeString("untouched"));
  }
  EXPECT_EQ(names[1], QEXUnicodeString("ANSI")) << "sorted";
  EXPECT_EQ(names[4], QEXUnicodeString("JIS"));
  QEXUnicodeString parent;
  EXPECT_EQ(QEXAnnStandardServices("JIS").GetStandardParentName(parent), S_OK);
  EXPECT_EQ(parent, QEXUnicodeString("JIS")) << "each standard is a family of its own";
  // An unknown name fails and leaves the output alone: the next line still finds "JIS" from the
  // call before.
  EXPECT_EQ(QEXAnnStandardServices("DIN").GetStandardParentName(parent), E_FAIL);
  EXPECT_EQ(parent, QEXUnicodeString("JIS"));

  QEXIDrwStandard_var none;
  // An unknown or null name gives E_FAIL, while a missing output gives E_INVALIDARG even with a
  // known name.
  EXPECT_EQ(manager->GetStandard(L"DIN", none.Out()), E_FAIL);
  EXPECT_EQ(manager->GetStandard(nullptr, none.Out()), E_FAIL);
  EXPECT_TRUE(none.IsNull());
  EXPECT_EQ(manager->GetStandard(L"ISO", nullptr), E_INVALIDARG);
}

TEST_F(drafting, SymbolTagsBecomeTheCharactersOfTheGeometricalSymbols) {
  // The characters as Unicode encodes the symbols of geometrical tolerancing.
  const struct {
    // The tag is given whole, with its angle brackets; without them it is not recognised.
    const char* Tag;
    // One character for each tag but the last, whose text is the letters ST between two
    // mathematical angle brackets. All code points lie below U+10000, so each fits one wchar_t
    // whether that has 16 or 32 bits.
    const wchar_t* Text;
  } kSymbols[] = {
      {"<STRAIGHT>", L"\u23E4"},       {"<FLATNESS>", L"\u23E5"},      {"<CIRCULAR>", L"\u25CB"},
      {"<CYLINDRIC>", L"\u232D"},      {"<LINEPROFILE>", L"\u2312"},   {"<SURFPROFILE>", L"\u2313"},
      {"<ANGULAR>", L"\u2220"},        {"<PERPENDICULAR>", L"\u27C2"}, {"<PARALLEL>", L"\u2225"},
      {"<POSITION>", L"\u2316"},       {"<CONCENTRIC>", L"\u25CE"},    {"<SYMMETRY>", L"\u232F"},
      {"<CIRCULARRUNOUT>", L"\u2197"}, {"<TOTALRUNOUT>", L"\u2330"},   {"<DIAMETER>", L"\u2300"},
      {"<SQUARE>", L"\u25A1"},         {"<MMC>", L"\u24C2"},           {"<LMC>", L"\u24C1"},
      {"<FREESTATE>", L"\u24BB"},      {"<PROJECTED>", L"\u24C5"},     {"<TANGENTPLANE>", L"\u24C9"},
      {"<ST>", L"\u27E8ST\u27E9"},
  };
  DraftingDocument test;
  EXPECT_EQ(test.Translated("<FLATNESS>"), QEXUnicodeString("untouched")) << "no standard is current yet";
  // One document goes through all four standards, and the same characters are expected from each.
  for (const char* standard : {"ISO", "ASME", "ANSI", "JIS"}) {
    ASSERT_EQ(test.Import(standard), S_OK);
    for (const auto& symbol : kSymbols)
      EXPECT_EQ(test.Translated(symbol.Tag), QEXUnicodeString(symbol.Text)) << standard << " " << symbol.Tag;
    // A missing bracket, lower case or a trailing blank is enough to leave the text untouched;
    // there is no partial match.
    for (const char* unknown : {"<NOSUCH>", "FLATNESS", "<flatness>", "<FLATNESS> ", ""})
      EXPECT_EQ(test.Translated(unknown), QEXUnicodeString("untouched")) << standard << " " << unknown;
  }
}

TEST_F(drafting, ToleranceFormatsGiveTheirSeparatorsFromTheCurrentStandard) {
  DraftingDocument test;
  // The interface is taken before any standard is current and used again after the import, so it
  // has to consult the current standard at each call rather than when it is obtained.
  QEXIAnnotationStandard_var standard = test.Service<QEXIAnnotationStandard>();
  EXPECT_EQ(standard->GetTableRow("TOLERANCE", "TOL_NUM1        "), nullptr) << "no standard is current";
  ASSERT_EQ(test.Import("ISO"), S_OK);
  // A format is named padded to sixteen characters, as a drafting dimension gives it.
  const std::unique_ptr<QEXDrwSTDRow> row = standard->GetTableRow("TOLERANCE", "TOL_NUM1        ");
  // The row is dereferenced from here on, and an unknown table or format gives a null row.
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->Size(), 6u);
  // The argument of AsInteger is the fallback for a missing value. With -1 as fallback, a stored
  // 0, as for TolSepar_1, stays distinct from an absent name, which gives -1.
  EXPECT_EQ(row->GetValue("TolSepTo_1").AsInteger(-1), 3) << "(";
  EXPECT_EQ(row->GetValue("TolSepTo_2").AsInteger(-1), 1) << "/";
  EXPECT_EQ(row->GetValue("TolSepTo_3").AsInteger(-1), 4) << ")";
  EXPECT_EQ(row->GetValue("TolSepar_1").AsInteger(-1), 0);
  EXPECT_EQ(row->GetValue("Nothing").AsInteger(-1), -1);
  EXPECT_EQ(standard->GetTableRow("TOLERANCE", "TOL_NONE        "), nullptr);
  EXPECT_EQ(standard->GetTableRow("NUMBERS", "TOL_NUM1"), nullptr);
  EXPECT_EQ(standard->GetTableRow(nullptr, "TOL_NUM1"), nullptr);

  void* other = nullptr;
  // The access interface hands out services only: the container's own interface is refused, and
  // the output stays null.
  EXPECT_EQ(test.Drafting<QEXIDrwAccessContainer>()->GetInterface(IID_QEXIContainer, &other), E_NOINTERFACE);
  EXPECT_EQ(other, nullptr);
}

TEST_F(drafting, EveryObserverOfTheDocumentIsToldBeforeAndAfterAChange) {
  // The type is declared in the initialiser of a static, so it happens once in a process even when
  // the test is repeated.
  static const bool declared = [] {
    QEXFeatureCatalog::DeclareFeatureType({"TestStdObserver", {}, {}});
    return true;
  }();
  (void)declared;
  // Cleared before the observers exist, since the record may hold entries from earlier tests.
  Observations().clear();
  DraftingDocument test;
  // The order of creation matters: the notices below are expected for "first" ahead of "second" in
  // both phases.
  for (const char* name : {"first", "second"}) {
    QEXISpecObject_var observer;
    ASSERT_EQ(test.Document.Container().CreateFeature("TestStdObserver", name, observer.Out()), S_OK);
  }
  test.Drafting<QEXIContainer>();

  // Of the four imports only the first and the last change the standard. Two changes, each told
  // before and after to two observers, give the eight entries expected; the repeated ISO and the
  // refused DIN add none. A "before" entry names the standard being left, an "after" entry the new
  // one.
  ASSERT_EQ(test.Import("ISO"), S_OK);
  ASSERT_EQ(test.Import("ISO"), S_OK) << "imported again: no change";
  ASSERT_EQ(test.Import("DIN"), E_INVALIDARG);
  ASSERT_EQ(test.Import("ASME"), S_OK);
  const std::vector<std::string> expected = {
      "first before none", "second before none", "first after ISO",  "second after ISO",
      "first before ISO",  "second before ISO",  "first after ASME", "second after ASME",
  };
  EXPECT_EQ(Observations(), expected);
}

TEST_F(drafting, AnAnnotationWithoutADisplayCodeIsWrittenByItsDocumentsStandard) {
  DraftingDocument test;
  const QEXISpecObject_var& annotation = test.Document.PartFeature();
  QEXUnicodeString text;
  ASSERT_EQ(
      QEXTPSToleranceValueConversionToolBox::ComputeStringAsPerNumFormatProp(annotation.Get(), 0.1, text),
      S_OK);
  EXPECT_EQ(text, QEXUnicodeString("0.1")) << "no standard yet: the factory's default";
  const struct {
    const char* Standard;
    const char* Text;
  } kStandards[] = {{"ASME", ".10"}, {"ANSI", ".10"}, {"JIS", "0.1"}, {"ISO", "0.1"}};
  // ASME comes first, so the text has to move away from the default "0.1" to ".10", and JIS after
  // ANSI has to bring it back. A format kept from an earlier import would fail here.
  for (const auto& standard : kStandards) {
    ASSERT_EQ(test.Import(standard.Standard), S_OK);
    ASSERT_EQ(
        QEXTPSToleranceValueConversionToolBox::ComputeStringAsPerNumFormatProp(annotation.Get(), 0.1, text),
        S_OK);
    EXPECT_EQ(text, QEXUnicodeString(standard.Text)) << standard.Standard;
  }
}

TEST_F(drafting, AStandardInUseIsSetInAnotherDocument) {
  DraftingDocument source;
  ASSERT_EQ(source.Import("JIS"), S_OK);
  QEXIDftStandardProvider_var provider = QEXIDftStandardProvider_var::Adopt(
      QEXDftStdProviderFactory::CreateEmbededStdProvider(source.Drafting<QEXIContainer>().Get()));
  ASSERT_FALSE(provider.IsNull());
  // The source changes after the provider was made; the provider must still answer JIS, so it
  // cannot merely read the source's current standard.
  ASSERT_EQ(source.Import("ISO"), S_OK);
  wchar_t* name = nullptr;
  ASSERT_EQ(provider->GetStandardName(&name), S_OK);
  EXPECT_EQ(Taken(name), "JIS") << "the standard as it was when it was taken";

  // A plain part document, as the helper's lookup would already make the drafting container that
  // SetStandardFromProvider has to make itself.
  QEXPartDocument target;
  QEXIDftGlobalStandardManager_var manager(static_cast<QEXObject*>(&target.Object()));
  ASSERT_FALSE(manager.IsNull());
  EXPECT_EQ(manager->SetStandardFromProvider(nullptr, 0), E_INVALIDARG);
  EXPECT_EQ(manager->SetStandardFromProvider(provider.Get(), 0), S_OK) << "its drafting container is made";
  QEXIDftStandardManager_var targetStandard;
  ASSERT_EQ(QEXGetApplicativeContainer(targetStandard.OutVoid(), static_cast<QEXObject*>(&target.Object()),
                                       IID_QEXIDftStandardManager, kQEXDraftingContainerKind),
            S_OK);
  ASSERT_EQ(targetStandard->GetCurrentStandardName(&name), S_OK);
  EXPECT_EQ(Taken(name), "JIS");

  DraftingDocument empty;
  // A container without a standard yields a null provider, not one with an empty name.
  EXPECT_EQ(QEXDftStdProviderFactory::CreateEmbededStdProvider(empty.Drafting<QEXIContainer>().Get()),
            nullptr)
      << "no standard to provide";
  EXPECT_EQ(QEXDftStdProviderFactory::CreateEmbededStdProvider(
                static_cast<QEXObject*>(&empty.Document.Container())),
            nullptr)
      << "no drafting container";
}

// A document follows the standard of another document's drafting container: it compares it with its
// own, and takes it over, its drafting container made when it has none.
TEST_F(drafting, ADocumentTakesOverTheStandardOfAnotherDraftingContainer) {
  DraftingDocument source;
  QEXPartDocument target;
  const QEXIDftStandardMediator_var mediator(static_cast<QEXObject*>(&target.Object()));
  ASSERT_FALSE(mediator.IsNull());
  const QEXIContainer_var drafting = source.Drafting<QEXIContainer>();
  // The comparison answers 1 for equal standards, 0 when they differ or the target has none, and
  // -1 when the argument offers no standard to compare with. The import answers 0 on success.
  EXPECT_EQ(mediator->CompareStandard(drafting.Get()), -1) << "the source has no standard yet";
  EXPECT_NE(mediator->ImportStandard(drafting.Get()), 0);
  ASSERT_EQ(source.Import("ASME"), S_OK);
  EXPECT_EQ(mediator->CompareStandard(drafting.Get()), 0) << "the target has none";
  EXPECT_EQ(mediator->ImportStandard(drafting.Get()), 0);
  EXPECT_EQ(mediator->CompareStandard(drafting.Get()), 1);
  // The target keeps ASME when the source moves on to JIS, so the takeover is a single transfer
  // and the comparison drops from 1 back to 0.
  ASSERT_EQ(source.Import("JIS"), S_OK);
  EXPECT_EQ(mediator->CompareStandard(drafting.Get()), 0);
  // The mediator wants the drafting container itself; the source document or its part feature is
  // refused although JIS is current there, whereas the toolbox accepts such objects. The casts
  // give the braced list the single element type it needs.
  for (QEXBaseUnknown* notDrafting :
       {static_cast<QEXBaseUnknown*>(nullptr),
        static_cast<QEXBaseUnknown*>(static_cast<QEXObject*>(&source.Document.Object())),
        static_cast<QEXBaseUnknown*>(source.Document.PartFeature().Get())}) {
    EXPECT_EQ(mediator->CompareStandard(notDrafting), -1);
    EXPECT_NE(mediator->ImportStandard(notDrafting), 0);
  }
}

// The mapping table of a drafting container is valid for the standard it was built for alone.
TEST_F(drafting, TheMappingTableGoesStaleWhenTheStandardChanges) {
  DraftingDocument test;
  // The same table is used throughout: it belongs to the container and outlasts changes of
  // standard, only its validity is lost.
  const QEXIDrwMappingTable_var table = test.Service<QEXIDrwMappingTable>();
  ASSERT_FALSE(table.IsNull());
  EXPECT_EQ(table->IsValid(), E_FAIL);
  EXPECT_EQ(table->Reset(1), E_FAIL) << "no standard to build it for";
  ASSERT_EQ(test.Import("ISO"), S_OK);
  EXPECT_EQ(table->IsValid(), E_FAIL) << "never built";
  // The argument is refused although a standard is current, and the table stays unbuilt; without a
  // standard the failure is E_FAIL instead.
  EXPECT_EQ(table->Reset(0), E_INVALIDARG);
  EXPECT_EQ(table->Reset(1), S_OK);
  EXPECT_EQ(table->IsValid(), S_OK);
  // A change of standard alone invalidates the table. It is not rebuilt by itself, so Reset has to
  // be called again before it is valid.
  ASSERT_EQ(test.Import("ANSI"), S_OK);
  EXPECT_EQ(table->IsValid(), E_FAIL);
  EXPECT_EQ(table->Reset(1), S_OK);
  EXPECT_EQ(table->IsValid(), S_OK);
}

TEST_F(drafting, TabulatedTolerancesGiveTheLimitsOfHoleAndShaftBases) {
  // Limits in millimetres of the system of limits and fits at the nominal sizes given.
  const struct {
    double Nominal;
    const char* Tolerance;
    const char* Standard;
    // Signed deviations from the nominal size: a hole H has its lower limit at 0, a shaft h its
    // upper one.
    double Upper;
    double Lower;
  } kLimits[] = {
      {25, "H7   ", "ISO", 0.021, 0},  {25, "h6", "ASME", 0, -0.013}, {3, "H8", "JIS ", 0.014, 0},
      {3.001, "H8", "ANSI", 0.018, 0}, {500, "h11", "ISO", 0, -0.4},  {10, "H11", "ISO", 0.09, 0},
      {0.5, " h5 ", "ISO", 0, -0.004}, {180, "H9", "ISO", 0.1, 0},
  };
  // A range includes its upper end: H8 gives 0.014 at 3 but 0.018 at 3.001. In the same way 500 is
  // still covered, while 500.01 is refused further down. Blanks around the class or after the
  // standard are ignored.
  for (const auto& limits : kLimits) {
    double upper = 0.0;
    double lower = 0.0;
    ASSERT_EQ(QEXDrwToleranceServices::ConvertTolerance(limits.Nominal, limits.Tolerance, limits.Standard,
                                                        upper, lower),
              S_OK)
        << limits.Tolerance << " at " << limits.Nominal;
    EXPECT_DOUBLE_EQ(upper, limits.Upper) << limits.Tolerance << " at " << limits.Nominal;
    EXPECT_DOUBLE_EQ(lower, limits.Lower) << limits.Tolerance << " at " << limits.Nominal;
  }
  // Fixed fields as a caller fills them, with no terminating zero when the text fills the field.
  const char standard[4] = {'A', 'S', 'M', 'E'};
  const char tolerance[5] = {'H', '7', ' ', ' ', ' '};
  double upper = 0.0;
  double lower = 0.0;
  // Neither array ends in a zero, so the reading has to stop after four characters of the standard
  // and five of the tolerance. Shorter texts such as "h6" end earlier, at their zero.
  ASSERT_EQ(QEXDrwToleranceServices::ConvertTolerance(25, tolerance, standard, upper, lower), S_OK);
  EXPECT_DOUBLE_EQ(upper, 0.021);

  const struct {
    double Nominal;
    const char* Tolerance;
    const char* Standard;
  } kUncovered[] = {{25, "K9", "ISO"},  {25, "js7", "ISO"}, {25, "H4", "ISO"},    {25, "H12", "ISO"},
                    {25, "a7", "ISO"},  {25, "Js6", "ISO"}, {25, "7", "ISO"},     {25, "zc7", "ISO"},
                    {25, "H07", "ISO"}, {25, "H", "ISO"},   {25, "H7/g6", "ISO"}, {500.01, "H7", "ISO"},
                    {0, "H7", "ISO"},   {-5, "h7", "ISO"},  {25, "H7", "DIN"},    {25, "H7", ""}};
  // Coverage depends on class and size together: js7 is refused at 25, yet the next test gets 9
  // and -9 for it at 15. Letters must share one case, so "Js6" fails where "js6" and "JS6" are
  // taken. "H07", a bare letter or grade, and a fit of two classes are refused too, as are sizes
  // of zero or below.
  for (const auto& uncovered : kUncovered) {
    // Set again for each case to a value no limit has, so that a write before the refusal would
    // show.
    upper = 7.0;
    lower = 7.0;
    EXPECT_EQ(QEXDrwToleranceServices::ConvertTolerance(uncovered.Nominal, uncovered.Tolerance,
                                                        uncovered.Standard, upper, lower),
              E_INVALIDARG)
        << uncovered.Tolerance << " at " << uncovered.Nominal << " by " << uncovered.Standard;
    EXPECT_EQ(upper, 7.0);
    EXPECT_EQ(lower, 7.0);
  }
  EXPECT_EQ(QEXDrwToleranceServices::ConvertTolerance(25, nullptr, "ISO", upper, lower), E_INVALIDARG);
}

// The well-known fits of the system of limits and fits, each class with its limits from the standard's
// tables in micrometres: the common sizes, the ranges ending at 3 and 50 mm, the sub-ranges of r and s
// above 50 mm, the correction of K, M, N and P, the exception of M6.
TEST_F(drafting, TabulatedClassesGiveTheLimitsOfTheStandardsFits) {
  const struct {
    double Nominal;
    const char* Tolerance;
    // Micrometres here, unlike the table of the test before, and not always whole: js6 at 25 is
    // 6.5 either way.
    double Upper;
    double Lower;
  } kClasses[] = {
      {25, "H7", 21, 0},      {25, "g6", -7, -20},  {25, "k6", 15, 2},    {25, "p6", 35, 22},
      {25, "H8", 33, 0},      {25, "f7", -20, -41}, {25, "e8", -40, -73}, {25, "js6", 6.5, -6.5},
      {25, "JS6", 6.5, -6.5}, {25, "K7", 6, -15},   {25, "M7", 0, -21},   {25, "N7", -7, -28},
      {25, "P7", -14, -35},   {25, "P9", -22, -74}, {25, "G7", 28, 7},    {25, "F8", 53, 20},
      {25, "E9", 92, 40},     {25, "k8", 33, 0},    {50, "H7", 25, 0},    {50, "g6", -9, -25},
      {50, "k6", 18, 2},      {50, "p6", 42, 26},   {50, "H8", 39, 0},    {50, "f7", -25, -50},
      {50, "m6", 25, 9},      {50, "n6", 33, 17},   {50, "K6", 3, -13},   {50, "N6", -12, -28},
      {60, "r6", 60, 41},     {65, "r6", 60, 41},   {70, "r6", 62, 43},   {60, "s6", 72, 53},
      {100, "s7", 106, 71},   {300, "M6", -9, -41}, {15, "js7", 9, -9},   {2, "K7", 0, -10},
      {2, "N7", -4, -14},     {2, "M8", -2, -16},
  };
  // The upper less the lower limit is the width of the grade, whatever the letter: at 25, H7 gives
  // 21 - 0, K7 6 + 15 and P7 -14 + 35, each 21. This is a quick check for a new row.
  for (const auto& limits : kClasses) {
    double upper = 0.0;
    double lower = 0.0;
    ASSERT_EQ(
        QEXDrwToleranceServices::ConvertTolerance(limits.Nominal, limits.Tolerance, "ISO", upper, lower),
        S_OK)
        << limits.Tolerance << " at " << limits.Nominal;
    // The division by 1000 rounds, so the limits are compared within a margin far below a
    // micrometre.
    EXPECT_NEAR(upper, limits.Upper / 1000.0, 1e-12) << limits.Tolerance << " at " << limits.Nominal;
    EXPECT_NEAR(lower, limits.Lower / 1000.0, 1e-12) << limits.Tolerance << " at " << limits.Nominal;
  }
}

TEST_F(drafting, ASetLinksTheDraftingContainerOfItsDocumentAndReadsItBack) {
  std::string error;
  // Loaded before the set is created, and its error text is printed on failure, as the rest of the
  // test depends on it.
  ASSERT_EQ(QEXLoadLibrary("QEXTPSModel", &error), S_OK) << error;
  DraftingDocument test;
  QEXISpecObject_var set;
  ASSERT_EQ(test.Document.Container().CreateFeature("QEXTPSSet", "set", set.Out()), S_OK);
  QEX_var<QEXIEarlySpec> blocs(set);
  ASSERT_EQ(blocs->AddBloc("QEXTPSSetData", "SetBloc", 1024, 1, 1), S_OK);

  // As the set factory sets up the drafting of a new set.
  QEXBaseUnknown_var compound =
      QEXBaseUnknown_var::Adopt(QEXGetCompoundContainer(static_cast<QEXObject*>(&test.Document.Object())));
  QEXIDrwCreateDraftingStructure_var structure(compound);
  QEXIContainer_var drafting;
  // The 1 asks that this call makes the container, so the helper's lookup must not run earlier in
  // this test.
  ASSERT_EQ(structure->CreateDraftingStructure(drafting.Out()), 1);
  // The bloc is selected before each access to its links, once for the write and again for the
  // read; both use item 1.
  blocs->SelectBloc("SetBloc");
  ASSERT_EQ(blocs->SetLinkItem(QEXILinkableObject_var(drafting).Get(), 1, 0), S_OK);

  blocs->SelectBloc("SetBloc");
  QEXIContainer_var linked(QEXBaseUnknown_var::Adopt(blocs->GetLinkItem(1)));
  ASSERT_FALSE(linked.IsNull());
  // The link must lead back to the very container that was linked, not to a copy, and that
  // container must be the one the document itself finds.
  EXPECT_TRUE(QEXComCmp(linked.Get(), drafting.Get()));
  EXPECT_TRUE(QEXComCmp(linked.Get(), test.Drafting<QEXIContainer>().Get()));
  EXPECT_FALSE(QEXIDftStandardManager_var(linked).IsNull());
}
