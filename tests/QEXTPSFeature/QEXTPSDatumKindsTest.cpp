#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "QEXRepresentationStringsTesting.h"
#include "QEXTestFixture.h"
#include "authoring/QEXAnnotationAuthoring.h"
#include "authoring/QEXPartAuthoring.h"
#include "documents/QEXPart.h"
#include "documents/QEXPartDocument.h"
#include "drafting/QEXDrwViewType.h"
#include "drafting/QEXIDftAnnotation.h"
#include "drafting/QEXIDftDatumTarget.h"
#include "drafting/QEXIDftView.h"
#include "drafting/QEXIDrwAnnotation.h"
#include "drafting/QEXIDrwAnnotationComponent.h"
#include "drafting/QEXIDrwEltWithLeader.h"
#include "drafting/QEXIDrwLeader.h"
#include "drafting/QEXIDrwPattern.h"
#include "drafting/QEXIDrwText.h"
#include "drafting/QEXIKEBDrwAnnEltWithLeader.h"
#include "drafting/gdt/QEXDrwGDTKinds.h"
#include "drafting/gdt/QEXDrwSymbolKinds.h"
#include "features/QEXAttributes.h"
#include "features/QEXIContainer.h"
#include "features/QEXIEarlySpec.h"
#include "geometry/QEXCell.h"
#include "geometry/QEXDomain.h"
#include "geometry/QEXEdge.h"
#include "knowledge/QEXICkeParm.h"
#include "support/QEXWideText.h"
#include "tolerancing/QEXIKEBDatumSimple.h"
#include "tolerancing/QEXIKEBDatumTarget.h"
#include "tolerancing/QEXIKEBDrawable.h"
#include "tolerancing/QEXIKEBPrincipalFeature.h"
#include "tolerancing/QEXIKEBRepresentationStrings.h"
#include "tolerancing/QEXIKEBRestrictedArea.h"
#include "tolerancing/QEXITPSAssociatedDimVisu.h"
#include "tolerancing/QEXITPSAssociatedTextVisu.h"
#include "tolerancing/QEXITPSDatumSimple.h"
#include "tolerancing/QEXITPSDatumTarget.h"
#include "tolerancing/QEXITPSFactory.h"
#include "tolerancing/QEXITPSFactoryServices.h"
#include "tolerancing/QEXITPSPrivateAccess.h"
#include "tolerancing/QEXITPSRestrictedArea.h"
#include "tolerancing/QEXITPSSemanticValidity.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXITPSText.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTPSMarkers.h"
#include "ttrs/QEXIRGE.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXITTRSCreationContext.h"
#include "ttrs/QEXITTRSFactory.h"
#include "ttrs/QEXITTRSList.h"
#include "ttrs/QEXMathRGE.h"
#include "ttrs/QEXTTRSSet.h"
#include "ttrs/QEXTTRSTesting.h"

namespace {
using datums = QEXTestFixture;

// A part made of one solid, its annotation set and a view of it from above.
struct DatumPart {
  QEXPartDocument Document;
  QEXPartAuthoring Part{Document};
  QEXAnnotationAuthoring Annotations{Part};

  void Look() { Annotations.View(QEXDrwViewType::Projection, QEXMathPlane(QEXMathO, {1, 0, 0}, {0, 1, 0})); }
  QEX_var<QEXITPS> Datum(const QEXFaceName& iFace, const wchar_t* iLabel) {
    return Annotations.Datum(iFace, iLabel, {40, 40}, {5, 5});
  }
  QEX_var<QEXITPS> Target(const QEX_var<QEXITPS>& iDatum, const QEXFaceName& iFace) {
    return Annotations.DatumTarget(iDatum, iFace, {40, 20}, {5, 5});
  }
  // Seen from above, datum A on the solid's bottom and a target of it on its top.
  QEX_var<QEXITPS> TargetOnTop(const QEXISpecObject_var& iSolid) {
    Look();
    return Target(Datum(QEXPartAuthoring::NameOf(iSolid, "Bottom"), L"A"),
                  QEXPartAuthoring::NameOf(iSolid, "Top"));
  }
};

// Datum A on the bottom of a 20 x 10 x 5 block seen from above, with targets on its top and its front.
struct DatumWithTwoTargets : DatumPart {
  QEXISpecObject_var Block = Part.Block(20, 10, 5);
  QEX_var<QEXITPS> DatumA = SeenFromAbove(QEXPartAuthoring::NameOf(Block, "Bottom"));
  QEX_var<QEXITPS> First = Target(DatumA, QEXPartAuthoring::NameOf(Block, "Top"));
  QEX_var<QEXITPS> Second = Target(DatumA, QEXPartAuthoring::NameOf(Block, "Front"));

 private:
  QEX_var<QEXITPS> SeenFromAbove(const QEXFaceName& iFace) {
    Look();
    return Datum(iFace, L"A");
  }
};

template <class Interface>
std::string LabelOf(const QEX_var<QEXITPS>& iAnnotation) {
  wchar_t* label = nullptr;
  EXPECT_EQ(QEX_var<Interface>(iAnnotation)->GetLabel(&label), S_OK);
  return QEXTakeWideText(label).ConvertToChar();
}

int TargetCount(const QEX_var<QEXITPS>& iDatum) {
  QEXITPSList_var targets;
  EXPECT_EQ(QEXITPSDatumSimple_var(iDatum)->GetTargets(targets.Out()), S_OK);
  return targets ? targets->GetCount() : -1;
}

QEXITPSList_var ListOf(std::initializer_list<QEX_var<QEXITPS>> iItems) {
  auto list = QEXITPSList_var::Adopt(QEXCreateQEXITPSList());
  for (const QEX_var<QEXITPS>& item : iItems)
    list->InsertItem(list->GetCount(), QEXITPSComponent_var(item).Get());
  return list;
}

// The elementary TTRS of cells of the part's solid (faces, edges or vertices), one element a cell.
QEX_var<QEXITTRS> TTRSOfCells(DatumPart& iPart, std::initializer_list<QEXCell_var> iCells) {
  QEX_var<QEXITTRSFactory> factory;
  QEXITTRSSet_var set;
  QEX_var<QEXITTRSCreationContext> context;
  EXPECT_EQ(QEXGetTTRSContext(iPart.Document.PartFeature().Get(), factory.Out(), set.Out(), context.Out()),
            S_OK);
  QEXListValQEXBaseUnknown_var members;
  for (const QEXCell_var& cell : iCells) {
    const QEXIBRepAccess_var selection = iPart.Part.Select({iPart.Part.Part().CellNameOf(cell.Get())});
    QEX_var<QEXIRGE> rge;
    EXPECT_EQ(set->CreateRGE(selection.Get(), rge.Out(), context.Get()), S_OK);
    members.Append(QEXBaseUnknown_var(rge.Get()));
  }
  QEX_var<QEXITTRS> ttrs;
  EXPECT_EQ(factory->CreateTTRS(members, ttrs.Out(), nullptr), S_OK);
  return ttrs;
}

// The TTRS of one cell of the part's solid.
QEX_var<QEXITTRS> TTRSOfCell(DatumPart& iPart, QEXBaseUnknown* iCell) {
  return TTRSOfCells(iPart, {QEXCell_var(iCell)});
}

// The composite TTRS of TTRS of the part.
QEX_var<QEXITTRS> CompositeOf(DatumPart& iPart, std::initializer_list<QEX_var<QEXITTRS>> iMembers) {
  return ::CompositeOf(iPart.Document, iMembers);
}

QEXCell_var CellAt(DatumPart& iPart, int iDimension, const QEXMathPoint& iAt) {
  QEXListPtrQEXCell cells;
  EXPECT_EQ(iPart.Part.Part().Solid()->GetCells(iDimension, cells), S_OK);
  for (const QEXCell_var& cell : cells) {
    QEXMathPoint point;
    if (iDimension == 0 && SUCCEEDED(cell->GetPoint(point)) && point.DistanceTo(iAt) < 1e-9) return cell;
  }
  return iDimension == 1 ? iPart.Part.EdgeAt(iAt) : QEXCell_var();
}

// The first TTRS of the annotation becomes this one; the others stay.
void ReplaceFirstTTRS(const QEX_var<QEXITPS>& iAnnotation, const QEX_var<QEXITTRS>& iTTRS) {
  QEX_var<QEXITTRSList> list;
  ASSERT_EQ(iAnnotation->GetTTRS(list.Out()), S_OK);
  QEX_var<QEXITTRS> first;
  list->GetItem(0, first.Out());
  list->RemoveItem(first.Get());
  list->InsertItem(0, iTTRS.Get());
  ASSERT_EQ(iAnnotation->SetTTRS(list.Get()), S_OK);
}

// How a target prints the sides of a rectangular face: its first edge by its second, in millimetres,
// as the kernel orders the edges of its outer wire.
std::string PrintedSides(DatumPart& iPart, const QEXFaceName& iFace) {
  const QEXCell_var face(iPart.Part.Face(iFace).Get());
  QEX_var<QEXDomain> wire;
  QEXListPtrQEXCell edges;
  EXPECT_EQ(face->GetDomain(1, wire.Out()), S_OK);
  EXPECT_EQ(wire->GetCells(edges), S_OK);
  EXPECT_EQ(edges.Size(), 4);
  std::ostringstream printed;
  printed << "(";
  for (int position = 1; position <= 2; ++position) {
    double length = 0;
    EXPECT_EQ(QEX_var<QEXEdge>(edges[position].Get())->GetLength(length), S_OK);
    printed << (position == 2 ? "x" : "") << length;
  }
  printed << ")";
  return printed.str();
}

// The first leader of an annotation's drawing.
QEXIDrwLeader_var FirstLeader(const QEX_var<QEXITPS>& iAnnotation) {
  QEXListValQEXBaseUnknown_var leaders;
  EXPECT_EQ(QEXIKEBDrwAnnEltWithLeader_var(iAnnotation)->GetLeaders(leaders), S_OK);
  return leaders.Size() > 0 ? QEXIDrwLeader_var(leaders[1].Get()) : QEXIDrwLeader_var();
}
}  // namespace

// A target takes its form and sizes from the face it is put on, and prints them with its automatic
// label: the datum's label and its place among the datum's targets.
TEST_F(datums, ATargetTakesItsFormAndSizesFromItsFace) {
  const struct {
    const char* What;
    bool Disc;
    int Kind;
    int Form;
    double First;
    double Second;
    const char* Size;
  } cases[] = {
      {"a 20 x 10 face", false, 2, 3, 20, 10, nullptr},
      {"a disc of radius 4", true, 1, 2, 8, 0, "(⌀8)"},
  };
  for (const auto& example : cases) {
    SCOPED_TRACE(example.What);
    DatumPart part;
    const QEXISpecObject_var solid = example.Disc ? part.Part.Shaft(4, 10) : part.Part.Block(20, 10, 5);
    part.Look();
    const QEX_var<QEXITPS> datum = part.Datum(QEXPartAuthoring::NameOf(solid, "Bottom"), L"A");
    const QEX_var<QEXITPS> target = part.Target(datum, QEXPartAuthoring::NameOf(solid, "Top"));
    const QEXIKEBDatumTarget_var extended(target);
    int kind = -1;
    EXPECT_EQ(extended->ComputeFormFromGeometry(&kind, false), S_OK);
    EXPECT_EQ(kind, example.Kind);
    int form = -1;
    EXPECT_EQ(extended->GetForm(&form), S_OK);
    EXPECT_EQ(form, example.Form);
    double first = -1;
    double second = -1;
    if (example.Disc) {
      EXPECT_EQ(extended->GetSize(&first), S_OK);
      EXPECT_EQ(extended->GetSizes(&first, &second), E_FAIL) << "a disc has one size";
      EXPECT_DOUBLE_EQ(first, example.First);
    } else {
      // The sides in the order of the face's edges.
      EXPECT_EQ(extended->GetSizes(&first, &second), S_OK);
      EXPECT_DOUBLE_EQ(std::max(first, second), example.First);
      EXPECT_DOUBLE_EQ(std::min(first, second), example.Second);
    }
    const std::string size =
        example.Disc ? example.Size : PrintedSides(part, QEXPartAuthoring::NameOf(solid, "Top"));
    EXPECT_EQ(Strings(target), (std::vector<std::string>{size, "(A1)"}));
    EXPECT_EQ(Strings(datum), (std::vector<std::string>{"[A]"}));
  }
}

// A target's sizes follow its face: lengthened and updated, it prints its new sides.
TEST_F(datums, ATargetsSizesFollowItsFaceThroughAnUpdate) {
  DatumPart part;
  const QEXISpecObject_var block = part.Part.Block(20, 10, 5);
  const QEX_var<QEXITPS> target = part.TargetOnTop(block);
  const QEXFaceName top = QEXPartAuthoring::NameOf(block, "Top");
  const std::string before = PrintedSides(part, top);
  ASSERT_TRUE(before == "(20x10)" || before == "(10x20)") << before;
  EXPECT_EQ(Strings(target)[0], before);

  part.Part.SetSize(block, "Length", 30);
  part.Annotations.Update();
  const std::string after = PrintedSides(part, top);
  ASSERT_TRUE(after == "(30x10)" || after == "(10x30)") << after;
  EXPECT_EQ(Strings(target)[0], after);
  double first = 0;
  double second = 0;
  ASSERT_EQ(QEXITPSDatumTarget_var(target)->GetSizes(&first, &second), S_OK);
  EXPECT_DOUBLE_EQ(first + second, 40.0) << "the sides of the lengthened face";
}

// The second target of datum A is A2, the first keeps A1; each finds its datum.
TEST_F(datums, TargetsAreLabelledInTheirDatumsOrder) {
  DatumWithTwoTargets part;
  const QEX_var<QEXITPS>& datum = part.DatumA;
  const QEX_var<QEXITPS>& first = part.First;
  const QEX_var<QEXITPS>& second = part.Second;
  part.Annotations.Update();
  EXPECT_EQ(LabelOf<QEXITPSDatumTarget>(first), "A1");
  EXPECT_EQ(LabelOf<QEXITPSDatumTarget>(second), "A2");
  EXPECT_EQ(Strings(second)[1], "(A2)");
  QEX_var<QEXITPSDatumSimple> found;
  ASSERT_EQ(QEXITPSDatumTarget_var(second)->GetDatum(found.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(found.Get(), datum.Get()));

  // Relabelled, the datum shows its new label, and after one update so do its targets.
  ASSERT_EQ(QEXITPSDatumSimple_var(datum)->SetLabel(L"B"), S_OK);
  EXPECT_EQ(Strings(datum), (std::vector<std::string>{"[B]"}));
  part.Annotations.Update();
  EXPECT_EQ(Strings(first)[1], "(B1)");
  EXPECT_EQ(Strings(second)[1], "(B2)");
}

// A null list of targets changes nothing; a shorter list leaves the later places empty, and readers
// append after what the caller's list holds.
TEST_F(datums, TargetListsKeepTheirPlaces) {
  DatumWithTwoTargets part;
  const QEX_var<QEXITPS>& datum = part.DatumA;
  const QEX_var<QEXITPS>& first = part.First;
  const QEX_var<QEXITPS>& second = part.Second;
  const QEXITPSDatumSimple_var simple(datum);
  EXPECT_EQ(simple->SetTargets(nullptr), E_FAIL);
  EXPECT_EQ(TargetCount(datum), 2) << "targets kept";

  EXPECT_EQ(simple->SetTargets(ListOf({second}).Get()), S_OK);
  EXPECT_EQ(QEXAttributes(datum.Get()).Size(Attribute<QEXISpecObject_var>("Targets")), 2);
  const QEXITPSList_var read = ListOf({first});
  QEXITPSList* appendedTo = read.Get();
  ASSERT_EQ(QEXIKEBDatumSimple_var(datum)->GetAllTargets(&appendedTo), S_OK);
  ASSERT_EQ(read->GetCount(), 2);
  QEXITPSComponent_var appended;
  read->GetItem(1, appended.Out());
  EXPECT_TRUE(QEXComCmp(appended.Get(), second.Get()));

  EXPECT_EQ(simple->SetTargets(ListOf({}).Get()), S_OK);
  EXPECT_EQ(TargetCount(datum), 0);
}

// A datum has a type only once its bloc is added, which is added once; its identifiers say what it
// is, and a second size without a basic dimension leaves none behind.
TEST_F(datums, ADatumHasATypeOnceItsBlocIsAdded) {
  DatumPart part;
  const QEXISpecObject_var block = part.Part.Block(20, 10, 5);
  part.Look();
  const QEX_var<QEXITPS> datum = part.Datum(QEXPartAuthoring::NameOf(block, "Bottom"), L"A");
  const QEXIKEBDatumSimple_var extended(datum);
  int type = 42;
  EXPECT_EQ(extended->GetType(&type), S_OK);
  EXPECT_EQ(type, 42) << "no type yet";
  EXPECT_EQ(extended->SetType(3), E_FAIL);

  QEX_var<QEXITPSSet> set;
  ASSERT_EQ(datum->GetSet(set.Out()), S_OK);
  const QEXITPSFactoryServices_var services(set);
  EXPECT_EQ(services->AddDatumTypeBloc(datum.Get()), S_OK);
  EXPECT_EQ(services->AddDatumTypeBloc(datum.Get()), E_FAIL);
  EXPECT_EQ(extended->SetType(3), S_OK);
  EXPECT_EQ(extended->GetType(&type), S_OK);
  EXPECT_EQ(type, 3);
  EXPECT_EQ(services->AddDatumTypeBloc(datum.Get()), E_FAIL);
  EXPECT_EQ(extended->GetType(&type), S_OK);
  EXPECT_EQ(type, 3) << "a refused second bloc leaves the type as it was";

  const QEXIID* identifier = nullptr;
  QEXITPSPrivateAccess_var access(datum);
  access->GetTypeIID(&identifier);
  ASSERT_TRUE(identifier);
  EXPECT_EQ(*identifier, IID_QEXITPSDatumSimple);
  access->GetBaseTypeIID(&identifier);
  EXPECT_EQ(*identifier, IID_QEXITPSDatum);

  ASSERT_EQ(extended->SetTheoreticallyExact2ndSize(true), S_OK);
  bool exact = false;
  auto* garbage = reinterpret_cast<QEXITPSBasicDim*>(0x1);
  QEXITPSBasicDim* dimension = garbage;
  EXPECT_EQ(extended->GetTheoreticallyExact2ndSize(&exact, &dimension), E_FAIL);
  EXPECT_TRUE(exact);
  EXPECT_EQ(dimension, nullptr);
  bool driven = true;
  EXPECT_EQ(extended->IsLabelDriven(&driven), S_OK);
  EXPECT_FALSE(driven);
}

// The form goes by three numberings; a target without its form refuses one, and a size of another
// form is refused without a change.
TEST_F(datums, TargetFormsAndSizesAreWrittenOnlyWhereTheyApply) {
  DatumPart part;
  const QEXISpecObject_var block = part.Part.Shaft(4, 10);
  part.Look();
  const QEX_var<QEXITPS> datum = part.Datum(QEXPartAuthoring::NameOf(block, "Bottom"), L"A");
  const QEX_var<QEXITPS> target = part.Target(datum, QEXPartAuthoring::NameOf(block, "Top"));
  const QEXITPSDatumTarget_var basic(target);
  const QEXIKEBDatumTarget_var extended(target);
  const Attribute<int> stored("TargetForm");
  QEXAttributes attributes(target.Get());
  ASSERT_EQ(attributes.Write(stored, 3), S_OK);
  int form = -1;
  EXPECT_EQ(extended->GetForm(&form), S_OK);
  EXPECT_EQ(form, 1);
  EXPECT_EQ(basic->GetForm(&form), S_OK);
  EXPECT_EQ(form, 0);
  EXPECT_EQ(basic->SetForm(2), S_OK);
  int written = -1;
  attributes.Read(stored, written);
  EXPECT_EQ(written, 2);

  EXPECT_EQ(extended->SetForm(2), S_OK);
  EXPECT_EQ(extended->SetSizes(3, 4), E_FAIL) << "a circle has one size";
  EXPECT_EQ(extended->SetSize(10), S_OK);
  double metres = -1;
  QEXISpecObject_var firstSize;
  attributes.Read(Attribute<QEXISpecObject_var>("FirstDim"), firstSize);
  QEXICkeParm_var(firstSize)->GetRealValue(metres);
  EXPECT_DOUBLE_EQ(metres, 0.01);

  QEXISpecObject_var bare;
  const auto container = QEX_var<QEXIContainer>::Adopt(QEXISpecObject_var(datum)->GetContainer());
  ASSERT_EQ(container->CreateFeature("QEXTPSTarget", "bare", bare.Out()), S_OK);
  EXPECT_EQ(QEXIKEBDatumTarget_var(bare)->SetForm(2), E_FAIL) << "nothing written";
  EXPECT_EQ(QEXITPSDatumTarget_var(bare)->SetForm(1), E_FAIL);
}

// A restricted area inside its face is valid and gives its TTRS; apart from it, it is not.
TEST_F(datums, ARestrictedAreaGivesItsTTRSWhileValid) {
  DatumPart part;
  const QEXISpecObject_var block = part.Part.Block(20, 10, 5);
  const QEXFaceName top = QEXPartAuthoring::NameOf(block, "Top");
  const QEX_var<QEXITPS> inside = part.Annotations.RestrictedArea(top, top);
  const QEX_var<QEXITPS> apart =
      part.Annotations.RestrictedArea(top, QEXPartAuthoring::NameOf(block, "Bottom"));
  const struct {
    QEX_var<QEXITPS> Area;
    int Status;
    std::string Keys;
    HRESULT TTRS;
  } cases[] = {{inside, 1, "", S_OK}, {apart, 2, "TPSRuleRestrictedAreaDisjoined ", E_FAIL}};
  for (const auto& example : cases) {
    wchar_t* keys = nullptr;
    int status = -1;
    EXPECT_EQ(QEXITPSSemanticValidity_var(example.Area)->ComputeSemanticStatus(&keys, &status, nullptr),
              S_OK);
    EXPECT_EQ(status, example.Status);
    EXPECT_EQ(QEXTakeWideText(keys).ConvertToChar(), example.Keys);
    QEX_var<QEXITTRS> first;
    EXPECT_EQ(QEXIKEBRestrictedArea_var(example.Area)->GetFirstTTRS(first.Out()), example.TTRS);
    EXPECT_EQ(first.IsNull(), FAILED(example.TTRS));
  }
  QEX_var<QEXITTRS> first;
  QEX_var<QEXITTRS> second;
  ASSERT_EQ(QEXIKEBRestrictedArea_var(inside)->GetFirstTTRS(first.Out()), S_OK);
  ASSERT_EQ(QEXIKEBRestrictedArea_var(inside)->GetSecondTTRS(second.Out()), S_OK);
  EXPECT_EQ(QEXIKEBRestrictedArea_var(inside)->SetFirstTTRS(first.Get()), S_FALSE) << "the same TTRS";
}

// Given the pattern it holds, an area keeps it and lists it once; another pattern replaces and removes it.
TEST_F(datums, ARestrictedAreaKeepsThePatternItHolds) {
  DatumPart part;
  const QEXISpecObject_var block = part.Part.Block(20, 10, 5);
  const QEXFaceName top = QEXPartAuthoring::NameOf(block, "Top");
  const QEXITPSRestrictedArea_var area(part.Annotations.RestrictedArea(top, top));
  const auto container = QEX_var<QEXIContainer>::Adopt(QEXISpecObject_var(area)->GetContainer());
  QEXISpecObject_var pattern;
  ASSERT_EQ(container->CreateFeature("QEXTPSText", "pattern", pattern.Out()), S_OK);
  const QEXBaseUnknown_var held(pattern.Get());
  ASSERT_EQ(area->SetPattern(held), S_OK);
  const Attribute<QEXISpecObject_var> aggregated("_FtrList");
  const int listed = QEXAttributes(area.Get()).Size(aggregated);
  EXPECT_EQ(area->SetPattern(held), S_OK);
  EXPECT_FALSE(pattern.IsNull()) << "kept";
  EXPECT_EQ(QEXAttributes(area.Get()).Size(aggregated), listed) << "listed once";
  QEXBaseUnknown_var read;
  ASSERT_EQ(area->GetPattern(read), S_OK);
  EXPECT_TRUE(QEXComCmp(read.Get(), held.Get()));

  QEXISpecObject_var replacing;
  ASSERT_EQ(container->CreateFeature("QEXTPSText", "replacing", replacing.Out()), S_OK);
  EXPECT_EQ(area->SetPattern(QEXBaseUnknown_var(replacing.Get())), S_OK);
  EXPECT_TRUE(pattern.IsNull()) << "the former pattern goes";
  ASSERT_EQ(area->GetPattern(read), S_OK);
  EXPECT_TRUE(QEXComCmp(read.Get(), replacing.Get()));

  const int beforeUnset = QEXAttributes(area.Get()).Size(aggregated);
  EXPECT_EQ(area->SetPattern(QEXBaseUnknown_var()), S_OK);
  EXPECT_TRUE(replacing.IsNull()) << "the last pattern goes";
  EXPECT_EQ(area->GetPattern(read), E_FAIL);
  EXPECT_EQ(QEXAttributes(area.Get()).Size(aggregated), beforeUnset) << "no pattern is listed";
  EXPECT_DOUBLE_EQ(area->GetFixedValue(), 2.0);
}

// A new restricted area of a set that draws is filled with its standard's default pattern: the one its
// area-fill style names ("STD 5", every standard of the host), one family of hatching lines at 45
// degrees, 3 mm apart.
TEST_F(datums, ANewRestrictedAreaHoldsItsStandardsDefaultPattern) {
  DatumPart part;
  const QEXISpecObject_var block = part.Part.Block(20, 10, 5);
  const QEXFaceName top = QEXPartAuthoring::NameOf(block, "Top");
  const QEXITPSRestrictedArea_var area(part.Annotations.RestrictedArea(top, top));
  QEXBaseUnknown_var pattern;
  ASSERT_EQ(area->GetPattern(pattern), S_OK);
  const QEXIDrwPattern_var drawn(pattern);
  ASSERT_FALSE(drawn.IsNull());
  QEXUnicodeString name;
  int kind = -1;
  int families = -1;
  QEXDrwLineFamily lines;
  EXPECT_EQ(drawn->GetName(name), S_OK);
  EXPECT_EQ(name, QEXUnicodeString("STD 5"));
  EXPECT_EQ(drawn->GetKind(kind), S_OK);
  EXPECT_EQ(kind, static_cast<int>(QEXDrwPatternKind::Hatching));
  EXPECT_EQ(drawn->GetLineFamilyCount(families), S_OK);
  ASSERT_EQ(families, 1);
  ASSERT_EQ(drawn->GetLineFamily(1, lines), S_OK);
  EXPECT_DOUBLE_EQ(lines.Degrees, 45.0);
  EXPECT_DOUBLE_EQ(lines.Pitch, 3.0);
  EXPECT_DOUBLE_EQ(lines.Offset, 0.0);
  QEXISpecObject_var aggregated;
  QEXAttributes(area.Get()).Read(Attribute<QEXISpecObject_var>("_FtrList"), aggregated, 1);
  EXPECT_TRUE(QEXComCmp(aggregated.Get(), pattern.Get())) << "aggregated under the area";
}

// A target's size text is a text annotation linked to it, drawn beside its symbol with the symbol of
// its area and a leader that ends on the target; the target prints the size the text shows.
TEST_F(datums, ATargetsSizeTextShowsItsSizeBesideItsSymbol) {
  const struct {
    const char* What;
    bool Disc;
    int Kind;
    const wchar_t* Size;
    const char* Drawn;
    const char* Printed;
  } cases[] = {
      {"a disc", true, 1, L"9", "<DIAMETER>9", "(⌀9)"},
      {"a rectangle", false, 2, L"20x12", "<SQUARE>20x12", "(20x12)"},
  };
  for (const auto& example : cases) {
    SCOPED_TRACE(example.What);
    DatumPart part;
    const QEXISpecObject_var solid = example.Disc ? part.Part.Shaft(4, 10) : part.Part.Block(20, 10, 5);
    const QEX_var<QEXITPS> target = part.TargetOnTop(solid);
    const QEXIKEBDatumTarget_var extended(target);
    EXPECT_EQ(extended->UpdateSizeTextVisu(), E_FAIL) << "no size text yet";
    int kind = 0;
    ASSERT_EQ(extended->ComputeFormFromGeometry(&kind, true), S_OK);
    ASSERT_EQ(extended->CreateSizeText(example.Size, example.Kind), S_OK);

    QEX_var<QEXITPSText> text;
    QEXUnicodeString shown;
    ASSERT_EQ(QEXITPSAssociatedTextVisu_var(target)->GetTextVisu(text.Out(), &shown), S_OK);
    ASSERT_FALSE(text.IsNull());
    EXPECT_EQ(shown, QEXUnicodeString(example.Size));
    QEX_var<QEXITTRSList> ttrs;
    ASSERT_EQ(QEX_var<QEXITPS>(text)->GetTTRS(ttrs.Out()), S_OK);
    EXPECT_EQ(ttrs->GetCount(), 2) << "the target's geometry and its datum's";
    QEXIDftAnnotation_var drawn;
    ASSERT_EQ(QEXIKEBDrawable_var(text)->GetAnnotation(drawn.Out()), S_OK);
    QEXUnicodeString string;
    ASSERT_EQ(QEXIDrwText_var(drawn)->GetString(string), S_OK);
    EXPECT_EQ(std::string(string.ConvertToChar()), example.Drawn);
    QEXIDrwLeader_var leader;
    ASSERT_EQ(QEXIDrwEltWithLeader_var(drawn)->GetLeader(1, leader.Out()), S_OK);
    int symbol = 0;
    leader->GetSymbol(symbol);
    EXPECT_EQ(symbol, 20) << "the leader shows an area";
    QEXIDrwAssociativePosition_var end;
    ASSERT_EQ(leader->GetAssociativePosition(end.Out()), S_OK);
    QEXBaseUnknown_var endsOn;
    ASSERT_EQ(end->GetElement(endsOn.Out()), S_OK);
    QEXIDftAnnotation_var targetSymbol;
    QEXIKEBDrawable_var(target)->GetAnnotation(targetSymbol.Out());
    EXPECT_TRUE(QEXComCmp(endsOn.Get(), targetSymbol.Get())) << "the leader ends on the target's symbol";

    EXPECT_EQ(Strings(target)[0], example.Printed);
    EXPECT_EQ(extended->UpdateSizeTextVisu(), S_OK);
  }
}

// A datum prints the text of its datum-target indicator after its label; the dimensions that show it
// are updated only once there are some.
TEST_F(datums, ADatumPrintsItsIndicatorAndUpdatesItsDimensions) {
  DatumPart part;
  const QEXISpecObject_var block = part.Part.Block(20, 10, 5);
  part.Look();
  const QEX_var<QEXITPS> datum = part.Datum(QEXPartAuthoring::NameOf(block, "Bottom"), L"A");
  const QEXIKEBDatumSimple_var extended(datum);
  EXPECT_EQ(extended->UpdateAssociatedDimensions(), E_FAIL) << "no dimension shows it";
  constexpr int kLinear = 1;
  const QEX_var<QEXITPS> dimension = part.Annotations.Dimension(
      kLinear, QEXPartAuthoring::NameOf(block, "Top"), QEXPartAuthoring::NameOf(block, "Bottom"), {60, 10});
  ASSERT_EQ(QEXITPSAssociatedDimVisu_var(datum)->AddDimensionVisu(dimension.Get()), S_OK);
  EXPECT_EQ(extended->UpdateAssociatedDimensions(), S_OK);

  const struct {
    const wchar_t* Text;
    const char* Line;
  } cases[] = {{L"2X", "[A] 2X"}, {L"", "[A] "}};
  for (const auto& example : cases) {
    const QEX_var<QEXITPS> indicator = part.Annotations.Text(
        QEXPartAuthoring::NameOf(block, "Top"), QEXUnicodeString(example.Text), {30, 30}, {5, 5});
    ASSERT_EQ(QEXITPSAssociatedTextVisu_var(datum)->SetDatumTargetIndicatorVisu(indicator.Get()), S_OK);
    EXPECT_EQ(Strings(datum), (std::vector<std::string>{example.Line}));
  }
}

// A target's leader shows what it stands on: an area, a line or a point; under ISO, only from the
// third version of the standard on.
TEST_F(datums, ATargetsLeaderShowsWhatItStandsOn) {
  constexpr int kPreset = 7;
  const struct {
    const char* What;
    int Dimension;
    QEXMathPoint At;
    int Level;
    HRESULT Result;
    int Symbol;
  } cases[] = {
      {"a face", 2, {10, 5, 5}, 5, S_OK, 20},
      {"an edge", 1, {10, 0, 5}, 5, S_OK, 14},
      {"a vertex", 0, {20, 10, 5}, 5, S_OK, 1},
      {"a face under the second ISO version", 2, {10, 5, 5}, 2, E_FAIL, kPreset},
  };
  for (const auto& example : cases) {
    SCOPED_TRACE(example.What);
    DatumPart part;
    const QEXISpecObject_var block = part.Part.Block(20, 10, 5);
    const QEX_var<QEXITPS> target = part.TargetOnTop(block);
    if (example.Dimension < 2) {
      const QEXCell_var cell = CellAt(part, example.Dimension, example.At);
      ASSERT_FALSE(cell.IsNull());
      ReplaceFirstTTRS(target, TTRSOfCell(part, cell.Get()));
    }
    QEXAttributes(part.Annotations.Set().Get()).Write(Attribute<int>("StandardVersion"), example.Level);
    const QEXIDrwLeader_var leader = FirstLeader(target);
    ASSERT_FALSE(leader.IsNull());
    leader->SetSymbol(kPreset);
    const QEXIKEBDatumTarget_var extended(target);
    EXPECT_EQ(extended->SetLeaderSymbol(QEXBaseUnknown_var()), E_INVALIDARG);
    EXPECT_EQ(extended->SetLeaderSymbol(QEXBaseUnknown_var(leader.Get())), example.Result);
    int symbol = 0;
    leader->GetSymbol(symbol);
    EXPECT_EQ(symbol, example.Symbol);
  }
}

// The annotations a restricted area restricts are those on its surface's faces, also when the surface
// is made of several faces; other restricted areas are not among them.
TEST_F(datums, ARestrictedAreaRestrictsTheAnnotationsOnItsSurface) {
  constexpr int kFlatness = 6;
  for (const bool composite : {false, true}) {
    SCOPED_TRACE(composite ? "a surface of two faces" : "one face");
    DatumPart part;
    const QEXISpecObject_var block = part.Part.Block(20, 10, 5);
    part.Look();
    const QEXFaceName top = QEXPartAuthoring::NameOf(block, "Top");
    const QEX_var<QEXITPS> tolerance =
        part.Annotations.ToleranceWithoutDRF(kFlatness, top, 0.05, {40, 30}, {5, 5});
    const QEX_var<QEXITPS> other = part.Annotations.RestrictedArea(top, top);
    const QEX_var<QEXITPS> area = part.Annotations.RestrictedArea(top, top);
    // All three stand on one TTRS of the face; the area may stand on a composite of it and another.
    const QEX_var<QEXITTRS> face = TTRSOfCell(part, part.Part.Face(top).Get());
    for (const QEX_var<QEXITPS>& annotation : {tolerance, other, area}) ReplaceFirstTTRS(annotation, face);
    if (composite) {
      const QEX_var<QEXITTRS> front = TTRSOfCell(part, part.Part.Face(block, "Front").Get());
      ReplaceFirstTTRS(area, CompositeOf(part, {face, front}));
    }
    QEXListValQEXBaseUnknown_var restricted;
    ASSERT_EQ(QEXITPSRestrictedArea_var(area)->GetRestrictedAnnotations(restricted), S_OK);
    ASSERT_EQ(restricted.Size(), 1);
    EXPECT_TRUE(QEXComCmp(restricted[1].Get(), tolerance.Get())) << "the tolerance only";
  }
}

// Sizes are written where the form has them, the second side only after the first; a size within the
// tolerance of the stored one leaves its parameter untouched.
TEST_F(datums, TargetSizesAreWrittenInOrderAndOnlyWhenTheyChange) {
  DatumPart part;
  const QEXISpecObject_var block = part.Part.Block(20, 10, 5);
  const QEX_var<QEXITPS> target = part.TargetOnTop(block);
  const QEXITPSDatumTarget_var basic(target);
  QEXAttributes attributes(target.Get());
  const Attribute<QEXISpecObject_var> firstSize("FirstDim");
  const Attribute<QEXISpecObject_var> secondSize("SecondDim");
  const auto metres = [&](const Attribute<QEXISpecObject_var>& iSize) {
    QEXISpecObject_var parameter;
    attributes.Read(iSize, parameter);
    double value = -1;
    if (parameter) QEXICkeParm_var(parameter)->GetRealValue(value);
    return value;
  };

  ASSERT_EQ(basic->SetForm(2), S_OK);
  EXPECT_EQ(basic->SetSize(10), E_FAIL) << "a rectangle has two sizes";
  ASSERT_EQ(basic->SetForm(1), S_OK);
  ASSERT_EQ(basic->SetSize(10), S_OK);
  QEXISpecObject_var first;
  attributes.Read(firstSize, first);
  const std::int64_t stamp = first->GetChangeStamp();
  EXPECT_EQ(basic->SetSize(10.0005), S_OK);
  EXPECT_EQ(first->GetChangeStamp(), stamp) << "within the tolerance";
  EXPECT_DOUBLE_EQ(metres(firstSize), 0.01);

  ASSERT_EQ(basic->SetForm(2), S_OK);
  ASSERT_EQ(attributes.Unset(firstSize), S_OK);
  EXPECT_EQ(basic->SetSizes(30, 40), E_FAIL) << "the first side took no value";
  EXPECT_DOUBLE_EQ(metres(secondSize), 0.0) << "the second is not written before the first";
  double one = -1;
  double two = -1;
  EXPECT_EQ(basic->GetSize(&one), E_FAIL);
  EXPECT_EQ(one, 0.0);
  EXPECT_EQ(basic->GetSizes(nullptr, &two), E_FAIL);
}

namespace {
QEX_var<QEXITTRS> TTRSAt(const QEX_var<QEXITPS>& iAnnotation, int iPosition) {
  QEX_var<QEXITTRSList> list;
  EXPECT_EQ(iAnnotation->GetTTRS(list.Out()), S_OK);
  QEX_var<QEXITTRS> member;
  if (list && iPosition < list->GetCount()) list->GetItem(iPosition, member.Out());
  return member;
}

int TTRSCount(const QEX_var<QEXITPS>& iAnnotation) {
  QEX_var<QEXITTRSList> list;
  EXPECT_EQ(iAnnotation->GetTTRS(list.Out()), S_OK);
  return list ? list->GetCount() : -1;
}

bool IsReplaced(const QEX_var<QEXITTRS>& iTTRS) {
  bool replaced = false;
  EXPECT_EQ(iTTRS->IsReplaced(replaced), S_OK);
  return replaced;
}

// The annotation stands on these TTRS, in this order.
void StandOn(const QEX_var<QEXITPS>& iAnnotation, std::initializer_list<QEX_var<QEXITTRS>> iMembers) {
  auto list = QEX_var<QEXITTRSList>::Adopt(QEXCreateQEXITTRSList());
  for (const QEX_var<QEXITTRS>& member : iMembers) list->InsertItem(list->GetCount(), member.Get());
  ASSERT_EQ(iAnnotation->SetTTRS(list.Get()), S_OK);
}

// The area on the surface, of a case of a restricted area, and its status and rule keys.
struct AreaCase {
  const char* What;
  QEX_var<QEXITTRS> Area;
  int Status;
  const char* Keys;
};

// Each case's area in turn with the surface: the restricted area's computed status and keys.
void ExpectAreaStatuses(const QEX_var<QEXITPS>& iRestricted, const QEX_var<QEXITTRS>& iSurface,
                        std::initializer_list<AreaCase> iCases) {
  for (const AreaCase& example : iCases) {
    SCOPED_TRACE(example.What);
    StandOn(iRestricted, {iSurface, example.Area});
    wchar_t* keys = nullptr;
    int status = -1;
    EXPECT_EQ(QEXITPSSemanticValidity_var(iRestricted)->ComputeSemanticStatus(&keys, &status, nullptr), S_OK);
    EXPECT_EQ(status, example.Status);
    EXPECT_EQ(QEXTakeWideText(keys).ConvertToChar(), std::string(example.Keys));
  }
}
}  // namespace

// A datum's new TTRS takes the old one's place, which is flagged replaced, and its targets take it as
// their datum's; a datum that stands on nothing refuses one and changes nothing.
TEST_F(datums, ADatumsNewTTRSReplacesTheOldOneAndReachesItsTargets) {
  DatumWithTwoTargets part;
  const QEXISpecObject_var& block = part.Block;
  const QEX_var<QEXITPS>& datum = part.DatumA;
  const QEX_var<QEXITPS>& first = part.First;
  const QEX_var<QEXITPS>& second = part.Second;
  const QEXITPSDatumSimple_var simple(datum);
  const QEX_var<QEXITTRS> old = TTRSAt(datum, 0);
  ASSERT_FALSE(old.IsNull());
  ASSERT_TRUE(QEXComCmp(TTRSAt(first, 1).Get(), old.Get())) << "a target holds its datum's TTRS second";
  const QEX_var<QEXITTRS> firstGeometry = TTRSAt(first, 0);

  EXPECT_EQ(simple->SetTTRS(nullptr), E_FAIL);
  const QEX_var<QEXITTRS> back = TTRSOfCell(part, part.Part.Face(block, "Back").Get());
  ASSERT_EQ(simple->SetTTRS(back.Get()), S_OK);
  QEX_var<QEXITTRS> read;
  ASSERT_EQ(simple->GetTTRS(read.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(read.Get(), back.Get()));
  EXPECT_EQ(TTRSCount(datum), 1) << "replaced, not added";
  EXPECT_TRUE(IsReplaced(old));
  EXPECT_FALSE(IsReplaced(back));
  for (const QEX_var<QEXITPS>& target : {first, second}) {
    EXPECT_EQ(TTRSCount(target), 2);
    EXPECT_TRUE(QEXComCmp(TTRSAt(target, 1).Get(), back.Get())) << "the datum's new TTRS";
  }
  EXPECT_TRUE(QEXComCmp(TTRSAt(first, 0).Get(), firstGeometry.Get())) << "the target's own geometry stays";

  // Standing on nothing, it refuses before anything is written: the targets keep the TTRS they hold.
  StandOn(datum, {});
  const QEX_var<QEXITTRS> front = TTRSOfCell(part, part.Part.Face(block, "Front").Get());
  EXPECT_EQ(simple->SetTTRS(front.Get()), E_FAIL);
  EXPECT_EQ(TTRSCount(datum), 0);
  EXPECT_TRUE(QEXComCmp(TTRSAt(first, 1).Get(), back.Get()));
  EXPECT_FALSE(IsReplaced(back));
}

// A contacting feature's TTRS is linked and unlinked; unlinking an empty link is refused. A target's
// movable direction is linked alike and is appended after what a list holds; once unlinked, the
// target's symbol stands upright again.
TEST_F(datums, ContactingFeaturesAndMovableDirectionsAreLinksToATTRS) {
  DatumPart part;
  const QEXISpecObject_var block = part.Part.Block(20, 10, 5);
  const QEX_var<QEXITPS> target = part.TargetOnTop(block);
  QEX_var<QEXITPSDatumSimple> found;
  ASSERT_EQ(QEXITPSDatumTarget_var(target)->GetDatum(found.Out()), S_OK);
  const QEX_var<QEXITTRS> edge = TTRSOfCell(part, part.Part.EdgeAt({10, 0, 5}).Get());

  const QEXITPSDatumSimple_var datum(found);
  QEX_var<QEXITTRS> read;
  EXPECT_EQ(datum->GetContactingFeatureTTRS(read.Out()), E_FAIL) << "nothing linked yet";
  EXPECT_EQ(datum->SetContactingFeatureTTRS(nullptr), E_FAIL) << "nothing to unlink";
  ASSERT_EQ(datum->SetContactingFeatureTTRS(edge.Get()), S_OK);
  ASSERT_EQ(datum->GetContactingFeatureTTRS(read.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(read.Get(), edge.Get()));
  EXPECT_EQ(datum->SetContactingFeatureTTRS(nullptr), S_OK);
  read = nullptr;
  EXPECT_EQ(datum->GetContactingFeatureTTRS(read.Out()), E_FAIL);
  EXPECT_TRUE(read.IsNull());
  EXPECT_EQ(datum->SetContactingFeatureTTRS(nullptr), E_FAIL);

  // Unlinked, that TTRS was released: the direction is a TTRS of its own.
  const QEX_var<QEXITTRS> direction = TTRSOfCell(part, part.Part.EdgeAt({20, 5, 5}).Get());
  const QEXITPSDatumTarget_var basic(target);
  const QEXIKEBDatumTarget_var extended(target);
  auto list = QEX_var<QEXITTRSList>::Adopt(QEXCreateQEXITTRSList());
  list->InsertItem(0, TTRSAt(target, 0).Get());
  EXPECT_EQ(extended->AppendMovableDirection(nullptr), E_INVALIDARG);
  EXPECT_EQ(extended->AppendMovableDirection(list.Get()), E_FAIL) << "no direction yet";
  EXPECT_EQ(basic->SetMovableDirection(nullptr), E_FAIL) << "nothing to unlink";
  ASSERT_EQ(basic->SetMovableDirection(direction.Get()), S_OK);
  read = nullptr;
  ASSERT_EQ(extended->GetMovableDirection(read.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(read.Get(), direction.Get()));
  ASSERT_EQ(extended->AppendMovableDirection(list.Get()), S_OK);
  ASSERT_EQ(list->GetCount(), 2);
  QEX_var<QEXITTRS> appended;
  list->GetItem(1, appended.Out());
  EXPECT_TRUE(QEXComCmp(appended.Get(), direction.Get())) << "after the list's member";

  QEXIDftAnnotation_var symbol;
  ASSERT_EQ(QEXIKEBDrawable_var(target)->GetAnnotation(symbol.Out()), S_OK);
  const QEX_var<QEXIDrwAnnotationComponent> drawn(symbol.Get());
  ASSERT_FALSE(drawn.IsNull());
  ASSERT_EQ(drawn->SetAngle(30), S_OK);
  EXPECT_EQ(extended->SetMovableDirection(nullptr), S_OK);
  double angle = -1;
  EXPECT_EQ(drawn->GetAngle(angle), S_OK);
  EXPECT_EQ(angle, 0) << "upright again";
  read = nullptr;
  EXPECT_EQ(basic->GetMovableDirection(read.Out()), E_FAIL);
  EXPECT_EQ(extended->AppendMovableDirection(list.Get()), E_FAIL);
  EXPECT_EQ(list->GetCount(), 2);
}

// A movable target's symbol turns with its movable direction as the view shows it, within (-90, 90]:
// along a line (also the line of a plane that holds one), along a plane's normal; a direction across
// the view leaves it upright. Only a movable symbol with an angle reference turns.
TEST_F(datums, AMovableTargetTurnsWithItsDirection) {
  DatumPart part;
  // Seen from above, the block's length runs at 45 degrees and its width at 135.
  const QEXMathAxis turned(QEXMathO, {1, 1, 0}, {-1, 1, 0}, {0, 0, 1});
  const QEXISpecObject_var block = part.Part.Block(20, 10, 5, turned);
  const QEX_var<QEXITPS> target = part.TargetOnTop(block);
  const auto at = [&](double iLength, double iWidth, double iHeight) {
    const QEXMathVector length = turned.GetFirstDirection();
    const QEXMathVector width = turned.GetSecondDirection();
    return QEXMathO + length * iLength + width * iWidth + QEXMathVector(0, 0, iHeight);
  };
  const QEXCell_var nearWidthEdge = part.Part.EdgeAt(at(0, 5, 5));
  const QEXCell_var farWidthEdge = part.Part.EdgeAt(at(20, 5, 5));
  const QEXCell_var lengthEdge = part.Part.EdgeAt(at(10, 0, 5));
  const QEXCell_var lengthEnd(part.Part.Face(part.Part.FaceAt(at(20, 5, 2.5))).Get());
  const QEXCell_var upright = part.Part.EdgeAt(at(0, 0, 2.5));
  const struct {
    const char* What;
    QEX_var<QEXITTRS> Direction;
    QEXMathRGEType Kind;
    double Degrees;
  } cases[] = {
      {"a line at 135 degrees", TTRSOfCells(part, {nearWidthEdge}), QEXMathRGEType::Line, -45},
      {"a line at 45 degrees", TTRSOfCells(part, {lengthEdge}), QEXMathRGEType::Line, 45},
      {"the plane of two lines at 135 degrees, along them", TTRSOfCells(part, {nearWidthEdge, farWidthEdge}),
       QEXMathRGEType::PlaneWithLine, -45},
      {"a face whose normal runs at 45 degrees", TTRSOfCells(part, {lengthEnd}), QEXMathRGEType::Plane, 45},
      {"a line across the view", TTRSOfCells(part, {upright}), QEXMathRGEType::Line, 0},
  };

  const QEXIKEBDatumTarget_var extended(target);
  QEXIDftAnnotation_var symbol;
  ASSERT_EQ(QEXIKEBDrawable_var(target)->GetAnnotation(symbol.Out()), S_OK);
  const QEX_var<QEXIDrwAnnotationComponent> drawn(symbol.Get());
  ASSERT_EQ(QEXITPSDatumTarget_var(target)->SetMovableDirection(cases[0].Direction.Get()), S_OK);
  ASSERT_EQ(QEXITPSDatumTarget_var(target)->SetDftOption(true), S_OK);
  EXPECT_EQ(extended->UpdateMovableOrientation(), E_FAIL) << "no angle reference";
  ASSERT_EQ(QEXIDrwAnnotation_var(symbol)->AttachOrientation(cases[1].Direction.Get()), S_OK);
  for (const auto& example : cases) {
    SCOPED_TRACE(example.What);
    std::unique_ptr<QEXMathRGE> geometry;
    ASSERT_EQ(example.Direction->GetMathRGE(geometry), S_OK);
    ASSERT_EQ(geometry->GetType(), example.Kind);
    ASSERT_EQ(QEXITPSDatumTarget_var(target)->SetMovableDirection(example.Direction.Get()), S_OK);
    ASSERT_EQ(drawn->SetAngle(30), S_OK);
    ASSERT_EQ(extended->UpdateMovableOrientation(), S_OK);
    double angle = -1;
    EXPECT_EQ(drawn->GetAngle(angle), S_OK);
    EXPECT_NEAR(angle, example.Degrees, 1e-9);
  }
  ASSERT_EQ(QEXITPSDatumTarget_var(target)->SetDftOption(false), S_OK);
  ASSERT_EQ(drawn->SetAngle(30), S_OK);
  EXPECT_EQ(extended->UpdateMovableOrientation(), E_FAIL) << "no longer movable";
  double angle = -1;
  EXPECT_EQ(drawn->GetAngle(angle), S_OK);
  EXPECT_EQ(angle, 30);
}

// A target's drafting option and its size display are written and read back; a target without them
// refuses both, and a face of three edges has no form.
TEST_F(datums, ATargetsOptionAndSizeDisplayAreItsOwnAndATriangleHasNoForm) {
  DatumPart part;
  const QEXISpecObject_var wedge = part.Part.Wedge(20, 10, 5, 0);
  part.Look();
  const QEX_var<QEXITPS> datum = part.Datum(part.Part.FaceAt({2, 2, 0}), L"A");
  const QEX_var<QEXITPS> target = part.Target(datum, part.Part.FaceAt({2, 2, 5}));
  const QEXITPSDatumTarget_var basic(target);
  const QEXIKEBDatumTarget_var extended(target);
  for (const bool option : {true, false}) {
    ASSERT_EQ(basic->SetDftOption(option), S_OK);
    bool read = !option;
    EXPECT_EQ(basic->GetDftOption(&read), S_OK);
    EXPECT_EQ(read, option);
  }
  EXPECT_EQ(basic->GetDftOption(nullptr), E_FAIL);
  for (const int display : {0, 2}) {
    ASSERT_EQ(extended->SetSizeDisplay(display), S_OK);
    int read = -1;
    EXPECT_EQ(extended->GetSizeDisplay(&read), S_OK);
    EXPECT_EQ(read, display);
  }

  // The top of the wedge is a triangle.
  int form = -7;
  ASSERT_EQ(extended->GetForm(&form), S_OK);
  int kind = -1;
  EXPECT_EQ(extended->ComputeFormFromGeometry(&kind, true), E_FAIL);
  EXPECT_EQ(kind, 0);
  int after = -8;
  EXPECT_EQ(extended->GetForm(&after), S_OK);
  EXPECT_EQ(after, form) << "the form is left as it was";

  QEXISpecObject_var bare;
  const auto container = QEX_var<QEXIContainer>::Adopt(QEXISpecObject_var(datum)->GetContainer());
  ASSERT_EQ(container->CreateFeature("QEXTPSTarget", "bare", bare.Out()), S_OK);
  const QEXIKEBDatumTarget_var lacking(bare);
  EXPECT_EQ(lacking->SetSizeDisplay(1), E_FAIL);
  int display = 5;
  EXPECT_EQ(lacking->GetSizeDisplay(&display), E_FAIL);
  EXPECT_EQ(display, 5);
  bool option = false;
  EXPECT_EQ(QEXITPSDatumTarget_var(bare)->SetDftOption(true), E_FAIL) << "no drafting symbol";
  EXPECT_EQ(QEXITPSDatumTarget_var(bare)->GetDftOption(&option), E_FAIL);
}

// A restricted area is valid where its area lies on its surface: on the face, also along an edge of
// it; touching the face only, it is in contact, and apart from it, disjoined. Its TTRS are read and
// its first one replaced only while it has exactly two.
TEST_F(datums, ARestrictedAreaLyingOnItsFaceIsValidAndHasTwoTTRS) {
  DatumPart part;
  const QEXISpecObject_var block = part.Part.Block(20, 10, 5);
  const QEXFaceName top = QEXPartAuthoring::NameOf(block, "Top");
  const QEX_var<QEXITTRS> surface = TTRSOfCell(part, part.Part.Face(top).Get());
  const QEX_var<QEXITTRS> topEdges =
      CompositeOf(part, {TTRSOfCell(part, part.Part.EdgeAt({10, 0, 5}).Get()),
                         TTRSOfCell(part, part.Part.EdgeAt({20, 5, 5}).Get())});
  const QEX_var<QEXITPS> area = part.Annotations.RestrictedArea(top, top);
  ExpectAreaStatuses(
      area, surface,
      {
          {"two edges of the face", topEdges, 1, ""},
          {"an edge of the face", TTRSOfCell(part, part.Part.EdgeAt({0, 5, 5}).Get()), 1, ""},
          {"a face meeting it along an edge", TTRSOfCell(part, part.Part.Face(block, "Front").Get()), 2,
           "TPSRuleRestrictedAreaInContact "},
          {"an edge of the bottom", TTRSOfCell(part, part.Part.EdgeAt({10, 0, 0}).Get()), 2,
           "TPSRuleRestrictedAreaDisjoined "},
      });
  StandOn(area, {surface, topEdges});
  const QEXIKEBRestrictedArea_var restricted(area);
  EXPECT_EQ(restricted->SetFirstTTRS(nullptr), E_INVALIDARG);
  const QEX_var<QEXITTRS> composite =
      CompositeOf(part, {surface, TTRSOfCell(part, part.Part.Face(block, "Front").Get())});
  ASSERT_EQ(restricted->SetFirstTTRS(composite.Get()), S_OK);
  QEX_var<QEXITTRS> first;
  QEX_var<QEXITTRS> second;
  ASSERT_EQ(restricted->GetFirstTTRS(first.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(first.Get(), composite.Get()));
  ASSERT_EQ(restricted->GetSecondTTRS(second.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(second.Get(), topEdges.Get())) << "the area stays second";
  EXPECT_EQ(TTRSCount(area), 2);

  StandOn(area, {surface, topEdges, surface});
  EXPECT_EQ(restricted->GetSecondTTRS(second.Out()), E_FAIL);
  EXPECT_TRUE(second.IsNull());
  EXPECT_EQ(restricted->SetFirstTTRS(surface.Get()), E_FAIL);
  EXPECT_TRUE(QEXComCmp(TTRSAt(area, 0).Get(), surface.Get()));
}

// A slot across the top of a block parts it in two: each half is a region lying on the slotted top,
// valid as the area of a restricted area of it; the slot's floor lies apart from it.
TEST_F(datums, AHalfOfASlottedTopIsARegionLyingOnIt) {
  DatumPart part;
  const QEXISpecObject_var block = part.Part.Block(20, 10, 5);
  part.Part.Slot({10, 5, 5}, {0, 1, 0}, {0, 0, -1}, 30, 2, 2);
  const QEXFaceName top = QEXPartAuthoring::NameOf(block, "Top");
  std::vector<QEXFace_var> halves;
  ASSERT_EQ(part.Part.Part().Faces(top, halves), S_OK);
  ASSERT_EQ(halves.size(), 2u) << "the top in two";
  const QEX_var<QEXITTRS> left = TTRSOfCell(part, halves[0].Get());
  const QEX_var<QEXITTRS> right = TTRSOfCell(part, halves[1].Get());
  const QEX_var<QEXITTRS> surface = CompositeOf(part, {left, right});
  const QEX_var<QEXITPS> area = part.Annotations.RestrictedArea(top, top);
  ExpectAreaStatuses(
      area, surface,
      {
          {"a half of the top", left, 1, ""},
          {"the other half", right, 1, ""},
          {"the slot's floor", TTRSOfCell(part, part.Part.Face(part.Part.FaceAt({10, 5, 3})).Get()), 2,
           "TPSRuleRestrictedAreaDisjoined "},
      });
}

// A target drawn without semantics shows as its size the text of the last of its complementary texts
// whose leader ends on its symbol; a later text whose leader ends elsewhere changes nothing.
TEST_F(datums, ATargetWithoutSemanticsShowsTheLastTextThatLeadsToIt) {
  DatumPart part;
  const QEXISpecObject_var block = part.Part.Block(20, 10, 5);
  part.Look();
  const QEXFaceName top = QEXPartAuthoring::NameOf(block, "Top");
  const QEX_var<QEXITPS> datum = part.Datum(QEXPartAuthoring::NameOf(block, "Bottom"), L"A");
  QEXIDftView_var view;
  ASSERT_EQ(QEXIKEBDrawable_var(datum)->GetDftView(view.Out()), S_OK);
  // The target and another symbol, drawn in the datum's view.
  const auto symbol = [&](const char* iUpper) {
    QEXISpecObject_var drawn;
    EXPECT_EQ(QEXCreateDrwSymbol(view.Get(), kQEXDrwDatumTargetLateType, "Target", {40, 20}, drawn), S_OK);
    QEXIDftDatumTarget_var(drawn)->SetUpperLabel(iUpper);
    QEXIDftDatumTarget_var(drawn)->SetLowerLabel("A1");
    return drawn;
  };
  const QEXISpecObject_var drawn = symbol("8");
  const QEXISpecObject_var elsewhere = symbol("3");
  QEX_var<QEXITPSNonSemanticTarget> made;
  ASSERT_EQ(QEXITPSFactory_var(part.Annotations.Set())->CreateNonSemanticTarget(made.Out()), S_OK);
  const QEX_var<QEXITPS> target(made);
  ASSERT_EQ(QEXIKEBDrawable_var(target)->SetAnnotation(drawn.Get()), S_OK);
  ASSERT_EQ(target->GetImpl()->AddDelegatedInterface(drawn->GetImpl()), 0);
  EXPECT_EQ(Strings(target), (std::vector<std::string>{"(8)", "(A1)"})) << "its symbol's own size";

  // Texts that stand on nothing take the target's geometry, none, as its complementary texts.
  const auto text = [&](const char* iText, const QEXISpecObject_var& iLeadsTo) {
    const QEX_var<QEXITPS> made = part.Annotations.Text(top, QEXUnicodeString(iText), {60, 20}, {5, 5});
    EXPECT_EQ(FirstLeader(made)->AttachPosition(iLeadsTo.Get()), S_OK);
    StandOn(made, {});
    return made;
  };
  QEXListValQEXBaseUnknown_var members;
  for (const QEX_var<QEXITPS>& member : {text("4x6", drawn), text("5x7", drawn), text("9x9", elsewhere)})
    members.Append(QEXBaseUnknown_var(member.Get()));
  ASSERT_EQ(QEXIKEBPrincipalFeature_var(target)->SetComplementaryFeatures(members), S_OK);
  const std::vector<std::string> lines = Strings(target);
  ASSERT_GE(lines.size(), 3u) << "the group's header first";
  EXPECT_EQ(lines[1], "(5x7)") << "the second text, the last that leads to the target";
  EXPECT_EQ(lines[2], "(A1)");
}
