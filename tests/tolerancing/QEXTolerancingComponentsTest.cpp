/*
 * Exercises the numbered tolerancing components through the interfaces they serve, on a holed
 * block whose faces carry TTRS and annotations. A typical test builds TTRS from faces, combines
 * some into composites, gets a component by its number and compares the returned lists with the
 * expected objects by identity and in order. The tests also pin a shared convention: S_FALSE
 * reports that nothing was done or found, E_INVALIDARG a missing argument, and E_FAIL an object
 * that cannot be handled. The journal of noted calls is shared between components, so the test
 * that reads it empties it first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "QEXTestFixture.h"
#include "documents/QEXFrmEditor.h"
#include "documents/QEXProductDocument.h"
#include "features/QEXIEarlySpec.h"
#include "geometry/QEXFace.h"
#include "geometry/QEXGeoFactory.h"
#include "math/QEXMathConstants.h"
#include "math/QEXMathExpect.h"
#include "runtime/QEXComponents.h"
#include "runtime/QEXLibrary.h"
#include "tolerancing/QEXComponentJournal.h"
#include "tolerancing/QEXIKEBMCXCreationManager.h"
#include "tolerancing/QEXIKEBOperatorSect.h"
#include "tolerancing/QEXIKEBServicesContainers.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSViewModelServices.h"
#include "tolerancing/QEXKEBBaseComponent1.h"
#include "tolerancing/QEXKEBComponent1.h"
#include "tolerancing/QEXKEBComponent23.h"
#include "tolerancing/QEXKEBComponent46.h"
#include "tolerancing/QEXKEBComponent61.h"
#include "tolerancing/QEXKEBComponent66.h"
#include "tolerancing/QEXTPSComponent1.h"
#include "tolerancing/QEXTPSComponent12.h"
#include "tolerancing/QEXTPSComponent17.h"
#include "tolerancing/QEXTPSComponent26.h"
#include "tolerancing/QEXTPSComponent27.h"
#include "tolerancing/QEXTPSComponent35.h"
#include "tolerancing/QEXTPSTTRSMatcher.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXTTRSSet.h"
#include "ttrs/QEXTTRSTesting.h"

namespace {
using tolerancing = QEXTestFixture;

// The identities of a list's items, in order.
std::vector<const void*> ItemsOf(QEXIUnknownList* iList) {
  std::vector<const void*> items;
  // A null list reads as an empty one, so the comparisons do not tell whether a component returned
  // no list or a list without items.
  if (!iList) return items;
  // These lists count from 0, whereas the QEXListVal and QEXListPtr lists used further down count
  // from 1.
  for (unsigned position = 0; position < iList->GetCount(); ++position) {
    QEXBaseUnknown_var item;
    EXPECT_EQ(iList->GetItem(position, item.Out()), S_OK);
    // Identities are compared because two interface pointers to one object need not be equal. They
    // are bare addresses that hold no reference, so the objects must be kept alive elsewhere.
    items.push_back(QEXIdentityOf(item.Get()));
  }
  return items;
}

// Puts the expected objects into the same form as ItemsOf(), so that both sides compare as plain
// vectors, order included.
std::vector<const void*> Identities(const std::vector<QEXBaseUnknown*>& iObjects) {
  std::vector<const void*> identities;
  for (QEXBaseUnknown* object : iObjects) identities.push_back(QEXIdentityOf(object));
  return identities;
}

// The RGEs of an elementary TTRS, in order.
std::vector<QEXBaseUnknown_var> RGEsOf(const QEX_var<QEXITTRS>& iTTRS) {
  QEXListValQEXBaseUnknown_var members;
  EXPECT_EQ(iTTRS->GetComponents(members), S_OK);
  std::vector<QEXBaseUnknown_var> rges;
  // Positions run from 1 to Size() inclusive, while the returned vector is indexed from 0 as
  // usual.
  for (int position = 1; position <= members.Size(); ++position) rges.push_back(members[position]);
  return rges;
}

QEXITTRSList_var ListOf(std::initializer_list<QEX_var<QEXITTRS>> iMembers) {
  auto list = QEXITTRSList_var::Adopt(QEXCreateQEXITTRSList());
  // Inserting at the current count appends, so the list keeps the order of the braces.
  for (const QEX_var<QEXITTRS>& member : iMembers) list->InsertItem(list->GetCount(), member.Get());
  return list;
}

// The holed block with the library loaded, and tolerances made in its TTRS container on TTRS.
struct AnnotatedBlock : HoledBlock {
  // HoledBlock is constructed first, then the library is loaded, so it is there before
  // Annotation() creates a feature. EXPECT is used since a fatal assertion cannot return from a
  // constructor.
  AnnotatedBlock() {
    std::string error;
    EXPECT_EQ(QEXLoadLibrary("QEXTPSModel", &error), S_OK) << error;
  }
  // Adds the TTRS bloc to the new feature before setting its TTRS. All annotations get the same
  // name, so tests tell them apart by identity and not by name.
  QEX_var<QEXITPS> Annotation(std::initializer_list<QEX_var<QEXITTRS>> iTTRS) {
    QEXISpecObject_var feature;
    EXPECT_EQ(Container.CreateFeature("QEXTPSToleranceWithoutDRF", "annotation", feature.Out()), S_OK);
    QEX_var<QEXIEarlySpec>(feature)->AddBloc("QEXTPSTTRSData", "TTRSBloc", 1, 1, 0);
    const QEX_var<QEXITPS> annotation(feature.Get());
    EXPECT_EQ(annotation->SetTTRS(ListOf(iTTRS).Get()), S_OK);
    return annotation;
  }
};

// The caller names the interface, and the number's type is deduced. That type selects the family,
// so the same numeric value can give a TPS, a KEB or a KEB base component.
template <class Interface, class Number>
QEX_var<Interface> Component(Number iNumber) {
  QEX_var<Interface> component;
  EXPECT_EQ(QEXInstantiate(iNumber, component.Out()), S_OK);
  return component;
}
}  // namespace

// Each number makes its own family's component, and only the interface it serves; a number that no
// component answers, in any family, makes nothing.
TEST_F(tolerancing, NumbersMakeTheirFamilysComponentsOnly) {
  // The library's classes stay loaded once one test has loaded them: load them here too, so that
  // the answer does not depend on the order of the tests.
  std::string error;
  ASSERT_EQ(QEXLoadLibrary("QEXTPSModel", &error), S_OK) << error;
  using Instantiation = std::function<HRESULT(void**)>;
  struct Case {
    const char* Name;
    // Wraps the differently typed instantiation functions in one signature, so that the table can
    // mix families and the loop can call each entry twice, once with a null output.
    Instantiation Instantiate;
    HRESULT Expected;
  };
  // Capturing by copy matters here: the returned function runs after this call has ended, and the
  // copy includes the identifier that iIID refers to.
  const auto tps = [](QEXTPSComponentNumber iNumber, const QEXIID& iIID) {
    return [=](void** oComponent) { return QEXTPSInstantiateComponent(iNumber, iIID, oComponent); };
  };
  const auto keb = [](QEXKEBComponentNumber iNumber, const QEXIID& iIID) {
    return [=](void** oComponent) { return QEXKEBInstantiateComponent(iNumber, iIID, oComponent); };
  };
  // Two numbers are picked because they exist in just one family: 46 gives a component in KEB but
  // none in TPS, and 26 gives one in TPS but none in KEB. Number 1 exists in both, so there the
  // wrong family shows by the interface it refuses.
  const Case cases[] = {
      {"TPS 1", tps(QEXTPSComponentNumber::TTRSElements, QEXTPSComponent1::kIID), S_OK},
      {"TPS 12", tps(QEXTPSComponentNumber::AnnotationsOfElement, QEXTPSComponent12::kIID), S_OK},
      {"TPS 17", tps(QEXTPSComponentNumber::TTRSServices, QEXTPSComponent17::kIID), S_OK},
      {"TPS 26", tps(QEXTPSComponentNumber::TTRSContext, QEXTPSComponent26::kIID), S_OK},
      {"TPS 27", tps(QEXTPSComponentNumber::Markups, QEXTPSComponent27::kIID), S_OK},
      {"TPS 35", tps(QEXTPSComponentNumber::ViewRefresh, QEXTPSComponent35::kIID), S_OK},
      {"KEB 1", keb(QEXKEBComponentNumber::TTRSReferences, QEXKEBComponent1::kIID), S_OK},
      {"KEB 46", keb(QEXKEBComponentNumber::Documents, QEXKEBComponent46::kIID), S_OK},
      {"KEB 61", keb(QEXKEBComponentNumber::ResultSetRemoval, QEXKEBComponent61::kIID), S_OK},
      {"KEB 66", keb(QEXKEBComponentNumber::ViewTextSwitch, QEXKEBComponent66::kIID), S_OK},
      {"TPS 1 is not KEB 1", tps(QEXTPSComponentNumber::TTRSElements, QEXKEBComponent1::kIID), E_FAIL},
      {"KEB 1 is not TPS 1", keb(QEXKEBComponentNumber::TTRSReferences, QEXTPSComponent1::kIID), E_FAIL},
      {"TPS 46 is none", tps(static_cast<QEXTPSComponentNumber>(46), QEXBaseUnknown::kIID), E_FAIL},
      {"KEB 26 is none", keb(static_cast<QEXKEBComponentNumber>(26), QEXBaseUnknown::kIID), E_FAIL},
      {"KEB 999 is none", keb(static_cast<QEXKEBComponentNumber>(999), QEXBaseUnknown::kIID), E_FAIL},
      // The library's container services, made by their class name.
      {"KEB 23 by its class", keb(QEXKEBComponentNumber::ServicesContainers, QEXIKEBServicesContainers::kIID),
       S_OK},
      {"KEB 23 describes TTRS", keb(QEXKEBComponentNumber::ServicesContainers, QEXKEBComponent23::kIID),
       S_OK},
      {"TPS base 1 is none",
       [](void** oComponent) {
         return QEXTPSInstantiateComponentBase(static_cast<QEXTPSBaseComponentNumber>(1),
                                               QEXBaseUnknown::kIID, oComponent);
       },
       E_FAIL},
      {"KEB base 1",
       [](void** oComponent) {
         return QEXKEBInstantiateComponentBase(QEXKEBBaseComponentNumber::TTRSServices,
                                               QEXKEBBaseComponent1::kIID, oComponent);
       },
       S_OK},
      {"KEB base -1 is none",
       [](void** oComponent) {
         return QEXKEBInstantiateComponentBase(static_cast<QEXKEBBaseComponentNumber>(-1),
                                               QEXBaseUnknown::kIID, oComponent);
       },
       E_FAIL},
  };
  for (const Case& test : cases) {
    QEXBaseUnknown_var component;
    EXPECT_EQ(test.Instantiate(component.OutVoid()), test.Expected) << test.Name;
    // The handle must be null exactly when the call fails.
    EXPECT_EQ(component.IsNull(), FAILED(test.Expected)) << test.Name;
    // A null output is reported as an invalid argument even for numbers that make nothing, so this
    // error takes precedence over the unknown number.
    EXPECT_EQ(test.Instantiate(nullptr), E_INVALIDARG) << test.Name;
  }
}

// The levels of a composite made of a composite (top face and hole) and the block's front face.
TEST_F(tolerancing, TTRSElementsByLevel) {
  HoledBlock part;
  const QEX_var<QEXITTRS> top = part.TTRS(part.Block, "Top");
  const QEX_var<QEXITTRS> hole = part.TTRS(part.Hole, "Side");
  const QEX_var<QEXITTRS> front = part.TTRS(part.Block, "Front");
  const QEX_var<QEXITTRS> entered = part.Composite({top, hole});
  const QEX_var<QEXITTRS> all = part.Composite({entered, front});
  // Index 0 takes the first component of a TTRS made on a single face, which is its RGE.
  const QEXBaseUnknown_var topRGE = RGEsOf(top)[0];
  const QEXBaseUnknown_var holeRGE = RGEsOf(hole)[0];
  const QEXBaseUnknown_var frontRGE = RGEsOf(front)[0];
  const QEXFace_var topFace = part.Author.Face(part.Block, "Top");
  const QEXFace_var holeFace = part.Author.Face(part.Hole, "Side");
  const QEXFace_var frontFace = part.Author.Face(part.Block, "Front");

  struct Case {
    QEXTTRSElementLevel Level;
    QEX_var<QEXITTRS> TTRS;
    // These are plain pointers, so the handles declared before the table must stay in scope while
    // the cases run.
    std::vector<QEXBaseUnknown*> Expected;
  };
  // Components stops at the direct members, so the outer composite gives entered and front.
  // AllComponents walks down depth first with a composite ahead of its members: entered, top,
  // hole, front. The last two levels pass over the composites and list RGEs or faces. A TTRS
  // without components gives an empty list and S_OK, not an error.
  const Case cases[] = {
      {QEXTTRSElementLevel::Components, all, {entered.Get(), front.Get()}},
      {QEXTTRSElementLevel::Components, top, {}},
      {QEXTTRSElementLevel::AllComponents, all, {entered.Get(), top.Get(), hole.Get(), front.Get()}},
      {QEXTTRSElementLevel::ReferenceElements, all, {topRGE.Get(), holeRGE.Get(), frontRGE.Get()}},
      {QEXTTRSElementLevel::ReferenceElements, hole, {holeRGE.Get()}},
      {QEXTTRSElementLevel::Represented, all, {topFace.Get(), holeFace.Get(), frontFace.Get()}},
  };
  const auto tps1 = Component<QEXTPSComponent1>(QEXTPSComponentNumber::TTRSElements);
  const auto tps17 = Component<QEXTPSComponent17>(QEXTPSComponentNumber::TTRSServices);
  const auto keb1 = Component<QEXKEBComponent1>(QEXKEBComponentNumber::TTRSReferences);
  const auto kebBase1 = Component<QEXKEBBaseComponent1>(QEXKEBBaseComponentNumber::TTRSServices);
  for (const Case& test : cases) {
    // The methods take the level as a plain integer, which also serves to label a failing case.
    const int level = static_cast<int>(test.Level);
    QEXIUnknownList_var byTPS1;
    QEXIUnknownList_var byTPS17;
    QEXIUnknownList_var byKEB1;
    QEXIUnknownList_var byKEBBase1;
    ASSERT_EQ(tps1->GetElementaryTTRS(test.TTRS.Get(), level, byTPS1.Out(), nullptr), S_OK) << level;
    ASSERT_EQ(tps17->GetElementaryTTRS(test.TTRS.Get(), level, byTPS17.Out(), nullptr), S_OK) << level;
    ASSERT_EQ(keb1->GetElementaryTTRS(test.TTRS.Get(), level, byKEB1.Out(), nullptr), S_OK) << level;
    ASSERT_EQ(kebBase1->GetElementaryTTRS(test.TTRS.Get(), level, byKEBBase1.Out(), nullptr), S_OK) << level;
    // Only the TPS 1 list is held against the expected objects. The other three are held against
    // that list, so a fault in TPS 1 alone makes all four comparisons fail.
    EXPECT_EQ(ItemsOf(byTPS1.Get()), Identities(test.Expected)) << level;
    EXPECT_EQ(ItemsOf(byTPS17.Get()), ItemsOf(byTPS1.Get())) << level;
    EXPECT_EQ(ItemsOf(byKEB1.Get()), ItemsOf(byTPS1.Get())) << level;
    EXPECT_EQ(ItemsOf(byKEBBase1.Get()), ItemsOf(byTPS1.Get())) << level;
  }

  // A given list is appended to, each element once; a TTRS appended once.
  const QEXIUnknownList_var list = QEXIUnknownList_var::Adopt(QEXCreateQEXIUnknownList());
  // The method gets the address of a pointer that is already set, which makes it fill that list
  // instead of making one. This copy owns nothing; the list belongs to the handle above.
  QEXIUnknownList* given = list.Get();
  // Level 3 lists RGEs. The first call leaves the hole's RGE in the list; the second finds top,
  // hole and front, skips the hole as present and appends the others, giving hole, top, front.
  ASSERT_EQ(tps1->GetElementaryTTRS(hole.Get(), 3, &given, nullptr), S_OK);
  ASSERT_EQ(tps1->GetElementaryTTRS(all.Get(), 3, &given, nullptr), S_OK);
  EXPECT_EQ(given, list.Get());
  EXPECT_EQ(ItemsOf(list.Get()), Identities({holeRGE.Get(), topRGE.Get(), frontRGE.Get()}));
  const QEXITTRSList_var ttrsList(QEXITTRSList_var::Adopt(QEXCreateQEXITTRSList()));
  EXPECT_EQ(tps1->AddTTRS(top.Get(), ttrsList.Get(), 1), S_OK);
  // The same TTRS is passed through a handle obtained by way of another interface. It is still
  // recognised as present, so the call answers S_FALSE and the count stays 1.
  EXPECT_EQ(tps1->AddTTRS(QEX_var<QEXITTRS>(QEXISpecObject_var(top.Get()).Get()).Get(), ttrsList.Get(), 1),
            S_FALSE);
  EXPECT_EQ(ttrsList->GetCount(), 1);

  // No TTRS, no output, a level that does not exist.
  QEXIUnknownList_var none;
  EXPECT_EQ(tps1->GetElementaryTTRS(nullptr, 0, none.Out(), nullptr), E_INVALIDARG);
  EXPECT_EQ(tps1->GetElementaryTTRS(top.Get(), 0, nullptr, nullptr), E_INVALIDARG);
  EXPECT_EQ(tps1->GetElementaryTTRS(top.Get(), 4, none.Out(), nullptr), E_INVALIDARG);
  EXPECT_EQ(tps1->AddTTRS(nullptr, ttrsList.Get(), 1), E_INVALIDARG);
  // The refused calls that were given this output have left it without a list.
  EXPECT_TRUE(none.IsNull());
}

// A TTRS goes only once nothing uses it: a composite's member stays until the composite is released.
TEST_F(tolerancing, ReleaseRemovesOnlyAnUnusedTTRS) {
  HoledBlock part;
  const QEX_var<QEXITTRS> top = part.TTRS(part.Block, "Top");
  const QEX_var<QEXITTRS> hole = part.TTRS(part.Hole, "Side");
  const QEX_var<QEXITTRS> entered = part.Composite({top, hole});
  const auto services = Component<QEXTPSComponent17>(QEXTPSComponentNumber::TTRSServices);

  // S_FALSE is a normal answer here: the TTRS was kept because something still uses it.
  EXPECT_EQ(services->ReleaseTTRS(top.Get()), S_FALSE) << "the composite uses it";
  // Asking a held TTRS for its spec object is how the test sees whether the feature still exists.
  // The TTRS handle itself stays non-null after removal.
  EXPECT_FALSE(QEXISpecObject_var(top.Get()).IsNull());
  // The composite has to go first, since its use of the top is what blocked the release above.
  EXPECT_EQ(services->ReleaseTTRS(entered.Get()), S_OK);
  EXPECT_TRUE(QEXISpecObject_var(entered.Get()).IsNull()) << "removed";
  const auto elements = Component<QEXTPSComponent1>(QEXTPSComponentNumber::TTRSElements);
  // LeaveTTRS on the other component removes an unused TTRS just as ReleaseTTRS does.
  EXPECT_EQ(elements->LeaveTTRS(top.Get()), S_OK) << "no longer used";
  EXPECT_TRUE(QEXISpecObject_var(top.Get()).IsNull());
  // Releasing a second time does nothing and is no error, whereas listing the elements of a
  // removed TTRS fails.
  EXPECT_EQ(services->ReleaseTTRS(top.Get()), S_FALSE) << "removed already";
  QEXIUnknownList_var list;
  EXPECT_EQ(elements->GetElementaryTTRS(top.Get(), 3, list.Out(), nullptr), E_FAIL);
  EXPECT_EQ(services->ReleaseTTRS(nullptr), E_INVALIDARG);
  // Releasing a composite does not release its members: the hole is unused by now but stays until
  // it is released itself.
  EXPECT_FALSE(QEXISpecObject_var(hole.Get()).IsNull()) << "never released";
}

// An annotation's TTRS stays while the annotation links it, and goes once the annotation lets it go.
TEST_F(tolerancing, ReleaseKeepsTheTTRSOfAnAnnotation) {
  AnnotatedBlock part;
  const QEX_var<QEXITTRS> top = part.TTRS(part.Block, "Top");
  const QEX_var<QEXITTRS> hole = part.TTRS(part.Hole, "Side");
  const QEX_var<QEXITPS> tolerance = part.Annotation({top, hole});
  const auto services = Component<QEXTPSComponent17>(QEXTPSComponentNumber::TTRSServices);

  EXPECT_EQ(services->ReleaseTTRS(hole.Get()), S_FALSE) << "the annotation links it";
  // SetTTRS replaces the whole list, so passing the top alone drops the link to the hole. The same
  // release that was refused before then succeeds.
  ASSERT_EQ(tolerance->SetTTRS(ListOf({top}).Get()), S_OK);
  EXPECT_EQ(services->ReleaseTTRS(hole.Get()), S_OK);
  EXPECT_TRUE(QEXISpecObject_var(hole.Get()).IsNull());
  EXPECT_EQ(services->ReleaseTTRS(top.Get()), S_FALSE);
  EXPECT_FALSE(QEXISpecObject_var(top.Get()).IsNull());
}

// The annotations on a face are those whose TTRS stand on it, also through a composite; each once.
TEST_F(tolerancing, AnnotationsOfAnElement) {
  AnnotatedBlock part;
  QEXITTRSSet_var set;
  ASSERT_EQ(QEXGetOrCreateTTRSSet(part.Document, set.Out()), S_OK);
  // Makes the RGE in the part's TTRS set first and then a TTRS on it in the part's container.
  // Faces not passed through here, such as the front, have no RGE, which one of the cases below
  // needs.
  const auto ttrsOn = [&](const QEXISpecObject_var& iShape, const char* iRole) {
    QEX_var<QEXIRGE> rge;
    EXPECT_EQ(set->CreateRGE(part.Author.Face(iShape, iRole).Get(), rge.Out(), nullptr), S_OK);
    QEXISpecObject_var ttrs;
    EXPECT_EQ(QEXCreateTTRS(&part.Container, {QEXISpecObject_var(rge.Get())}, ttrs), S_OK);
    return QEX_var<QEXITTRS>(ttrs.Get());
  };
  const QEX_var<QEXITTRS> top = ttrsOn(part.Block, "Top");
  const QEX_var<QEXITTRS> hole = ttrsOn(part.Hole, "Side");
  // The result is dropped on purpose of the case below: the TTRS exists in the container, but no
  // annotation links it.
  ttrsOn(part.Block, "Bottom");
  const QEX_var<QEXITTRS> entered = part.Composite({top, hole});
  const QEX_var<QEXITPS> onTop = part.Annotation({top});
  // This annotation reaches the top twice, directly and through the composite, and must still be
  // listed once.
  const QEX_var<QEXITPS> onEntered = part.Annotation({entered, top});

  struct Case {
    const char* Name;
    QEXBaseUnknown* Element;
    std::vector<QEXBaseUnknown*> Expected;
  };
  const QEXFace_var topFace = part.Author.Face(part.Block, "Top");
  const QEXFace_var holeFace = part.Author.Face(part.Hole, "Side");
  const QEXFace_var bottomFace = part.Author.Face(part.Block, "Bottom");
  const QEXFace_var frontFace = part.Author.Face(part.Block, "Front");
  // The search goes from a face up to the composites that contain it, not from a composite down to
  // its members. Asking for the composite therefore gives onEntered alone, although onTop links
  // one of its members.
  const Case cases[] = {
      {"the top, alone and in the composite", topFace.Get(), {onTop.Get(), onEntered.Get()}},
      {"the hole, in the composite", holeFace.Get(), {onEntered.Get()}},
      {"the composite itself", entered.Get(), {onEntered.Get()}},
      {"a face whose TTRS no annotation links", bottomFace.Get(), {}},
      {"a face without RGE", frontFace.Get(), {}},
  };
  const auto annotations = Component<QEXTPSComponent12>(QEXTPSComponentNumber::AnnotationsOfElement);
  for (const Case& test : cases) {
    QEXIUnknownList_var list;
    // Finding no annotation is still S_OK with nothing listed, so the status alone does not tell
    // whether there are any.
    ASSERT_EQ(annotations->ListAnnotations(test.Element, 0, list.Out()), S_OK) << test.Name;
    EXPECT_EQ(ItemsOf(list.Get()), Identities(test.Expected)) << test.Name;
  }
  QEXIUnknownList_var none;
  EXPECT_EQ(annotations->ListAnnotations(nullptr, 0, none.Out()), E_INVALIDARG);
}

// The RGEs that stand on a face, a selected cell or an RGE; none for a face that has none.
TEST_F(tolerancing, RGEsOfGeometry) {
  HoledBlock part;
  QEXITTRSSet_var set;
  ASSERT_EQ(QEXGetOrCreateTTRSSet(part.Document, set.Out()), S_OK);
  const QEXFace_var top = part.Author.Face(part.Block, "Top");
  QEX_var<QEXIRGE> topRGE;
  ASSERT_EQ(set->CreateRGE(top.Get(), topRGE.Out(), nullptr), S_OK);
  const auto services = Component<QEXTPSComponent17>(QEXTPSComponentNumber::TTRSServices);
  const auto references = Component<QEXKEBComponent1>(QEXKEBComponentNumber::TTRSReferences);
  const QEXPathElement_var path = part.Author.Path(QEXPartAuthoring::NameOf(part.Block, "Top"));
  // After this call the first step towards the fathers returns the leaf itself, so the selected
  // object is the picked cell and not the element above it.
  path->InitToLeafElement();
  QEXBaseUnknown* selected = path->NextFatherElement();

  struct Case {
    const char* Name;
    QEXBaseUnknown* Geometry;
    std::vector<QEXBaseUnknown*> Expected;
  };
  const QEXFace_var bottom = part.Author.Face(part.Block, "Bottom");
  const Case cases[] = {
      {"face cell", top.Get(), {topRGE.Get()}},
      {"leaf of a selection path", selected, {topRGE.Get()}},
      {"the RGE itself", topRGE.Get(), {topRGE.Get()}},
      {"a face without RGE", bottom.Get(), {}},
  };
  // Two components of different families answer the same question, and both are held against the
  // same expected list. A face without RGE is a success with an empty result.
  for (const Case& test : cases) {
    QEXIUnknownList_var ofGeometry;
    QEXIUnknownList_var referencing;
    ASSERT_EQ(services->GetRGEsOfGeometry(test.Geometry, ofGeometry.Out()), S_OK) << test.Name;
    ASSERT_EQ(references->GetReferencingRGEs(test.Geometry, referencing.Out()), S_OK) << test.Name;
    EXPECT_EQ(ItemsOf(ofGeometry.Get()), Identities(test.Expected)) << test.Name;
    EXPECT_EQ(ItemsOf(referencing.Get()), Identities(test.Expected)) << test.Name;
  }
  QEXIUnknownList_var none;
  // One component is tried with no geometry and the other with no output; both report an invalid
  // argument.
  EXPECT_EQ(services->GetRGEsOfGeometry(nullptr, none.Out()), E_INVALIDARG);
  EXPECT_EQ(references->GetReferencingRGEs(top.Get(), nullptr), E_INVALIDARG);
}

// The TTRS context of a part from its feature, the factory making TTRS in the part's set.
TEST_F(tolerancing, TTRSContextOfAPart) {
  HoledBlock part;
  const auto context = Component<QEXTPSComponent26>(QEXTPSComponentNumber::TTRSContext);
  QEX_var<QEXITTRSFactory> factory;
  QEXITTRSSet_var set;
  QEX_var<QEXITTRSCreationContext> creation;
  int mode = 1;
  ASSERT_EQ(context->GetTTRSContext(0, part.Document.PartFeature().Get(), factory.Out(), set.Out(),
                                    creation.Out(), &mode, 1),
            S_OK);
  ASSERT_FALSE(factory.IsNull() || set.IsNull() || creation.IsNull());
  QEXISpecObject_var partOfSet;
  // Going back from the set to its part shows that the set belongs to the part asked for, not
  // merely that some set was returned.
  ASSERT_EQ(set->GetPart(partOfSet.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(partOfSet.Get(), part.Document.PartFeature().Get()));
  EXPECT_EQ(mode, 1);

  // Something of no part.
  const QEXBaseUnknown_var plain = QEXBaseUnknown_var::Adopt(QEXCreatePlainObject("QEXTestPlain"));
  // The handles still hold the results of the successful call, so finding them null afterwards
  // shows that a failing call clears its outputs.
  EXPECT_EQ(context->GetTTRSContext(0, plain.Get(), factory.Out(), set.Out(), creation.Out(), &mode, 1),
            E_FAIL);
  EXPECT_TRUE(factory.IsNull() && set.IsNull() && creation.IsNull());
}

// A TTRS described by its faces is found again among others as the first standing on those faces, each
// once, in any order.
TEST_F(tolerancing, TTRSAreMatchedByTheFacesTheyStandOn) {
  HoledBlock part;
  const QEX_var<QEXITTRS> top = part.TTRS(part.Block, "Top");
  const QEX_var<QEXITTRS> front = part.TTRS(part.Block, "Front");
  const QEX_var<QEXITTRS> described = part.Composite({top, front});
  const auto descriptions = Component<QEXKEBComponent23>(QEXKEBComponentNumber::ServicesContainers);
  const auto context = Component<QEXTPSComponent26>(QEXTPSComponentNumber::TTRSContext);
  QEXBaseUnknown_var description;
  // The matcher is built from this description and not from the TTRS, so describing has to come
  // first.
  ASSERT_EQ(descriptions->DescribeTTRS(described.Get(), description.Out()), S_OK);
  QEXTPSTTRSMatcher_var matcher;
  // Both start out filled, so that the null check after the call proves they were cleared.
  QEXBaseUnknown_var second = QEXBaseUnknown_var(top.Get());
  QEXBaseUnknown_var third = QEXBaseUnknown_var(top.Get());
  int mode = 1;
  ASSERT_EQ(context->CreateMatcher(0, description.Get(), matcher.Out(), second.Out(), third.Out(), &mode),
            S_OK);
  EXPECT_TRUE(second.IsNull() && third.IsNull());
  EXPECT_EQ(mode, 1);

  // Same two faces as the described composite, in the opposite order. The next composite has a
  // third face and must not match.
  const QEX_var<QEXITTRS> reversed = part.Composite({front, top});
  const QEX_var<QEXITTRS> wider = part.Composite({top, front, part.TTRS(part.Block, "Bottom")});
  struct Case {
    const char* Name;
    std::vector<QEXBaseUnknown*> Candidates;
    QEXBaseUnknown* Match;
  };
  const QEXBaseUnknown_var plain = QEXBaseUnknown_var::Adopt(QEXCreatePlainObject("QEXTestPlain"));
  // In the second case reversed stands before described, so it is the one returned although the
  // described TTRS itself follows. The top has one face too few, wider has one too many, and the
  // plain object is passed over without failing the search.
  for (const Case& test : {Case{"itself", {described.Get()}, described.Get()},
                           Case{"the same faces in another order, after others",
                                {top.Get(), wider.Get(), plain.Get(), reversed.Get(), described.Get()},
                                reversed.Get()},
                           Case{"some of the faces or more", {top.Get(), front.Get(), wider.Get()}, nullptr},
                           Case{"nothing", {}, nullptr}}) {
    QEXListValQEXBaseUnknown_var candidates;
    for (QEXBaseUnknown* candidate : test.Candidates) candidates.Append(QEXBaseUnknown_var(candidate));
    QEXBaseUnknown_var match;
    // No match is S_FALSE with a null result, and the identity check on the next line covers that
    // case too, since both sides are then null.
    EXPECT_EQ(matcher->FindMatch(candidates, 0, match.Out()), test.Match ? S_OK : S_FALSE) << test.Name;
    EXPECT_EQ(QEXIdentityOf(match.Get()), QEXIdentityOf(test.Match)) << test.Name;
  }

  EXPECT_EQ(matcher->FindMatch({}, 0, nullptr), E_INVALIDARG);
  // The description still holds the earlier result here, so the null check below shows that the
  // refused call cleared it.
  EXPECT_EQ(descriptions->DescribeTTRS(nullptr, description.Out()), E_INVALIDARG);
  EXPECT_TRUE(description.IsNull());
  EXPECT_EQ(context->CreateMatcher(0, nullptr, matcher.Out(), nullptr, nullptr, &mode), E_INVALIDARG);
  EXPECT_TRUE(matcher.IsNull());
  // A description that names no face.
  const QEXIUnknownList_var empty = QEXIUnknownList_var::Adopt(QEXCreateQEXIUnknownList());
  // An empty list is a valid object, so it is not refused as an argument; the failure comes from
  // having no face to match.
  EXPECT_EQ(context->CreateMatcher(0, empty.Get(), matcher.Out(), nullptr, nullptr, &mode), E_FAIL);
}

// The document of a feature, a container and a document itself, and its kind.
TEST_F(tolerancing, DocumentsAndTheirKinds) {
  QEXPartDocument part;
  QEXProductDocument product;
  const auto documents = Component<QEXKEBComponent46>(QEXKEBComponentNumber::Documents);
  struct Case {
    const char* Name;
    QEXBaseUnknown* Object;
    QEXBaseUnknown* Document;
    QEXKEBDocumentKind Kind;
  };
  // The conversion to QEXBaseUnknown goes by way of QEXObject, so the pointer's value may differ
  // from the one a component returns. That is why documents are compared with QEXComCmp below.
  QEXBaseUnknown* partDocument = static_cast<QEXObject*>(&part.Object());
  QEXBaseUnknown* productDocument = static_cast<QEXObject*>(&product.Object());
  const Case cases[] = {
      {"part feature", part.PartFeature().Get(), partDocument, QEXKEBDocumentKind::Part},
      {"part container", static_cast<QEXObject*>(&part.Object().PartContainer()), partDocument,
       QEXKEBDocumentKind::Part},
      {"part document", partDocument, partDocument, QEXKEBDocumentKind::Part},
      {"product document", productDocument, productDocument, QEXKEBDocumentKind::Product},
  };
  for (const Case& test : cases) {
    QEXBaseUnknown_var document;
    // Starts at a value that is not expected for any case, so a kind left unwritten shows.
    int kind = -1;
    ASSERT_EQ(documents->GetDocument(test.Object, document.Out()), S_OK) << test.Name;
    EXPECT_TRUE(QEXComCmp(document.Get(), test.Document)) << test.Name;
    ASSERT_EQ(documents->GetDocumentKind(test.Object, &kind), S_OK) << test.Name;
    EXPECT_EQ(kind, static_cast<int>(test.Kind)) << test.Name;
  }
  const QEXBaseUnknown_var plain = QEXBaseUnknown_var::Adopt(QEXCreatePlainObject("QEXTestPlain"));
  QEXBaseUnknown_var none;
  int kind = -1;
  EXPECT_EQ(documents->GetDocument(plain.Get(), none.Out()), E_FAIL);
  EXPECT_EQ(documents->GetDocumentKind(plain.Get(), &kind), E_FAIL);
  // A failed call writes 0 over the starting -1, so the caller does not keep an old kind.
  EXPECT_EQ(kind, 0);
  EXPECT_EQ(documents->GetDocumentKind(nullptr, &kind), E_INVALIDARG);
  EXPECT_TRUE(none.IsNull());
}

// The view plane placed in the frame of an axis plane: an axis whose first direction is Y and whose
// normal is X, a view plane through (10, 5, 7) on XY, 5 along the axis' first direction and 7 along
// its second from its origin.
TEST_F(tolerancing, ViewModelTransformationIsLocalToTheAxis) {
  QEXITPSViewModelServices_var services;
  ASSERT_EQ(
      QEXInstantiateComponent("QEXTPSViewModelServices", QEXITPSViewModelServices::kIID, services.OutVoid()),
      S_OK);
  const QEXMathPlane axis({10, 0, 0}, {0, 1, 0}, {0, 0, 1});
  // This plane has the world's own X and Y directions, so the whole rotation in the result comes
  // from the axis plane.
  const QEXMathPlane view({10, 5, 7}, {1, 0, 0}, {0, 1, 0});
  QEXMathTransformation transformation;
  ASSERT_EQ(services->ComputeTransformation(axis, view, transformation), S_OK);
  // V is the identity, so the matrix is A itself.
  EXPECT_TRUE(Near(transformation * QEXMathVector(1, 0, 0), QEXMathVector(0, 1, 0)));
  // The images are the axis plane's own directions: Y goes to its second direction Z, and Z goes
  // to its normal X.
  EXPECT_TRUE(Near(transformation * QEXMathVector(0, 1, 0), QEXMathVector(0, 0, 1)));
  EXPECT_TRUE(Near(transformation * QEXMathVector(0, 0, 1), QEXMathVector(1, 0, 0)));
  // The origins differ by (10, 5, 7) - (10, 0, 0) = (0, 5, 7). Measured along the axis' directions
  // Y, Z and X this gives 5, 7 and 0.
  EXPECT_TRUE(Near(transformation * QEXMathPoint(0, 0, 0), QEXMathPoint(5, 7, 0)));

  // The two planes turned together about a line off the origin: the placement in the axis' frame is
  // the same.
  const QEXMathTransformation turn(QEXPI / 3, QEXMathLine(QEXMathPoint(1, 2, 3), QEXMathVector(0, 0, 1)));
  QEXMathTransformation turned;
  // The turn applies to both planes and cancels out, so the expected values are those from before.
  ASSERT_EQ(services->ComputeTransformation(turn * axis, turn * view, turned), S_OK);
  EXPECT_TRUE(Near(turned * QEXMathPoint(0, 0, 0), QEXMathPoint(5, 7, 0)));
  EXPECT_TRUE(Near(turned * QEXMathVector(0, 0, 1), QEXMathVector(1, 0, 0)));
}

// A view's TTRS list holds one that must be pointed at new geometry once its hole is gone.
TEST_F(tolerancing, ViewModelFindsTheTTRSToReplace) {
  HoledBlock part;
  const QEX_var<QEXITTRS> top = part.TTRS(part.Block, "Top");
  const QEX_var<QEXITTRS> hole = part.TTRS(part.Hole, "Side");
  const QEXITTRSList_var list(QEXITTRSList_var::Adopt(QEXCreateQEXITTRSList()));
  list->InsertItem(0, top.Get());
  list->InsertItem(1, hole.Get());
  QEXITPSViewModelServices_var services;
  ASSERT_EQ(
      QEXInstantiateComponent("QEXTPSViewModelServices", QEXITPSViewModelServices::kIID, services.OutVoid()),
      S_OK);
  // Starts at the opposite of the expected answer, so the first call has to write it.
  bool invalid = true;
  bool usable = true;
  QEX_var<QEXITTRS> replaced;
  ASSERT_EQ(services->AnalyseTTRSs(list.Get(), &usable, &invalid, replaced.Out()), S_OK);
  EXPECT_FALSE(invalid);
  EXPECT_TRUE(usable);
  EXPECT_TRUE(replaced.IsNull());

  // The list itself does not change. The same two TTRS get another answer once the hole is gone
  // and the hole's TTRS has been updated, and the one handed back is the list's second entry.
  part.Author.Remove(part.Hole);
  ASSERT_EQ(QEXISpecObject_var(hole.Get())->Update(), S_OK);
  ASSERT_EQ(services->AnalyseTTRSs(list.Get(), &usable, &invalid, replaced.Out()), S_OK);
  EXPECT_TRUE(invalid);
  EXPECT_FALSE(usable) << "a view cannot be placed on a TTRS that must be re-pointed";
  EXPECT_TRUE(QEXComCmp(replaced.Get(), hole.Get()));
  EXPECT_EQ(services->AnalyseTTRSs(nullptr, &usable, &invalid, replaced.Out()), E_INVALIDARG);
}

// The components that only take note: each call is recorded with what it was given, in order.
TEST_F(tolerancing, NotedCallsAreRecordedInOrder) {
  // Empties the record of whatever was noted before, since earlier entries would shift the
  // positions compared at the end.
  QEXTakeComponentNotifications();
  HoledBlock part;
  const QEX_var<QEXITTRS> top = part.TTRS(part.Block, "Top");
  QEXBaseUnknown* feature = part.Document.PartFeature().Get();
  // The function is called on the spot, so the handle can be const although it has to be filled
  // through an output argument.
  const QEXIKEBMCXCreationManager_var manager = [] {
    QEXIKEBMCXCreationManager_var made;
    EXPECT_EQ(CreateQEXIKEBMCXCreationManager(made.Out()), S_OK);
    return made;
  }();
  QEXIKEBOperatorSect_var section;
  ASSERT_EQ(QEXInstantiateComponent("QEXKEBOperatorSect", QEXIKEBOperatorSect::kIID, section.OutVoid()),
            S_OK);

  // Each call goes to a component made for it and released right after. The record still holds
  // them all in order, so it does not belong to a single component.
  EXPECT_EQ(Component<QEXKEBComponent66>(QEXKEBComponentNumber::ViewTextSwitch)->SetSwitch(false), S_OK);
  EXPECT_EQ(Component<QEXKEBComponent66>(QEXKEBComponentNumber::ViewTextSwitch)->SetSwitch(true), S_OK);
  EXPECT_EQ(Component<QEXKEBComponent66>(QEXKEBComponentNumber::ViewTextSwitch)->Apply(), S_OK);
  EXPECT_EQ(Component<QEXKEBComponent61>(QEXKEBComponentNumber::ResultSetRemoval)->SetResultSet(feature),
            S_OK);
  EXPECT_EQ(Component<QEXTPSComponent35>(QEXTPSComponentNumber::ViewRefresh)->RefreshViews(1, 0, 0), S_OK);
  EXPECT_EQ(Component<QEXTPSComponent26>(QEXTPSComponentNumber::TTRSContext)->TTRSLinked(top.Get()), S_OK);
  EXPECT_EQ(Component<QEXTPSComponent26>(QEXTPSComponentNumber::TTRSContext)->TTRSUnlinked(top.Get()), S_OK);
  EXPECT_EQ(section->SetInput(feature), S_OK);
  EXPECT_EQ(manager->SetRootObject(feature), S_OK);
  EXPECT_EQ(manager->AddCreatedFeature(top.Get()), S_OK);
  EXPECT_EQ(manager->RemoveCreatedFeature(top.Get()), S_OK);
  // Nothing to take note of is refused, and not recorded.
  EXPECT_EQ(manager->AddCreatedFeature(nullptr), E_INVALIDARG);
  EXPECT_EQ(section->SetInput(nullptr), E_INVALIDARG);

  // The record keeps identities, so the expected entries use them rather than the interface
  // pointers that were passed in.
  const void* ttrs = QEXIdentityOf(top.Get());
  const void* partFeature = QEXIdentityOf(feature);
  // An entry holds the operation, the objects and the numbers it was given. A switch is noted as a
  // number, false as 0 and true as 1, and Apply notes neither objects nor numbers.
  const std::vector<QEXComponentNotification> expected = {
      {"QEXKEBComponent66::SetSwitch", {}, {0}},
      {"QEXKEBComponent66::SetSwitch", {}, {1}},
      {"QEXKEBComponent66::Apply", {}, {}},
      {"QEXKEBComponent61::SetResultSet", {partFeature}, {}},
      {"QEXTPSComponent35::RefreshViews", {}, {1, 0, 0}},
      {"QEXTPSComponent26::TTRSLinked", {ttrs}, {}},
      {"QEXTPSComponent26::TTRSUnlinked", {ttrs}, {}},
      {"QEXIKEBOperatorSect::SetInput", {partFeature}, {}},
      {"QEXIKEBMCXCreationManager::SetRootObject", {partFeature}, {}},
      {"QEXIKEBMCXCreationManager::AddCreatedFeature", {ttrs}, {}},
      {"QEXIKEBMCXCreationManager::RemoveCreatedFeature", {ttrs}, {}},
  };
  const std::vector<QEXComponentNotification> recorded = QEXTakeComponentNotifications();
  // This must stop the test on a mismatch, because the loop indexes both vectors by the expected
  // size. It also catches a refused null call that was recorded after all.
  ASSERT_EQ(recorded.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(recorded[i], expected[i]) << expected[i].Operation;
  EXPECT_TRUE(QEXTakeComponentNotifications().empty()) << "taking empties the record";
}

// The body of a TTRS holds the faces its RGEs stand on: the top of the 100 x 60 block less the hole's
// opening, and the hole's wall of diameter 10 over the height of 20. With the hole gone, the top is
// whole and the hole's TTRS has nothing to stand on.
TEST_F(tolerancing, BodyOfATTRSHoldsItsFaces) {
  HoledBlock part;
  const QEX_var<QEXITTRS> top = part.TTRS(part.Block, "Top");
  const QEX_var<QEXITTRS> hole = part.TTRS(part.Hole, "Side");
  const QEX_var<QEXITTRS> entered = part.Composite({top, hole});
  const auto markups = Component<QEXTPSComponent27>(QEXTPSComponentNumber::Markups);
  // The container receives the bodies made below and is closed explicitly at the end of the test,
  // after its last use.
  const QEXGeoFactory_var container = QEXGeoFactory_var::Adopt(QEXCreateCGMContainer(0.001));
  // Adds up the areas of all faces of the TTRS's body. A body that is missing or cannot be read
  // gives -1, which no sum of areas can equal, so it does not pass for an empty body.
  const auto areaOf = [&](const QEX_var<QEXITTRS>& iTTRS) {
    QEXBody_var body;
    EXPECT_EQ(markups->GetTTRSBody(container.Get(), iTTRS.Get(), body.Out()), S_OK);
    QEXListPtrQEXCell faces;
    // Cells of dimension 2 are the faces.
    if (body.IsNull() || FAILED(body->GetCells(2, faces))) return -1.0;
    double area = 0;
    for (int position = 1; position <= faces.Size(); ++position) {
      double faceArea = 0;
      EXPECT_EQ(QEXFace_var(faces[position].Get())->GetArea(faceArea), S_OK);
      area += faceArea;
    }
    return area;
  };
  // The opening has radius 5, so the top is 6000 - 25 pi, about 5921.46. The wall is pi times 10
  // times 20, about 628.32. Together they make about 6549.78.
  EXPECT_NEAR(areaOf(entered), 100 * 60 - QEXPI * 25 + QEXPI * 10 * 20, 1e-6);

  part.Author.Remove(part.Hole);
  // Both TTRS are updated because both are affected: the top regains the area of the opening, and
  // the hole's TTRS loses its face.
  for (const QEX_var<QEXITTRS>& ttrs : {top, hole}) ASSERT_EQ(QEXISpecObject_var(ttrs.Get())->Update(), S_OK);
  EXPECT_NEAR(areaOf(top), 100 * 60, 1e-6);
  QEXBody_var none;
  // A TTRS that has lost its geometry is a failure and gives no body, not an empty one. The
  // missing container on the next line is an invalid argument instead.
  EXPECT_EQ(markups->GetTTRSBody(container.Get(), hole.Get(), none.Out()), E_FAIL);
  EXPECT_EQ(markups->GetTTRSBody(nullptr, top.Get(), none.Out()), E_INVALIDARG);
  EXPECT_TRUE(none.IsNull());
  QEXCloseCGMContainer(container.Get());
}

// The object the user works in is the leaf of the current editor's UI-active path.
TEST_F(tolerancing, TheCurrentObjectIsWhatTheCurrentEditorWorksIn) {
  HoledBlock part;
  const auto services = Component<QEXKEBComponent23>(QEXKEBComponentNumber::ServicesContainers);
  // Filled beforehand, so that the null check shows the failing call clears its output.
  QEXBaseUnknown_var current = QEXBaseUnknown_var(part.Block.Get());
  EXPECT_EQ(services->GetCurrentObject(current.Out(), 0), E_FAIL) << "no editor";
  EXPECT_TRUE(current.IsNull());
  EXPECT_EQ(services->GetCurrentObject(nullptr, 0), E_INVALIDARG);

  const QEXISpecObject_var root = part.Document.PartFeature();
  // Creating the editor is enough to make it the current one; nothing else is called before the
  // next query succeeds. It starts without an active path, and the edited root is then the answer.
  const auto editor = QEX_var<QEXFrmEditor>::Adopt(QEXCreateEditor(root.Get()));
  ASSERT_EQ(services->GetCurrentObject(current.Out(), 0), S_OK);
  EXPECT_TRUE(QEXComCmp(current.Get(), root.Get())) << "nothing active but the edited part";
  const auto path = QEX_var<QEXPathElement>::Adopt(QEXCreatePathElement());
  // The order matters: the root goes in first and the block last, which makes the block the leaf
  // and so the current object once the path is active.
  path->AddChildElement(root.Get());
  path->AddChildElement(part.Block.Get());
  ASSERT_EQ(editor->SetUIActiveObject(path.Get()), S_OK);
  ASSERT_EQ(services->GetCurrentObject(current.Out(), 0), S_OK);
  EXPECT_TRUE(QEXComCmp(current.Get(), part.Block.Get()));
}
