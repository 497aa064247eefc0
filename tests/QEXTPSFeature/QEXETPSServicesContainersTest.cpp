/*
 * Checks how annotation sets, result sets, their containers and their drafting standards are
 * found, made and listed, for part documents and for product documents. Most tests build a fresh
 * document through AnnotatedBlock or Assembly, ask the container services or the set factory for
 * something, and then read the result back by another route, such as the set manager, the
 * product's extension or the raw attributes. The helpers at the top do that reading, so that a
 * test does not rely on the answer of the call it examines. Some state is shared by the whole
 * process: environment variables, the log, the session journal, the settings and the current
 * editor. Tests that touch the log or the journal clear it just before the call they measure.
 */
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "QEXTPSFeature/QEXAnnotationTesting.h"
#include "QEXTestFixture.h"
#include "documents/QEXApplicativeContainer.h"
#include "documents/QEXDocument.h"
#include "documents/QEXFormat.h"
#include "documents/QEXFrmEditor.h"
#include "documents/QEXIKEBDocument.h"
#include "documents/QEXIPrdDocumentToProducts.h"
#include "documents/QEXIProviders.h"
#include "documents/QEXIPrtContainer.h"
#include "documents/QEXIPsiRepRefRetrieveMode.h"
#include "documents/QEXInit.h"
#include "documents/QEXPathElement.h"
#include "documents/QEXProduct.h"
#include "documents/QEXProductDocument.h"
#include "drafting/QEXDbiStandardSwitchToolbox.h"
#include "drafting/QEXIDftStandardManager.h"
#include "drafting/QEXIDrwAccessContainer.h"
#include "drafting/QEXIDrwMappingTable.h"
#include "features/QEXIAlias.h"
#include "features/QEXICatalogManager.h"
#include "features/QEXIContainer.h"
#include "features/QEXIEarlySpec.h"
#include "features/QEXIOsmExtendable.h"
#include "features/QEXISpecAttrAccess.h"
#include "features/QEXISpecObject.h"
#include "features/QEXOmbSession.h"
#include "features/QEXSessionJournal.h"
#include "knowledge/QEXGlobalFunctions2.h"
#include "knowledge/QEXICkeParmFactory.h"
#include "knowledge/QEXICkeScalesServices.h"
#include "runtime/QEXLog.h"
#include "runtime/QEXObject.h"
#include "settings/QEXSettingRepository.h"
#include "support/QEXWideText.h"
#include "tolerancing/QEXIKEBEngineeringIntent.h"
#include "tolerancing/QEXIKEBResultSet.h"
#include "tolerancing/QEXIKEBServicesContainers.h"
#include "tolerancing/QEXIKEBSet.h"
#include "tolerancing/QEXIKEBTolerancingSchema.h"
#include "tolerancing/QEXITPSExtension.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXITPSSetFactory.h"
#include "tolerancing/QEXITPSSetManager.h"
#include "tolerancing/QEXITPSTechFeatManager.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXITTRSSubscriber.h"
#include "ttrs/QEXITTRSVersionningServices.h"
#include "visu/QEXFrmLayout.h"
#include "visu/QEXI3DVisuProvider.h"
#include "visu/QEXIModelEvents.h"
#include "visu/QEXINavigateProvider.h"

namespace {
using containers = QEXTestFixture;

// EXPECT is used here because a gtest ASSERT returns without a value and so cannot stand in a
// function that returns one. If the component cannot be made, the failure is recorded and the test
// still goes on with the handle returned.
QEX_var<QEXIKEBServicesContainers> Services() {
  QEX_var<QEXIKEBServicesContainers> services;
  EXPECT_EQ(QEXInstantiate(QEXKEBComponentNumber::ServicesContainers, services.Out()), S_OK);
  return services;
}

// The factory is an interface of the part's feature container, reached by converting the
// container's address to a handle. Several tests check the handle for null first, since a
// container that does not serve the interface would otherwise show up as a failure somewhere else.
QEX_var<QEXITPSSetFactory> FactoryOf(const AnnotatedBlock& iPart) {
  return QEX_var<QEXITPSSetFactory>(&iPart.Document.Container());
}

// Counts what the part's set manager lists in mode 0. A set made by the factory's CreateSet alone
// is not tied to the part and does not enter this count, whereas one made by GetOrCreateSet or
// GetOrCreatePartSet does.
int SetsOf(const AnnotatedBlock& iPart) {
  QEXITPSList_var sets;
  EXPECT_EQ(QEX_var<QEXITPSSetManager>(iPart.Document.PartFeature())
                ->GetSets(sets.Out(), 0, false, nullptr, nullptr),
            S_OK);
  return sets->GetCount();
}

// The bloc has to be selected first, because the integer is then read by its position inside the
// selected bloc, counted from 1.
int StandardVersionOf(QEXBaseUnknown* iSet) {
  QEX_var<QEXIEarlySpec> blocs(iSet);
  EXPECT_EQ(blocs->SelectBloc("StandardVersion"), S_OK);
  return blocs->GetInteger(1);
}

// The && reads the flag only once the bloc has been selected, so an object without a "SetBloc"
// counts as not current instead of failing the test.
bool IsCurrent(QEXBaseUnknown* iSet) {
  QEX_var<QEXIEarlySpec> blocs(iSet);
  return SUCCEEDED(blocs->SelectBloc("SetBloc")) && blocs->GetBoolean(1);
}

template <class Document>
QEXBaseUnknown* DocumentOf(const Document& iDocument) {
  // The cast goes through the QEXObject base before the pointer becomes a QEXBaseUnknown. What
  // comes back is a plain pointer that holds no reference, so a caller that needs the object
  // beyond the document's own use of it must put it in a handle.
  return static_cast<QEXObject*>(&iDocument.Object());
}

// Keeps the order, the duplicates and the null entries it is given; the list comparison cases
// depend on all three.
QEXListValQEXBaseUnknown_var Objects(std::initializer_list<QEXBaseUnknown_var> iObjects) {
  QEXListValQEXBaseUnknown_var list;
  for (const QEXBaseUnknown_var& object : iObjects) list.Append(object);
  return list;
}

// The same text names the extension when it is added and when it is queried. Adding it fails until
// the catalog named after the @ has been opened through the container's catalog manager.
constexpr const char* kAnnotationExtension = "QEXTPSExtension#1@TTRSCont.feat";

// The members of the product's "TPSSets", a dead link as null.
std::vector<QEXBaseUnknown_var> TPSSetsOf(QEXProduct& iProduct) {
  QEX_var<QEXISpecAttrAccess> extension;
  std::vector<QEXBaseUnknown_var> members;
  // A product without the extension gives an empty vector, the same answer as a product whose list
  // is empty.
  if (FAILED(iProduct.QueryExtension(kAnnotationExtension, QEXISpecAttrAccess::kIID, extension.OutVoid())))
    return members;
  const QEXISpecAttrKey* key = extension->GetAttrKey("TPSSets");
  // List positions run from 1 to the size inclusive. A null item is still pushed, so the vector is
  // as long as the stored list and entry 0 of the vector is position 1 of the list.
  for (int position = 1; position <= extension->GetListSize(key); ++position)
    members.push_back(
        QEXBaseUnknown_var::Adopt(extension->GetListItem(key, QEXLinkResolution::Load, position)));
  return members;
}

// Mode 0 counts the product's own sets; mode 1 goes on to the sets of the parts it represents.
// With one result set on the product and one set on its part, the counts are 1 and 2.
int SetsOfProduct(QEXBaseUnknown* iProduct, int iMode) {
  QEXITPSList_var sets;
  EXPECT_EQ(QEX_var<QEXITPSSetManager>(iProduct)->GetSets(sets.Out(), iMode, false, nullptr, nullptr), S_OK);
  return sets->GetCount();
}

// A product document beside the library's loaded part, with the container services.
struct Assembly {
  AnnotatedBlock Part;
  QEXProductDocument Document;
  // The order of these members matters. C++ initialises them as they are declared: Product refers
  // into Document and Root points at Product, so moving either one above its source would read an
  // object that is not built yet.
  QEXProduct& Product = Document.Product();
  QEXBaseUnknown* const Root = static_cast<QEXObject*>(&Product);
  // The leading :: reaches the helper function. Inside this struct the plain name Services means
  // the member itself.
  QEX_var<QEXIKEBServicesContainers> Services = ::Services();
};

// Sets an environment variable for the life of a test.
struct EnvironmentVariable {
  // The last argument of setenv makes it replace a value that is already there. The destructor
  // removes the variable, so its effect ends with the enclosing scope, even when an ASSERT leaves
  // the test early.
  explicit EnvironmentVariable(const char* iName) : Name(iName) { setenv(iName, "1", 1); }
  ~EnvironmentVariable() { unsetenv(Name); }
  // Only the pointer is kept, so the name must outlive the object, as the string literals used
  // here do.
  const char* Name;
};

// Follows one part from no set to one set. Mode 0 finds or makes, mode 1 only finds, and mode 2 is
// refused for regular sets although it is a valid mode for result sets. The set manager's count is
// read beside the returned handles, so a set made by accident would show.
TEST_F(containers, APartsSetIsFoundOnlyOnceMadeAndThenFoundAgain) {
  AnnotatedBlock part;
  const QEX_var<QEXIKEBServicesContainers> services = Services();
  QEXBaseUnknown* partFeature = part.Document.PartFeature().Get();
  QEXIKEBSet_var set;
  bool created = true;
  // The flag starts as true, so reading false afterwards proves that the service wrote it even
  // though the call failed.
  EXPECT_EQ(services->GetOrCreateSet(partFeature, 1, set.Out(), &created), E_FAIL);
  EXPECT_TRUE(set.IsNull());
  EXPECT_FALSE(created);
  EXPECT_EQ(services->GetOrCreateSet(partFeature, 2, set.Out(), &created), E_FAIL)
      << "regular sets refuse mode 2";
  EXPECT_EQ(SetsOf(part), 0);

  // The first call in mode 0 takes the count from 0 to 1. The same call further down returns the
  // same set with the flag false and leaves the count at 1.
  ASSERT_EQ(services->GetOrCreateSet(partFeature, 0, set.Out(), &created), S_OK);
  ASSERT_FALSE(set.IsNull());
  EXPECT_TRUE(created);
  EXPECT_EQ(SetsOf(part), 1);
  const QEXISpecObject_var father = QEXISpecObject_var::Adopt(QEXISpecObject_var(set)->GetFather());
  EXPECT_TRUE(QEXComCmp(father.Get(), partFeature)) << "the part aggregates its set";
  EXPECT_EQ(QEXISpecObject_var(part.Document.PartFeature())->Update(), S_OK) << "the set makes no solid";

  QEXIKEBSet_var again;
  ASSERT_EQ(services->GetOrCreateSet(partFeature, 0, again.Out(), &created), S_OK);
  EXPECT_TRUE(QEXComCmp(again.Get(), set.Get()));
  EXPECT_FALSE(created);
  QEXITPSSet_var older;
  // The older interface is another face of the same component, so it must find the set made
  // through the newer one. Mode 1 makes sure that it can only find, not make.
  ASSERT_EQ(
      QEX_var<QEXITPSServicesContainers>(services)->GetOrCreateSet(partFeature, 1, older.Out(), &created),
      S_OK);
  EXPECT_TRUE(QEXComCmp(older.Get(), set.Get()));
  // From the part document, as its representation, too.
  QEXIKEBSet_var ofDocument;
  // The document object is accepted in place of the part feature, and a null created flag is
  // allowed when the caller does not need it.
  ASSERT_EQ(services->GetOrCreateSet(DocumentOf(part.Document), 1, ofDocument.Out(), nullptr), S_OK);
  EXPECT_TRUE(QEXComCmp(ofDocument.Get(), set.Get()));
  EXPECT_EQ(SetsOf(part), 1);
}

// Version 4 is what a set gets when neither environment variable is present. Each variable then
// shifts it, to 5 or to 3, and only version 5 carries the extra ISO1101_14405_Bloc.
TEST_F(containers, ANewSetIsNamedAfterTheSetTypeAndFollowsTheStandardGeneration) {
  AnnotatedBlock part;
  const QEX_var<QEXITPSSetFactory> factory = FactoryOf(part);
  ASSERT_FALSE(factory.IsNull());
  QEXIKEBSet_var set;
  ASSERT_EQ(factory->CreateSet(L"ISO", set.Out()), S_OK);
  EXPECT_EQ(QEXISpecObject_var(set)->GetName().ConvertToChar(), "f4a2d38f3ddc11d3a929006094b99c4b.1");
  EXPECT_EQ(StandardVersionOf(set.Get()), 4);
  // At the model's first scale the display ratio is one to one, written on the set with its text.
  QEX_var<QEXISpecAttrAccess> stored(set);
  const QEXISpecAttrKey* ratioText = stored->GetAttrKey("DisplayRatioDef");
  ASSERT_NE(ratioText, nullptr);
  EXPECT_TRUE(stored->HasValue(ratioText));
  EXPECT_EQ(stored->GetString(ratioText).ConvertToChar(), "1:1");
  EXPECT_DOUBLE_EQ(stored->GetDouble(stored->GetAttrKey("DisplayRatio")), 1.0);
  QEX_var<QEXITTRSVersionningServices> versions;
  ASSERT_EQ(CreateQEXITTRSVersionningServices(versions.Out()), S_OK);
  int level = 0;
  int kindLevel = 0;
  ASSERT_EQ(versions->GetDataLevel(set.Get(), &level, &kindLevel), S_OK);
  EXPECT_EQ(level, QEXITTRSVersionningServices::kCurrentDataLevel) << "the set is stamped";
  EXPECT_FALSE(QEX_var<QEXIEarlySpec>(set)->HasBloc("SpecificationTypeBloc"));
  EXPECT_TRUE(QEX_var<QEXIEarlySpec>(set)->HasBloc("AgregatedBloc"));
  wchar_t* standard = nullptr;
  ASSERT_EQ(set->GetStandardName(&standard), S_OK) << "the drafting set-up imported it";
  EXPECT_EQ(QEXTakeWideText(standard).ConvertToChar(), "ISO");

  struct Generation {
    const char* Variable;
    int Version;
  };
  for (const Generation& generation :
       {Generation{"QEX_KEB_ISO14405", 5}, Generation{"KEB_ISO1101_2012_NOT", 3}}) {
    // The variable lives for one turn of the loop. If the first were still present in the second
    // turn, the expected version 3 would no longer depend on the second variable alone.
    const EnvironmentVariable variable(generation.Variable);
    QEXIKEBSet_var next;
    ASSERT_EQ(factory->CreateSet(L"ISO", next.Out()), S_OK) << generation.Variable;
    EXPECT_EQ(StandardVersionOf(next.Get()), generation.Version) << generation.Variable;
    EXPECT_EQ(QEX_var<QEXIEarlySpec>(next)->HasBloc("ISO1101_14405_Bloc"), generation.Version == 5);
    // Making a set moves the current mark to it. The very first set is checked again in each turn
    // because it must have lost the mark to a later one.
    EXPECT_TRUE(IsCurrent(next.Get()));
    EXPECT_FALSE(IsCurrent(set.Get())) << "only the last set made is current";
  }

  // A set under a father takes the father's version; under an annotation, which has no drafting
  // standard to hand down, the creation fails and leaves its feature.
  QEXIKEBSet_var child;
  // By now both variables are gone, so 4 is the version of the father as well as the one a set
  // without a father would get. The test after the next one tells the two apart by using a father
  // of version 5.
  ASSERT_EQ(factory->CreateSetUnder(set.Get(), child.Out()), S_OK);
  EXPECT_EQ(StandardVersionOf(child.Get()), 4);
  const QEX_var<QEXITPS> annotation = part.Annotation("QEXTPSToleranceWithoutDRF");
  QEXIKEBSet_var orphan;
  // A failed creation leaves the caller's handle null, although the container has gained a
  // feature. The count of members below is what shows that feature.
  EXPECT_TRUE(FAILED(factory->CreateSetUnder(annotation.Get(), orphan.Out())));
  EXPECT_TRUE(orphan.IsNull());
  QEXListValQEXBaseUnknown_var members;
  part.Document.Container().ListMembersOfType("QEXIKEBSet", members);
  // Five members: the first set, the two made in the loop, the child, and the feature left behind
  // by the creation under the annotation.
  EXPECT_EQ(members.Size(), 5);
}

TEST_F(containers, APartSetIsMadeAtEveryCallAndTiedToThePart) {
  AnnotatedBlock part;
  const QEX_var<QEXITPSSetFactory> factory = FactoryOf(part);
  QEXIKEBSet_var first;
  QEXIKEBSet_var second;
  ASSERT_EQ(factory->GetOrCreatePartSet(first.Out()), S_OK);
  ASSERT_EQ(factory->GetOrCreatePartSet(second.Out()), S_OK);
  // Two calls give two different sets. Unlike GetOrCreateSet in mode 0, this method does not look
  // for a set that is already there, so a caller that wants one set per part has to search first.
  EXPECT_FALSE(QEXComCmp(first.Get(), second.Get()));
  EXPECT_EQ(SetsOf(part), 2);
  QEXIContainer_var drafting;
  EXPECT_EQ(first->GetDrwContainer(drafting.Out()), S_OK) << "the set makes its drafting container on demand";
}

TEST_F(containers, ASetUnderAFatherTakesItsVersionAndASetTakesTheRatioOfTheModelsScale) {
  AnnotatedBlock part;
  const QEX_var<QEXITPSSetFactory> factory = FactoryOf(part);
  QEXIKEBSet_var father;
  {
    // The inner braces end the variable's life before the child is made. Without them the child's
    // version 5 could come from the environment just as well as from the father.
    const EnvironmentVariable variable("QEX_KEB_ISO14405");
    ASSERT_EQ(factory->CreateSet(L"ISO", father.Out()), S_OK);
  }
  ASSERT_EQ(StandardVersionOf(father.Get()), 5);
  QEXIKEBSet_var child;
  ASSERT_EQ(factory->CreateSetUnder(father.Get(), child.Out()), S_OK);
  EXPECT_EQ(StandardVersionOf(child.Get()), 5) << "the father's version, not the environment's";
  EXPECT_TRUE(QEX_var<QEXIEarlySpec>(child)->HasBloc("ISO1101_14405_Bloc"));

  // The ratio is taken when a set is made, so the scale has to change before the next CreateSet.
  // At this scale the number stored is 100.0 and the text beside it is "100:1", against 1.0 and
  // "1:1" at the model's first scale.
  ASSERT_EQ(
      QEXGlobalFunctions2::GetScalesServices()->SetScale(QEXIContainer_var(&part.Document.Container()).Get(),
                                                         static_cast<int>(QEXCkeModelScale::Large)),
      S_OK);
  QEXIKEBSet_var large;
  ASSERT_EQ(factory->CreateSet(L"ISO", large.Out()), S_OK);
  QEX_var<QEXISpecAttrAccess> stored(large);
  EXPECT_DOUBLE_EQ(stored->GetDouble(stored->GetAttrKey("DisplayRatio")), 100.0);
  EXPECT_EQ(stored->GetString(stored->GetAttrKey("DisplayRatioDef")).ConvertToChar(), "100:1");
}

// A part set is made outside a part container too, yet it cannot be tied to a part there: the failure
// is told, with the set that was made.
TEST_F(containers, APartSetMadeWhereThereIsNoPartIsHandedOutWithTheFailure) {
  Assembly assembly;
  QEXIContainer_var container;
  ASSERT_EQ(
      assembly.Services->GetOrCreateTTRSContainer(DocumentOf(assembly.Document), container.Out(), nullptr),
      S_OK);
  QEXIKEBSet_var set;
  // The call fails and still fills the output. A caller that drops the handle on failure loses
  // sight of a set that now exists in the container, as the check of its owning container shows.
  EXPECT_EQ(QEX_var<QEXITPSSetFactory>(container)->GetOrCreatePartSet(set.Out()), E_UNEXPECTED);
  ASSERT_FALSE(set.IsNull());
  EXPECT_TRUE(QEXComCmp(QEXBaseUnknown_var::Adopt(QEXISpecObject_var(set)->GetOwningContainer()).Get(),
                        container.Get()));
}

TEST_F(containers, AResultSetHoldsItsTextAndTheCurrentDataLevel) {
  AnnotatedBlock part;
  QEXISpecObject_var made;
  ASSERT_EQ(FactoryOf(part)->CreateResultSet(L"blob", made.Out()), S_OK);
  ASSERT_FALSE(made.IsNull());
  EXPECT_EQ(made->GetType(), "QEXTPSResultSet");
  QEX_var<QEXISpecAttrAccess> attributes(made);
  // The text given to CreateResultSet is stored unchanged. The release attribute holds the same
  // constant that the versioning service reports for a new regular set.
  EXPECT_EQ(
      attributes->GetString(QEX_var<QEXISpecAttrKey>::Adopt(attributes->GetAttrKey("LightSetBlob")).Get(), 0)
          .ConvertToChar(),
      "blob");
  EXPECT_EQ(attributes->GetInteger(
                QEX_var<QEXISpecAttrKey>::Adopt(attributes->GetAttrKey("KIRVORelease")).Get(), 0),
            QEXITTRSVersionningServices::kCurrentDataLevel);
}

// The refusals do not share one code. A null father, a null output for the part set and a null
// object in HasPartContainer give E_UNEXPECTED; the other refusals here give E_FAIL. A caller
// should therefore test for failure rather than compare with one code.
TEST_F(containers, NullArgumentsAreRefused) {
  AnnotatedBlock part;
  const QEX_var<QEXITPSSetFactory> factory = FactoryOf(part);
  const QEX_var<QEXIKEBServicesContainers> services = Services();
  QEXIKEBSet_var set;
  QEXITPSSet_var older;
  EXPECT_EQ(factory->CreateSet(nullptr, set.Out()), E_FAIL);
  EXPECT_EQ(factory->CreateSet(L"ISO", nullptr), E_FAIL);
  EXPECT_EQ(factory->CreateSetIn(L"ISO", nullptr), E_FAIL);
  EXPECT_EQ(factory->CreateSetUnder(nullptr, set.Out()), E_UNEXPECTED);
  EXPECT_EQ(factory->GetOrCreatePartSet(nullptr), E_UNEXPECTED);
  EXPECT_EQ(factory->CreateResultSet(L"blob", nullptr), E_FAIL);
  EXPECT_EQ(services->HasPartContainer(DocumentOf(part.Document), nullptr), E_FAIL);
  bool unknown = true;
  // The output is written even when the object is null: the flag starts as true and has to come
  // back as false.
  EXPECT_EQ(services->HasPartContainer(nullptr, &unknown), E_UNEXPECTED);
  EXPECT_FALSE(unknown);
  EXPECT_EQ(services->GetDefaultStandardName(nullptr), E_FAIL);
  EXPECT_EQ(services->GetOrCreateSet(nullptr, 0, set.Out(), nullptr), E_FAIL);
  // None of the refused calls may have left a set on the part.
  EXPECT_EQ(SetsOf(part), 0);
  bool has = false;
  EXPECT_EQ(services->HasPartContainer(DocumentOf(part.Document), &has), S_OK);
  EXPECT_TRUE(has);
}

TEST_F(containers, ListsAreEqualWhenTheirElementsMatchOneToOne) {
  AnnotatedBlock part;
  const QEXBaseUnknown_var a(part.Top.Get());
  const QEXBaseUnknown_var b(part.Bottom.Get());
  struct Case {
    QEXListValQEXBaseUnknown_var First;
    QEXListValQEXBaseUnknown_var Second;
    bool Equal;
    HRESULT Result;
  };
  // The pairs with duplicates rule out a plain membership test. With {a, a} against {a, b}, each
  // element of the first list is found in the second, yet one b stays unmatched; the next row does
  // the same the other way round. {a, b} against {b, a} shows that order does not count, and a
  // null element is a failure, not just a difference.
  const Case cases[] = {
      {Objects({}), Objects({}), true, S_OK},
      {Objects({a, a}), Objects({a, b}), false, S_OK},
      {Objects({a, b}), Objects({a, a}), false, S_OK},
      {Objects({a, a}), Objects({a, a}), true, S_OK},
      {Objects({a, b}), Objects({b, a}), true, S_OK},
      {Objects({a, b}), Objects({a, b, b}), false, S_OK},
      {Objects({a, QEXBaseUnknown_var()}), Objects({a, b}), false, E_FAIL},
  };
  const QEX_var<QEXIKEBServicesContainers> services = Services();
  for (std::size_t index = 0; index < std::size(cases); ++index) {
    // Starts as the opposite of the expected answer, so a service that leaves the output untouched
    // fails in each row, the null element's row included.
    bool equal = !cases[index].Equal;
    EXPECT_EQ(services->AreListsEqual(cases[index].First, cases[index].Second, &equal), cases[index].Result)
        << index;
    EXPECT_EQ(equal, cases[index].Equal) << index;
  }
  EXPECT_EQ(services->AreListsEqual(Objects({}), Objects({}), nullptr), E_FAIL);
}

TEST_F(containers, TheTTRSContainerOfAProductIsMadeOnceAndAPartUsesItsPartContainer) {
  AnnotatedBlock part;
  QEXProductDocument product;
  const QEX_var<QEXIKEBServicesContainers> services = Services();
  QEXIContainer_var container;
  bool created = false;
  // For a product the first call makes the container and says so; the second returns the same
  // object with the flag false. A part document answers with its own part container, a different
  // class, instead of getting a TTRS container.
  ASSERT_EQ(services->GetOrCreateTTRSContainer(DocumentOf(product), container.Out(), &created), S_OK);
  EXPECT_TRUE(created);
  EXPECT_STREQ(container->ClassName(), "QEXTTRSCont");
  QEXIContainer_var again;
  ASSERT_EQ(services->GetOrCreateTTRSContainer(DocumentOf(product), again.Out(), &created), S_OK);
  EXPECT_FALSE(created);
  EXPECT_TRUE(QEXComCmp(again.Get(), container.Get()));

  QEXIContainer_var partContainer;
  ASSERT_EQ(services->GetOrCreateTTRSContainer(DocumentOf(part.Document), partContainer.Out(), &created),
            S_OK);
  EXPECT_STREQ(partContainer->ClassName(), "QEXPrtCont");

  // A part document that no longer has its part container gives no container, not a success, and
  // the session hears of the failure from where it happened.
  const QEXBaseUnknown_var closed(DocumentOf(part.Document));
  // The handle taken above keeps the document object reachable, so it can still be asked after the
  // close.
  part.Document.Close();
  // Cleared after the close and right before the call, so that the single record expected below
  // can only come from the failing request.
  QEXLog::Clear();
  QEXIContainer_var none;
  EXPECT_EQ(services->GetOrCreateTTRSContainer(closed.Get(), none.Out(), &created), E_FAIL);
  EXPECT_TRUE(none.IsNull());
  ASSERT_EQ(QEXLog::Records().size(), 1u);
  EXPECT_EQ(QEXLog::Records()[0].Level, QEXLogLevel::Error);
  const std::string& text = QEXLog::Records()[0].Text;
  // Searching backwards from position 0 can match only at the very start, so this is a test of the
  // prefix: the record must begin with the place the failure came from.
  EXPECT_EQ(text.rfind("QEXTPSModel/QEXTPSFeature/src/QEXETPSServicesContainers:", 0), 0u) << text;
  EXPECT_NE(text.find("The drafting container of DocumentName could not be created."), std::string::npos);
}

// One request in mode 0 on a bare product builds three things: the TTRS container in the document,
// the annotation extension on the product, and the result set, which lives in that container and
// is listed in the extension's "TPSSets". A search in mode 1 before it must build none of them.
TEST_F(containers, AProductGetsItsTTRSContainerItsAnnotationExtensionAndOneResultSet) {
  Assembly assembly;
  QEXISpecObject_var resultSet;
  bool created = true;
  EXPECT_EQ(assembly.Services->GetOrCreateResultSet(assembly.Root, 1, resultSet.Out(), L"blob", &created),
            E_FAIL);
  EXPECT_FALSE(created);
  QEXIContainer_var ttrsContainer;
  EXPECT_EQ(QEXGetApplicativeContainer(ttrsContainer.OutVoid(), DocumentOf(assembly.Document),
                                       QEXIContainer::kIID, "QEXTTRSCont"),
            E_FAIL)
      << "finding makes nothing";

  ASSERT_EQ(assembly.Services->GetOrCreateResultSet(assembly.Root, 0, resultSet.Out(), L"blob", &created),
            S_OK);
  EXPECT_TRUE(created);
  ASSERT_EQ(QEXGetApplicativeContainer(ttrsContainer.OutVoid(), DocumentOf(assembly.Document),
                                       QEXIContainer::kIID, "QEXTTRSCont"),
            S_OK);
  EXPECT_TRUE(
      QEXComCmp(QEXBaseUnknown_var::Adopt(resultSet->GetOwningContainer()).Get(), ttrsContainer.Get()));
  EXPECT_FALSE(QEX_var<QEXIKEBResultSet>(resultSet).IsNull());
  EXPECT_EQ(QEXIAlias_var(resultSet)->GetAlias().ConvertToChar(), "Result Set.1");
  QEXITPSExtension_var marker;
  // Asks for the same extension under a different interface than the list reader does, so both
  // must be served by the one extension.
  EXPECT_EQ(assembly.Product.QueryExtension(kAnnotationExtension, QEXITPSExtension::kIID, marker.OutVoid()),
            S_OK);
  std::vector<QEXBaseUnknown_var> members = TPSSetsOf(assembly.Product);
  ASSERT_EQ(members.size(), 1u);
  EXPECT_TRUE(QEXComCmp(members[0].Get(), resultSet.Get()));

  // Found again, and listed by the product; a regular set is never the result set, nor the reverse.
  QEXISpecObject_var again;
  ASSERT_EQ(assembly.Services->GetOrCreateResultSet(assembly.Root, 0, again.Out(), L"blob", &created), S_OK);
  EXPECT_FALSE(created);
  EXPECT_TRUE(QEXComCmp(again.Get(), resultSet.Get()));
  EXPECT_EQ(SetsOfProduct(assembly.Root, 0), 1);
  QEXIKEBSet_var regular;
  // The call's result is not looked at; what counts is that the handle stays null. The product's
  // list does hold a result set at this point, so the search has to tell the two kinds apart.
  assembly.Services->FindSetOfObject(assembly.Root, regular.Out());
  EXPECT_TRUE(regular.IsNull());

  // Mode 2 makes another without looking, which the extension does not list beside the first.
  QEXISpecObject_var another;
  ASSERT_EQ(assembly.Services->GetOrCreateResultSet(assembly.Root, 2, another.Out(), L"blob", &created),
            S_OK);
  EXPECT_TRUE(created);
  EXPECT_FALSE(QEXComCmp(another.Get(), resultSet.Get()));
  // The list still has one entry, so the second result set cannot be found again through it. The
  // caller that asks for mode 2 must keep the handle it receives.
  EXPECT_EQ(TPSSetsOf(assembly.Product).size(), 1u);
}

TEST_F(containers, OnlyModesZeroAndTwoMakeAResultSetTheOthersOnlySearch) {
  Assembly assembly;
  struct Route {
    const char* Name;
    QEXBaseUnknown* Object;
  };
  // The same sequence is run on a part feature and on a product, which keep their result sets in
  // different places but must treat the modes alike.
  for (const Route& route :
       {Route{"part", assembly.Part.Document.PartFeature().Get()}, Route{"product", assembly.Root}}) {
    for (const int searchOnly : {1, 3, -1}) {
      QEXISpecObject_var none;
      bool created = true;
      EXPECT_EQ(assembly.Services->GetOrCreateResultSet(route.Object, searchOnly, none.Out(), L"", &created),
                E_FAIL)
          << route.Name << " " << searchOnly;
      EXPECT_TRUE(none.IsNull());
      EXPECT_FALSE(created);
    }
    QEXISpecObject_var made;
    // A search after the three others. Had one of them made a result set, this one would find it
    // and succeed.
    ASSERT_EQ(assembly.Services->GetOrCreateResultSet(route.Object, 1, made.Out(), L"", nullptr), E_FAIL)
        << route.Name << ": the searches made nothing";
    ASSERT_EQ(assembly.Services->GetOrCreateResultSet(route.Object, 0, made.Out(), L"", nullptr), S_OK);
    QEXISpecObject_var found;
    bool created = true;
    // Mode 3 failed above while there was nothing to find. Now it returns the set made in mode 0
    // and resets the flag, so it behaves as a search and not as an unknown mode that is refused.
    ASSERT_EQ(assembly.Services->GetOrCreateResultSet(route.Object, 3, found.Out(), L"", &created), S_OK)
        << route.Name;
    EXPECT_TRUE(QEXComCmp(found.Get(), made.Get())) << route.Name;
    EXPECT_FALSE(created);
  }
}

TEST_F(containers, RegisteringAResultSetDropsTheDeadLinksOfAProductAndKeepsItsSets) {
  Assembly assembly;
  QEXIContainer_var container;
  ASSERT_EQ(
      assembly.Services->GetOrCreateTTRSContainer(DocumentOf(assembly.Document), container.Out(), nullptr),
      S_OK);
  // The order matters: before the catalog is opened the extension cannot be added, afterwards it
  // can. Adding it a second time gives S_FALSE, which still passes a SUCCEEDED test, so code that
  // must know whether it was the one to add it has to compare with S_OK.
  EXPECT_EQ(assembly.Product.AddExtension(kAnnotationExtension), E_FAIL) << "the catalog is not open";
  ASSERT_EQ(QEXICatalogManager_var(container)->OpenCatalog("TTRSCont.feat", "QEXIContainer", nullptr), S_OK);
  ASSERT_EQ(assembly.Product.AddExtension(kAnnotationExtension), S_OK);
  EXPECT_EQ(assembly.Product.AddExtension(kAnnotationExtension), S_FALSE);

  const QEX_var<QEXITPSSetFactory> factory(container);
  ASSERT_FALSE(factory.IsNull());
  QEXIKEBSet_var gone;
  QEXIKEBSet_var kept;
  ASSERT_EQ(factory->CreateSet(L"ISO", gone.Out()), S_OK);
  ASSERT_EQ(factory->CreateSet(L"ISO", kept.Out()), S_OK);
  QEX_var<QEXISpecAttrAccess> extension;
  ASSERT_EQ(
      assembly.Product.QueryExtension(kAnnotationExtension, QEXISpecAttrAccess::kIID, extension.OutVoid()),
      S_OK);
  const QEXISpecAttrKey* key = extension->GetAttrKey("TPSSets");
  // Without a position SetListItem adds at the end. The two sets are entered by hand, and the size
  // of 2 checked below counts just these entries.
  ASSERT_EQ(extension->SetListItem(key, gone.Get()), S_OK);
  ASSERT_EQ(extension->SetListItem(key, kept.Get()), S_OK);
  // Deleting the feature does not shorten the list. Its entry stays and reads as null, which is
  // the state the rest of the test starts from.
  ASSERT_EQ(assembly.Services->DeleteFeature(gone.Get()), S_OK);
  ASSERT_EQ(TPSSetsOf(assembly.Product).size(), 2u);
  EXPECT_TRUE(TPSSetsOf(assembly.Product)[0].IsNull()) << "a dead link";

  QEXIKEBSet_var found;
  // The first entry is dead, so the search has to step over it instead of stopping at position 1.
  assembly.Services->FindSetOfObject(assembly.Root, found.Out());
  EXPECT_TRUE(QEXComCmp(found.Get(), kept.Get()));
  QEXISpecObject_var resultSet;
  ASSERT_EQ(assembly.Services->GetOrCreateResultSet(assembly.Root, 0, resultSet.Out(), L"blob", nullptr),
            S_OK);
  const std::vector<QEXBaseUnknown_var> members = TPSSetsOf(assembly.Product);
  // The list goes from [dead, kept] to [kept, result set]. Its size is 2 before and after, so the
  // size alone would not show that the dead link went; the two checks of the members do.
  ASSERT_EQ(members.size(), 2u);
  EXPECT_TRUE(QEXComCmp(members[0].Get(), kept.Get()));
  EXPECT_TRUE(QEXComCmp(members[1].Get(), resultSet.Get()));
}

TEST_F(containers, AProductListsItsOwnSetsThenInModeOneThoseOfThePartsItRepresents) {
  AnnotatedBlock part;
  QEXProductDocument product;
  product.AddInstance("Block.1", part.Document, QEXMathTransformation());
  QEXBaseUnknown* rootObject = static_cast<QEXObject*>(&product.Product());
  const QEX_var<QEXIKEBServicesContainers> services = Services();
  QEXIKEBSet_var partSet;
  // The regular set belongs to the part and the result set to the product, so each list entry
  // below can come from one place only: the result set from the product itself, the other from the
  // part it represents.
  ASSERT_EQ(services->GetOrCreateSet(part.Document.PartFeature().Get(), 0, partSet.Out(), nullptr), S_OK);
  QEXISpecObject_var resultSet;
  ASSERT_EQ(services->GetOrCreateResultSet(rootObject, 0, resultSet.Out(), L"", nullptr), S_OK);

  EXPECT_EQ(SetsOfProduct(rootObject, 0), 1);
  QEXITPSList_var sets;
  ASSERT_EQ(QEXIKEBDocument_var(rootObject)->GetSets(sets.Out(), 1, false, nullptr, nullptr), S_OK);
  ASSERT_EQ(sets->GetCount(), 2);
  QEXITPSComponent_var first;
  QEXITPSComponent_var second;
  // Items of this list type count from 0, unlike the QEX value lists elsewhere in these tests,
  // whose first element is at 1. The product's own set comes before those of its parts.
  sets->GetItem(0, first.Out());
  sets->GetItem(1, second.Out());
  EXPECT_TRUE(QEXComCmp(first.Get(), resultSet.Get()));
  EXPECT_TRUE(QEXComCmp(second.Get(), partSet.Get()));

  // A product document has no part container, holds its own data, and is no set manager itself.
  const QEXIKEBDocument_var document(DocumentOf(product));
  ASSERT_FALSE(document.IsNull());
  QEX_var<IUnknown> container;
  EXPECT_EQ(document->GetPartContainer(container.Out()), E_FAIL);
  EXPECT_TRUE(document->IsNativeData());
  EXPECT_EQ(document->GetSets(nullptr, 0, false, nullptr, nullptr), E_FAIL);
  bool has = true;
  // A document without a part container is an answer and not a failure: the call succeeds and the
  // flag, set to true beforehand, turns false.
  EXPECT_EQ(services->HasPartContainer(DocumentOf(product), &has), S_OK);
  EXPECT_FALSE(has);
}

// A document that holds two products, as some product structures do.
class TwoProducts final : public QEXObjectWith<QEXIPrdDocumentToProducts> {
 public:
  // Stands in for a product document by serving the one interface through which a document hands
  // out its products. The two pointers are stored without a reference, so both products have to
  // outlive this object.
  TwoProducts(QEXBaseUnknown* iFirst, QEXBaseUnknown* iSecond)
      : QEXObjectWith(QEXLateType::Declare("TestTwoProducts")), _first(iFirst), _second(iSecond) {}
  HRESULT GetProducts(QEXListValQEXBaseUnknown_var& ioProducts) override {
    ioProducts.Append(QEXBaseUnknown_var(_first));
    ioProducts.Append(QEXBaseUnknown_var(_second));
    return S_OK;
  }

 private:
  // Private, so the object cannot live on the stack or be deleted directly. It is made with new
  // and goes away when the handle that adopted it releases the last reference.
  ~TwoProducts() override = default;
  QEXBaseUnknown* _first;
  QEXBaseUnknown* _second;
};

TEST_F(containers, ADocumentOfTwoProductsHasNoProduct) {
  AnnotatedBlock part;
  QEXProductDocument first;
  QEXProductDocument second;
  const QEX_var<QEXIKEBServicesContainers> services = Services();
  QEXIProduct_var found;
  ASSERT_EQ(services->GetProductOfDocument(DocumentOf(first), found.Out()), S_OK);
  EXPECT_TRUE(found->IsEqual(static_cast<QEXObject*>(&first.Product())));
  const auto both = QEXBaseUnknown_var::Adopt(static_cast<QEXObject*>(new TwoProducts(
      static_cast<QEXObject*>(&first.Product()), static_cast<QEXObject*>(&second.Product()))));
  QEXIProduct_var none;
  // With two products there is no single right answer. The call fails and leaves the output null
  // rather than picking the first.
  EXPECT_EQ(services->GetProductOfDocument(both.Get(), none.Out()), E_FAIL);
  EXPECT_TRUE(none.IsNull());
}

// The sets that a provider of the TTRS container adds under the object; null when it adds none.
template <class Provider>
std::unique_ptr<QEXListPtrQEXBaseUnknown> ChildrenOf(const QEXIContainer_var& iContainer,
                                                     QEXBaseUnknown* iRoot, HRESULT iExpected) {
  // Starts as null, so a provider that makes no list gives a null unique_ptr, which the tests
  // compare with nullptr. A list that is made belongs to the caller, and the unique_ptr deletes
  // it.
  QEXListPtrQEXBaseUnknown* children = nullptr;
  EXPECT_EQ(QEX_var<Provider>(iContainer)->GetChildren(iRoot, &children), iExpected);
  return std::unique_ptr<QEXListPtrQEXBaseUnknown>(children);
}

TEST_F(containers, TheTTRSContainerShowsTheSetsOfItsProductInTheTreeAndTheScene) {
  Assembly assembly;
  QEXISpecObject_var resultSet;
  ASSERT_EQ(assembly.Services->GetOrCreateResultSet(assembly.Root, 0, resultSet.Out(), L"", nullptr), S_OK);
  QEXIContainer_var container;
  ASSERT_EQ(
      assembly.Services->GetOrCreateTTRSContainer(DocumentOf(assembly.Document), container.Out(), nullptr),
      S_OK);
  QEXIKEBSet_var set;
  // CreateSet puts the set in the container but not in the product's list, so it is added to
  // "TPSSets" by hand below. It follows the result set there, which gives the order the scene is
  // expected to show.
  ASSERT_EQ(QEX_var<QEXITPSSetFactory>(container)->CreateSet(L"ISO", set.Out()), S_OK);
  QEX_var<QEXISpecAttrAccess> extension;
  ASSERT_EQ(
      assembly.Product.QueryExtension(kAnnotationExtension, QEXISpecAttrAccess::kIID, extension.OutVoid()),
      S_OK);
  ASSERT_EQ(extension->SetListItem(extension->GetAttrKey("TPSSets"), set.Get()), S_OK);

  // Made with the container, its initialisation registered both providers with the document, once.
  const QEXIProviders_var providers(DocumentOf(assembly.Document));
  ASSERT_FALSE(providers.IsNull());
  // A second initialisation on top of the one that ran when the container was made. The single
  // registration found below for each interface shows that repeating it does not register the
  // container twice.
  QEXInit_var(container)->Init(false);
  for (const QEXIID& interface : {QEXINavigateProvider::kIID, QEXI3DVisuProvider::kIID}) {
    QEXListValQEXBaseUnknown_var registered;
    ASSERT_EQ(providers->ListProviders(interface, registered), S_OK);
    ASSERT_EQ(registered.Size(), 1);
    EXPECT_TRUE(QEXComCmp(registered[1].Get(), container.Get()));
  }
  ASSERT_NE(QEXFormat::GetRegisteredFormat("QEXTTRSCont"), nullptr);

  // The tree shows the regular set, which has a node of its own; the scene shows both, in list order,
  // as children of the product.
  const auto tree = ChildrenOf<QEXINavigateProvider>(container, assembly.Root, S_OK);
  ASSERT_NE(tree, nullptr);
  // The same list of two gives one child here and two in the scene, because the tree leaves out
  // the result set.
  ASSERT_EQ(tree->Size(), 1);
  EXPECT_TRUE(QEXComCmp((*tree)[1].Get(), set.Get()));
  const auto scene = ChildrenOf<QEXI3DVisuProvider>(container, assembly.Root, S_OK);
  ASSERT_NE(scene, nullptr);
  ASSERT_EQ(scene->Size(), 2);
  EXPECT_TRUE(QEXComCmp((*scene)[1].Get(), resultSet.Get()));
  EXPECT_TRUE(QEXComCmp((*scene)[2].Get(), set.Get()));
  // S_FALSE shows that asking for the scene's children has already attached the set to the
  // product; attaching it again changes nothing and is not an error.
  EXPECT_EQ(QEXIModelEvents_var(assembly.Root)->AttachChild(set.Get()), S_FALSE) << "already a child";

  // An object without a reference product has no sets to show, and no list is made.
  EXPECT_EQ(ChildrenOf<QEXINavigateProvider>(container, set.Get(), E_FAIL), nullptr);
  EXPECT_EQ(ChildrenOf<QEXI3DVisuProvider>(container, set.Get(), E_FAIL), nullptr);
  EXPECT_EQ(ChildrenOf<QEXI3DVisuProvider>(container, nullptr, E_FAIL), nullptr);
}

TEST_F(containers, InitialisingTheTTRSContainerActivatesItsReferenceElements) {
  Assembly assembly;
  QEXIContainer_var container;
  ASSERT_EQ(
      assembly.Services->GetOrCreateTTRSContainer(DocumentOf(assembly.Document), container.Out(), nullptr),
      S_OK);
  std::vector<QEXISpecObject_var> elements(2);
  for (QEXISpecObject_var& element : elements) {
    // The container was already initialised when it was made, so elements created later start
    // inactive and stay so until the next Init. This first check matters: without it, elements
    // that were active from the start would pass the test as well.
    ASSERT_EQ(container->CreateFeature("QEXMmrRGE", "RGE", element.Out()), S_OK);
    ASSERT_FALSE(QEX_var<QEXITTRSSubscriber>(element)->IsActive());
  }
  // Elements of a part's own faces reach no product: they are activated and keep their work mode.
  QEXInit_var(container)->Init(false);
  for (const QEXISpecObject_var& element : elements)
    EXPECT_TRUE(QEX_var<QEXITTRSSubscriber>(element)->IsActive());
}

TEST_F(containers, ANewSetTakesTheLayoutRatioOfTheWindowTheUserWorksIn) {
  AnnotatedBlock part;
  const QEX_var<QEXITPSSetFactory> factory = FactoryOf(part);
  // Makes a new set at each call, because the ratio is fixed when the set is made. Several sets
  // pile up in the container, which does not disturb the reading since each handle belongs to its
  // own set.
  const auto layoutRatioOfANewSet = [&] {
    QEXIKEBSet_var set;
    EXPECT_EQ(factory->CreateSet(L"ISO", set.Out()), S_OK);
    QEX_var<QEXIEarlySpec> blocs(set);
    EXPECT_EQ(blocs->SelectBloc("LayoutRatio"), S_OK);
    return blocs->GetDouble(1);
  };
  EXPECT_DOUBLE_EQ(layoutRatioOfANewSet(), 3.6) << "without a frame";
  QEXFrmLayout layout;
  EXPECT_DOUBLE_EQ(layoutRatioOfANewSet(), 3.6) << "a frame without windows";
  // With a window to go by, the ratio is the first number divided by the second: 508.0 / 1920 is
  // about 0.2646 here and 297.0 / 3508 about 0.0847 for the next window. Without one the ratio is
  // 3.6.
  QEXFrmWindow* screen = layout.AddWindow(508.0, 1920);
  EXPECT_DOUBLE_EQ(layoutRatioOfANewSet(), 508.0 / 1920) << "the only window";
  QEXFrmWindow* sheet = layout.AddWindow(297.0, 3508);
  // Adding a window does not make it the current one. A lone window is used anyway, but with two
  // and no choice between them the fixed 3.6 comes back.
  EXPECT_DOUBLE_EQ(layoutRatioOfANewSet(), 3.6) << "two windows, none current";
  ASSERT_TRUE(layout.SetCurrentWindow(sheet));
  EXPECT_DOUBLE_EQ(layoutRatioOfANewSet(), 297.0 / 3508);
  ASSERT_TRUE(layout.SetCurrentWindow(screen));
  EXPECT_DOUBLE_EQ(layoutRatioOfANewSet(), 508.0 / 1920);
}

TEST_F(containers, AnEngineeringIntentIsMadeInTheContainerUnderItsName) {
  AnnotatedBlock part;
  const QEX_var<QEXIKEBEngineeringIntentFactory> factory(&part.Document.Container());
  ASSERT_FALSE(factory.IsNull());
  EXPECT_EQ(factory->CreateEngineeringIntent(nullptr), E_FAIL);
  QEXIKEBEngineeringIntent_var intent;
  // The result is kept and checked last, so that the feature left in the container is examined
  // even though the call fails.
  const HRESULT made = factory->CreateEngineeringIntent(intent.Out());
  QEXListValQEXBaseUnknown_var members;
  part.Document.Container().ListMembersOfType("QEXISpecObject", members);
  const auto named = [](const QEXBaseUnknown_var& iMember) {
    const QEXISpecObject_var feature(iMember);
    return feature->GetType() == "TPSEngIntent" && feature->GetName().ConvertToChar() == "Engineering Intent";
  };
  // Exactly one, after two calls: the refused call with the null output made no feature, and the
  // second made its feature before it failed.
  EXPECT_EQ(std::count_if(members.begin(), members.end(), named), 1);
  // What an engineering intent answers is not served yet: the feature stays, without the interface.
  EXPECT_TRUE(FAILED(made));
  EXPECT_TRUE(intent.IsNull());
}

TEST_F(containers, ASetSchemaBlocIsAddedOnceAndTheSchemaIsAskedOfTheSet) {
  AnnotatedBlock part;
  const QEX_var<QEXIKEBServicesContainers> services = Services();
  QEXIKEBSet_var set;
  ASSERT_EQ(FactoryOf(part)->CreateSet(L"ISO", set.Out()), S_OK);
  // A null set and an object that is no set are told apart: the first gives E_INVALIDARG, the
  // second, here a document object, E_FAIL.
  EXPECT_EQ(services->AddSetSchemaBloc(nullptr), E_INVALIDARG);
  EXPECT_EQ(services->AddSetSchemaBloc(static_cast<QEXObject*>(&part.Document.Object())), E_FAIL);
  // The set reads as a tolerancing schema once it carries the bloc.
  EXPECT_TRUE(QEXIKEBTolerancingSchema_var(set).IsNull());
  // The result is held back and compared after the bloc and its attribute have been looked for, so
  // that a failure shows how far the call got.
  const HRESULT first = services->AddSetSchemaBloc(set.Get());
  QEX_var<QEXIEarlySpec> blocs(set);
  EXPECT_TRUE(blocs->HasBloc("QEXTPSSetSchemaData"));
  EXPECT_TRUE(QEX_var<QEXISpecAttrAccess>(set)->HasAttribute("SchemaData"));
  EXPECT_EQ(first, S_OK);
  EXPECT_FALSE(QEXIKEBTolerancingSchema_var(set).IsNull());
  // A repeated call reports S_OK, not the S_FALSE that adding a product extension twice gives, so
  // the code does not tell a caller whether the bloc is new.
  EXPECT_EQ(services->AddSetSchemaBloc(set.Get()), S_OK) << "the bloc is there already";
}

TEST_F(containers, TheCurrentPartIsTheOneTheCurrentEditorWorksIn) {
  AnnotatedBlock part;
  const QEX_var<QEXIKEBServicesContainers> services = Services();
  QEX_var<IUnknown> none;
  EXPECT_EQ(services->GetCurrentPart(none.Out(), nullptr), E_FAIL) << "no editor";
  // Creating the editor also makes it the current one, which is what GetCurrentPart goes by. The
  // handle has to stay alive until the end of the test, as it holds the reference the creation
  // returned.
  const auto editor = QEX_var<QEXFrmEditor>::Adopt(QEXCreateEditor(part.Document.PartFeature().Get()));
  // Asked twice: the current editor is borrowed, never taken over.
  for (int time = 0; time < 2; ++time) {
    QEX_var<IUnknown> current;
    ASSERT_EQ(services->GetCurrentPart(current.Out(), nullptr), S_OK);
    EXPECT_TRUE(QEXComCmp(current.Get(), part.Document.PartFeature().Get()));
  }
  EXPECT_TRUE(services->HasPartInActivePath(editor.Get()));
  EXPECT_EQ(QEXFrmEditor::GetCurrentEditor(), editor.Get());
}

// The two questions part ways here. GetCurrentPart succeeds and hands out the reference product,
// while HasPartInActivePath says that there is no part, so a success of the first does not mean
// that the object is a part.
TEST_F(containers, InAProductEditorTheCurrentPartIsTheReferenceProduct) {
  Assembly assembly;
  const auto editor = QEX_var<QEXFrmEditor>::Adopt(QEXCreateEditor(assembly.Root));
  QEX_var<IUnknown> current;
  ASSERT_EQ(assembly.Services->GetCurrentPart(current.Out(), nullptr), S_OK);
  QEXIPrdObject_var reference;
  ASSERT_EQ(QEXIPrdObject_var(assembly.Root)->GetReferenceProduct(QEXIPrdObject::kIID, reference.OutVoid()),
            S_OK);
  EXPECT_TRUE(QEXComCmp(current.Get(), reference.Get()));
  EXPECT_FALSE(assembly.Services->HasPartInActivePath(editor.Get()));
}

TEST_F(containers, APartsTechnologicalFeaturesAreTheFathersOfItsFlagsThatAreOff) {
  AnnotatedBlock part;
  const QEX_var<QEXITPSSetFactory> factory = FactoryOf(part);
  QEXIKEBSet_var flagged;
  QEXIKEBSet_var other;
  ASSERT_EQ(factory->CreateSet(L"ISO", flagged.Out()), S_OK);
  ASSERT_EQ(factory->CreateSet(L"ISO", other.Out()), S_OK);
  QEXICkeParmFactory_var parameters(&part.Document.Container());
  // Puts the flag in the owner's "_FtrList". That entry is what makes the set the flag's father,
  // and so what the search for technological features goes by.
  const auto ownedBy = [&](const QEXIKEBSet_var& iOwner, QEXICkeParm_var iParameter) {
    QEX_var<QEXISpecAttrAccess> owner(iOwner);
    EXPECT_EQ(owner->SetListItem(owner->GetAttrKey("_FtrList"), iParameter.Get()), S_OK);
  };
  // Two flags off under one set name it once; a flag on, and a flag off that nothing owns, name none.
  ownedBy(flagged, parameters->CreateBoolean("Off", false));
  ownedBy(flagged, parameters->CreateBoolean("AlsoOff", false));
  ownedBy(other, parameters->CreateBoolean("On", true));
  const QEXICkeParm_var loose = parameters->CreateBoolean("Loose", false);

  QEXListValQEXISpecObject_var features;
  // The list already holds a set the search does not name, then one it does. Keeping the first
  // shows that the call adds to the list instead of replacing it; keeping the size at 2 shows that
  // the second is not entered again.
  features.Append(QEXISpecObject_var(other));
  features.Append(QEXISpecObject_var(flagged));
  const QEX_var<QEXITPSTechFeatManager> manager(part.Document.PartFeature());
  ASSERT_FALSE(manager.IsNull());
  ASSERT_EQ(manager->GetTechFeatures(features), S_OK);
  ASSERT_EQ(features.Size(), 2) << "what the list held stays in front, each feature once";
  EXPECT_TRUE(QEXComCmp(features[1].Get(), other.Get()));
  EXPECT_TRUE(QEXComCmp(features[2].Get(), flagged.Get()));
  QEXListValQEXISpecObject_var found;
  ASSERT_EQ(manager->GetTechFeatures(found), S_OK);
  // Starting from an empty list, the two flags that are off under the same set give one entry, and
  // the other set, whose flag is on, gives none.
  ASSERT_EQ(found.Size(), 1);
  EXPECT_TRUE(QEXComCmp(found[1].Get(), flagged.Get()));
}

// The sets that the representation gives, after one that the caller's list already holds.
std::vector<QEXBaseUnknown_var> SetsOfRepresentation(QEXBaseUnknown* iObject, bool iCreate,
                                                     const QEXITPSComponent_var& iHeld) {
  QEXITPSList_var sets = QEXITPSList_var::Adopt(QEXCreateQEXITPSList());
  // The held set goes in first, so what the service adds starts at index 1.
  sets->InsertItem(0, iHeld.Get());
  QEXITPSList* given = sets.Get();
  // The list is passed by the address of a pointer, so the service could put another list in its
  // place. Comparing the pointer afterwards shows that it used the one it was given.
  EXPECT_EQ(QEX_var<QEXITPSServicesContainers>(Services())->GetSetsOfRepresentation(iObject, &given, iCreate),
            S_OK);
  EXPECT_EQ(given, sets.Get()) << "the caller's list is appended to";
  std::vector<QEXBaseUnknown_var> found;
  // Index 0 is the held set and is skipped, so the vector returned has just what the service
  // added.
  for (int position = 1; position < sets->GetCount(); ++position) {
    QEXITPSComponent_var member;
    sets->GetItem(position, member.Out());
    found.emplace_back(member.Get());
  }
  return found;
}

TEST_F(containers, ARepresentationGivesItsSetsAsItIsLoaded) {
  AnnotatedBlock part;
  QEXBaseUnknown* representation = DocumentOf(part.Document);
  QEXIKEBSet_var held;
  ASSERT_EQ(FactoryOf(part)->CreateSet(L"ISO", held.Out()), S_OK);
  const QEXITPSComponent_var first(held);
  // Loaded with its model: the part's set, made when asked to and none is there.
  EXPECT_TRUE(SetsOfRepresentation(representation, false, first).empty())
      << "the set is not tied to the part";
  const std::vector<QEXBaseUnknown_var> made = SetsOfRepresentation(representation, true, first);
  ASSERT_EQ(made.size(), 1u);
  // The container has two sets by now, but the held one was made without being tied to the part,
  // so the part counts one.
  EXPECT_EQ(SetsOf(part), 1);
  const std::vector<QEXBaseUnknown_var> found = SetsOfRepresentation(representation, true, first);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_TRUE(QEXComCmp(found[0].Get(), made[0].Get()));
  EXPECT_EQ(SetsOf(part), 1);

  // Loaded for visualisation: every set and result set the part shows, in its order.
  QEXISpecObject_var resultSet;
  ASSERT_EQ(QEX_var<QEXIKEBServicesContainers>(Services())
                ->GetOrCreateResultSet(part.Document.PartFeature().Get(), 0, resultSet.Out(), L"", nullptr),
            S_OK);
  // Switched only after the sets exist, and the request that follows may not create. The two sets
  // it returns are those of the part; the held set is still not among them.
  part.Document.Object().SetRetrieveMode(static_cast<int>(QEXPsiRepRefRetrieveMode::Visualisation));
  const std::vector<QEXBaseUnknown_var> shown = SetsOfRepresentation(representation, false, first);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_TRUE(QEXComCmp(shown[0].Get(), made[0].Get()));
  EXPECT_TRUE(QEXComCmp(shown[1].Get(), resultSet.Get()));

  // Objects that are no representation give nothing, and do not fail.
  EXPECT_TRUE(SetsOfRepresentation(part.Document.PartFeature().Get(), true, first).empty());
  EXPECT_EQ(
      QEX_var<QEXITPSServicesContainers>(Services())->GetSetsOfRepresentation(representation, nullptr, true),
      E_FAIL);
}

TEST_F(containers, ANewTTRSContainerIsPartOfTheStepOrOfTheUndoThatMakesIt) {
  // The two ways a container can come into being. In a normal step the journal gets one entry and
  // the container takes part in transactions. While an undo runs it gets the start and the end of
  // an initialisation instead, and the container stays outside transactions.
  struct Making {
    bool UndoRunning;
    std::vector<QEXSessionStepKind> Steps;
    bool InTransactions;
  };
  for (const Making& making :
       {Making{false, {QEXSessionStepKind::ContainerMade}, true},
        Making{true, {QEXSessionStepKind::InitStarted, QEXSessionStepKind::InitEnded}, false}}) {
    Assembly assembly;
    // Cleared after the documents are built, so the journal holds just the steps of the call that
    // follows.
    QEXClearSessionSteps();
    QEXSetSessionUndoRunning(making.UndoRunning);
    QEXIContainer_var container;
    bool created = false;
    const HRESULT made =
        assembly.Services->GetOrCreateTTRSContainer(DocumentOf(assembly.Document), container.Out(), &created);
    // Put back before the result is checked: a failing ASSERT leaves the test at once and would
    // otherwise leave the session marked as undoing for the tests after it.
    QEXSetSessionUndoRunning(false);
    ASSERT_EQ(made, S_OK);
    EXPECT_TRUE(created);
    std::vector<QEXSessionStepKind> steps;
    for (const QEXSessionStep& step : QEXSessionSteps()) steps.push_back(step.Kind);
    EXPECT_EQ(steps, making.Steps) << making.UndoRunning;
    EXPECT_TRUE(QEXComCmp(QEXSessionSteps().front().Container, container.Get()));
    const QEXFeatureContainer* ttrs = QEXFeatureContainer::From(container.Get());
    EXPECT_EQ(assembly.Document.Object().TakesPartInTransactions(*ttrs), making.InTransactions);
    // Initialised either way: its providers are the document's.
    QEXListValQEXBaseUnknown_var providers;
    QEXIProviders_var(DocumentOf(assembly.Document))->ListProviders(QEXINavigateProvider::kIID, providers);
    EXPECT_EQ(providers.Size(), 1);
    // Leaves an empty journal for the next turn and for whatever test runs next.
    QEXClearSessionSteps();
  }
}

TEST_F(containers, TakingAnotherStandardThanThePartsLayoutEndsTheWarmStart) {
  AnnotatedBlock part;
  const QEX_var<QEXIKEBServicesContainers> services = Services();
  QEXIKEBSet_var set;
  ASSERT_EQ(FactoryOf(part)->CreateSet(L"ISO", set.Out()), S_OK);
  QEXIContainer_var drafting;
  ASSERT_EQ(set->GetDrwContainer(drafting.Out()), S_OK);
  // Setting up the set and its drafting container may already have ended the warm start, so it is
  // switched on again. Otherwise the first check below would say nothing about importing the
  // layout's own standard.
  QEXReactivateWarmStart();
  ASSERT_EQ(services->ImportDraftingStandard(L"ISO", nullptr, drafting.Get(), false, false, false), S_OK);
  EXPECT_TRUE(QEXOmbWarmStartServices::IsActive()) << "the layout's own standard";
  // The three false arguments ask for no mapping reset, no fall-back to ISO and no smart start.
  // The last one matters here: with the smart start, a container that already holds a standard
  // keeps it and ASME would not replace ISO.
  ASSERT_EQ(services->ImportDraftingStandard(L"ASME", nullptr, drafting.Get(), false, false, false), S_OK);
  EXPECT_FALSE(QEXOmbWarmStartServices::IsActive());
  wchar_t* standard = nullptr;
  ASSERT_EQ(set->GetStandardName(&standard), S_OK);
  EXPECT_EQ(QEXTakeWideText(standard).ConvertToChar(), "ASME");
  // The warm start is state of the whole process, so it is switched on again for the tests that
  // follow.
  QEXReactivateWarmStart();
}

TEST_F(containers, APartDocumentsDataAreItsOwnUnlessTheyCameThroughAGateway) {
  AnnotatedBlock part;
  const QEXIKEBDocument_var document(DocumentOf(part.Document));
  ASSERT_FALSE(document.IsNull());
  EXPECT_TRUE(document->IsNativeData());
  // The handle was taken before the switch and still gives the new answer, so the origin of the
  // data is looked up at each call and not remembered.
  part.Document.Object().SetGatewayData(true);
  EXPECT_FALSE(document->IsNativeData());
}
}  // namespace

namespace {
// The drafting container of a part document, made on demand, as a standard import finds it.
struct DraftedBlock {
  // Declared before Drafting, whose initialiser asks this part's document for the container and so
  // needs it to be built already.
  AnnotatedBlock Part;
  QEXIContainer_var Drafting = [this] {
    QEXIContainer_var drafting;
    EXPECT_EQ(QEXGetApplicativeContainer(drafting.OutVoid(), DocumentOf(Part.Document), QEXIContainer::kIID,
                                         "QEXDrwCont"),
              S_OK);
    return drafting;
  }();

  // The standard current in the drafting container; empty for none.
  std::string Current() const {
    wchar_t* name = nullptr;
    // A failing call and a null name both read as an empty string, which is how the table below
    // writes a container that holds no standard.
    if (FAILED(QEXIDftStandardManager_var(Drafting)->GetCurrentStandardName(&name)) || !name) return {};
    return QEXTakeWideText(name).ConvertToChar();
  }
  bool MappedToCurrent() const {
    QEX_var<QEXIDrwMappingTable> mapping;
    EXPECT_EQ(
        QEX_var<QEXIDrwAccessContainer>(Drafting)->GetInterface(QEXIDrwMappingTable::kIID, mapping.OutVoid()),
        S_OK);
    // A drafting container can hold a standard while its mapping table is not valid for it, so the
    // two are read separately.
    return SUCCEEDED(mapping->IsValid());
  }
};

TEST_F(containers, AStandardIsImportedByNameUnlessTheContainerHoldsOneAndFallsBackToISO) {
  struct Case {
    const char* What;
    const char* Held;  // imported before, null for a new container
    const wchar_t* Standard;
    bool FallBackToISO;
    bool SmartInitialise;
    bool ResetMapping;
    HRESULT Result;
    const char* Current;
    bool Mapped;
  };
  // Each row follows one decision. A container that holds a standard keeps it under the smart
  // start: ASME stays and JIS is ignored. Without the smart start JIS takes its place. A name that
  // is not known gives ISO if the fall-back is allowed, and otherwise the call fails with nothing
  // current. In each row the mapping is valid exactly when its reset was asked for.
  const Case cases[] = {
      {"a new container takes it", nullptr, L"ASME", false, true, true, S_OK, "ASME", true},
      {"a held standard stays", "ASME", L"JIS", false, true, false, S_OK, "ASME", false},
      {"without the smart start it is replaced", "ASME", L"JIS", false, false, false, S_OK, "JIS", false},
      {"and the mapping follows when asked", "ASME", L"JIS", false, false, true, S_OK, "JIS", true},
      {"an unknown standard gives ISO", nullptr, L"Mine", true, true, false, S_OK, "ISO", false},
      {"or nothing without the fall-back", nullptr, L"Mine", false, true, false, E_FAIL, "", false},
  };
  for (const Case& test : cases) {
    // A new document for each row, because an imported standard stays in its container and would
    // count as held in the next row.
    DraftedBlock block;
    if (test.Held) {
      ASSERT_EQ(QEXDbiStandardSwitchToolbox::ImportDftStandard(block.Drafting.Get(), test.Held), S_OK);
    }
    // The call takes the three flags in another order than the struct lists them: mapping reset,
    // fall-back, smart start. They are all bool, so swapping two of them would still compile.
    EXPECT_EQ(Services()->ImportDraftingStandard(test.Standard, nullptr, block.Drafting.Get(),
                                                 test.ResetMapping, test.FallBackToISO, test.SmartInitialise),
              test.Result)
        << test.What;
    EXPECT_EQ(block.Current(), test.Current) << test.What;
    EXPECT_EQ(block.MappedToCurrent(), test.Mapped) << test.What;
  }

  // A container whose document is gone cannot be asked whether it holds one: the fatal log hears of it.
  DraftedBlock closed;
  closed.Part.Document.Close();
  // Cleared after the close, so that the last record can only come from the import.
  QEXLog::Clear();
  EXPECT_EQ(Services()->ImportDraftingStandard(L"ISO", nullptr, closed.Drafting.Get(), false, true, true),
            E_FAIL);
  ASSERT_FALSE(QEXLog::Records().empty());
  EXPECT_EQ(QEXLog::Records().back().Level, QEXLogLevel::Fatal);
  EXPECT_NE(QEXLog::Records().back().Text.find("Internal error"), std::string::npos);
  EXPECT_EQ(Services()->ImportDraftingStandard(L"ISO", nullptr, nullptr, false, true, true), E_UNEXPECTED);
  EXPECT_EQ(Services()->ImportDraftingStandard(nullptr, nullptr, closed.Drafting.Get(), false, true, true),
            E_FAIL);
}

TEST_F(containers, ARepresentationsPartSetIsItsPartsOnlySet) {
  AnnotatedBlock part;
  const QEX_var<QEXIKEBServicesContainers> services = Services();
  const QEX_var<QEXITPSServicesContainers> older(services);
  QEXBaseUnknown* representation = DocumentOf(part.Document);
  // Asks both interfaces of the service the same question and expects the same code and the same
  // set. A null third argument means that the output must have stayed null.
  const auto partSet = [&](QEXBaseUnknown* iObject, HRESULT iExpected, QEXBaseUnknown* iSet) {
    QEXIKEBSet_var set;
    QEXITPSSet_var olderSet;
    EXPECT_EQ(services->GetPartSet(iObject, set.Out()), iExpected);
    EXPECT_EQ(older->GetPartSet(iObject, olderSet.Out()), iExpected);
    EXPECT_TRUE(QEXComCmp(set.Get(), iSet));
    EXPECT_TRUE(QEXComCmp(olderSet.Get(), iSet));
  };
  // The answer depends on the number of sets: none fails, exactly one succeeds, and two fail
  // again, since neither could be called the part's only set. The part feature itself is refused
  // with E_INVALIDARG, because this call wants the document object.
  partSet(representation, E_FAIL, nullptr);
  QEXIKEBSet_var only;
  ASSERT_EQ(services->GetOrCreateSet(part.Document.PartFeature().Get(), 0, only.Out(), nullptr), S_OK);
  partSet(representation, S_OK, only.Get());
  partSet(part.Document.PartFeature().Get(), E_INVALIDARG, nullptr);
  QEXIKEBSet_var second;
  ASSERT_EQ(FactoryOf(part)->GetOrCreatePartSet(second.Out()), S_OK);
  partSet(representation, E_FAIL, nullptr);

  QEXIKEBSet_var set;
  EXPECT_EQ(services->GetPartSet(nullptr, set.Out()), E_FAIL);
  EXPECT_EQ(older->GetPartSet(representation, nullptr), E_INVALIDARG);
}

TEST_F(containers, ThePartOfAPathIsItsFirstPartFromTheTop) {
  Assembly assembly;
  QEXBaseUnknown* part = assembly.Part.Document.PartFeature().Get();
  QEXBaseUnknown* face = assembly.Part.Top.Get();
  const auto pathOf = [](std::initializer_list<QEXBaseUnknown*> iElements) {
    auto path = QEX_var<QEXPathElement>::Adopt(QEXCreatePathElement());
    for (QEXBaseUnknown* element : iElements) path->AddChildElement(element);
    return path;
  };
  struct Case {
    QEX_var<QEXPathElement> Path;
    QEX_var<QEXPathElement> CallersPath;  // null: none given
    bool Found;
    QEX_var<QEXPathElement> PartPath;  // what the caller has afterwards
  };
  // The part found is added to the end of the caller's path, or to a new path if none was given:
  // {root} becomes {root, part}, and no path becomes {part}. When there is no part on the way,
  // {root} stays {root} and null stays null.
  Case cases[] = {
      {pathOf({assembly.Root, part, face}), {}, true, pathOf({part})},
      {pathOf({assembly.Root, part, face}), pathOf({assembly.Root}), true, pathOf({assembly.Root, part})},
      {pathOf({assembly.Root, face}), pathOf({assembly.Root}), false, pathOf({assembly.Root})},
      {pathOf({assembly.Root}), {}, false, {}},
  };
  for (std::size_t index = 0; index < std::size(cases); ++index) {
    Case& test = cases[index];
    bool found = !test.Found;
    // Points at the caller's own path, without a reference, or is null. The service adds to that
    // path in place, or puts a newly made one here.
    QEXPathElement* partPath = test.CallersPath.Get();
    // Finding no part is still S_OK. The flag tells the outcome, and it starts as the opposite of
    // what is expected.
    ASSERT_EQ(assembly.Services->FindPartInPath(test.Path.Get(), face, &found, &partPath), S_OK) << index;
    // Only a path the service has made is adopted. Adopting the caller's own would release it once
    // more than it was referenced, as the case's handle already does so.
    const auto made = partPath == test.CallersPath.Get() ? QEX_var<QEXPathElement>()
                                                         : QEX_var<QEXPathElement>::Adopt(partPath);
    EXPECT_EQ(found, test.Found) << index;
    if (test.PartPath) {
      EXPECT_TRUE(test.PartPath->IsEqual(partPath)) << index;
    } else {
      EXPECT_EQ(partPath, nullptr) << index;
    }
  }
  bool found = false;
  QEXPathElement* partPath = nullptr;
  const auto path = pathOf({part});
  EXPECT_EQ(assembly.Services->FindPartInPath(path.Get(), nullptr, &found, &partPath), E_FAIL);
  EXPECT_EQ(assembly.Services->FindPartInPath(nullptr, face, &found, &partPath), E_FAIL);
  EXPECT_EQ(assembly.Services->FindPartInPath(path.Get(), face, nullptr, &partPath), E_FAIL);
  EXPECT_EQ(assembly.Services->FindPartInPath(path.Get(), face, &found, nullptr), E_FAIL);
}

TEST_F(containers, TheEditedPartGivesTheCurrentSetItsStandardAndWhatIsInIt) {
  AnnotatedBlock part;
  AnnotatedBlock other;
  QEXProductDocument product;
  product.AddInstance("Block.1", part.Document, QEXMathTransformation());
  const QEX_var<QEXIKEBServicesContainers> services = Services();
  QEXBaseUnknown* partFeature = part.Document.PartFeature().Get();
  const auto defaultStandard = [&](HRESULT iExpected) {
    // The name is filled in beforehand, so a call that fails and leaves it alone can be told from
    // one that clears it.
    QEXUnicodeString name("unchanged");
    EXPECT_EQ(services->GetDefaultStandardName(&name), iExpected);
    return name.ConvertToChar();
  };

  // Outside any editor: the settings' standard, ISO when they name none, and nothing for an unknown one.
  EXPECT_EQ(defaultStandard(S_OK), "ISO");
  const QEXUnicodeString japanese("JIS");
  QEXSettingRepository* settings = QEXSettingRepository::GetRepository("QEXTPSEditorUIKEBInfra");
  ASSERT_EQ(settings->WriteSetting("DefaultStandard", &japanese, 1), S_OK);
  EXPECT_EQ(defaultStandard(S_OK), "JIS");
  const QEXUnicodeString unknown("Mine");
  ASSERT_EQ(settings->WriteSetting("DefaultStandard", &unknown, 1), S_OK);
  // A name that is not known is not replaced by ISO here; ISO stands in only when the settings
  // name nothing.
  EXPECT_EQ(defaultStandard(E_FAIL), "unchanged");
  EXPECT_FALSE(services->IsInCurrentPart(partFeature)) << "no editor";

  // In the part's editor, its set once there is one, found from the product that holds the part.
  const auto editor = QEX_var<QEXFrmEditor>::Adopt(QEXCreateEditor(partFeature));
  QEXIKEBSet_var current;
  EXPECT_EQ(services->GetCurrentSet(editor.Get(), current.Out()), E_FAIL);
  EXPECT_TRUE(current.IsNull());
  QEXIKEBSet_var set;
  bool created = false;
  // The request names the product, yet the set is made for the part it holds. That is why the
  // part's editor finds it below as its current set.
  ASSERT_EQ(services->GetOrCreateSetWithStandard(static_cast<QEXObject*>(&product.Product()), 0, L"ASME",
                                                 set.Out(), &created),
            S_OK);
  EXPECT_TRUE(created);
  ASSERT_EQ(services->GetCurrentSet(editor.Get(), current.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(current.Get(), set.Get())) << "the product's set is its part's";
  // The settings still hold the unknown name that made this call fail above. The answer now comes
  // from the current set, so it takes precedence over the settings.
  EXPECT_EQ(defaultStandard(S_OK), "ASME");

  EXPECT_TRUE(services->IsInCurrentPart(part.Top.Get()));
  EXPECT_TRUE(services->IsInCurrentPart(partFeature));
  // A face of another document is refused while a part is being edited, although an object that
  // belongs to no document is accepted below.
  EXPECT_FALSE(services->IsInCurrentPart(other.Top.Get()));
  // An object of no document: in the current part as long as there is one.
  const auto loose = QEXRef<QEXObject>::Adopt(new QEXObject(QEXLateType::Declare("TestLoose")));
  EXPECT_TRUE(services->IsInCurrentPart(static_cast<QEXBaseUnknown*>(loose.Get())));
}
}  // namespace
