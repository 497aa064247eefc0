/*
 * Checks the text lines that annotations give as their representation strings, character by
 * character. A test makes an annotation, ties it to a drafting element such as a frame, dimension
 * or symbol, fills that element, and reads the lines through Strings. FramedBlock makes the
 * drafting elements directly and delegates the annotation to them, while AuthoredBlock places
 * annotations through the authoring layer and reaches the element as the annotation's counterpart.
 * The drafting standard is imported when the block is constructed, so a test of several standards
 * needs a new block for each.
 */
#include <string>
#include <vector>

#include "QEXTPSFeature/QEXAnnotationTesting.h"
#include "QEXTestFixture.h"
#include "authoring/QEXAnnotationAuthoring.h"
#include "authoring/QEXPartAuthoring.h"
#include "documents/QEXApplicativeContainer.h"
#include "documents/QEXPartDocument.h"
#include "drafting/QEXAnnIndicators.h"
#include "drafting/QEXDbiStandardSwitchToolbox.h"
#include "drafting/QEXDrwViewType.h"
#include "drafting/QEXIDftCoordDimension.h"
#include "drafting/QEXIDftDatumFeature.h"
#include "drafting/QEXIDftDatumTarget.h"
#include "drafting/QEXIDftGDT.h"
#include "drafting/QEXIDrwDimDimension.h"
#include "drafting/QEXIDrwDimDimensionMdl.h"
#include "drafting/QEXIDrwFactory.h"
#include "drafting/gdt/QEXDrwGDTKinds.h"
#include "drafting/gdt/QEXDrwSymbolKinds.h"
#include "drafting/views/QEXDrwView.h"
#include "features/QEXAttributes.h"
#include "features/QEXIContainer.h"
#include "features/QEXISpecAttrAccess.h"
#include "math/QEXMathPlane.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXLateType.h"
#include "tolerancing/QEXIKEBPrincipalFeature.h"
#include "tolerancing/QEXIKEBRepresentationStrings.h"
#include "tolerancing/QEXIKEBSet.h"
#include "tolerancing/QEXITPSDimensionLimits.h"
#include "tolerancing/QEXITPSRoughness.h"
#include "tolerancing/QEXITPSView.h"

namespace {
using annotations = QEXTestFixture;

// The holed block with a front view in its drafting container, under a drafting standard (ISO unless
// told): annotations are drawn in it by the drafting elements that they answer for.
struct FramedBlock : AnnotatedBlock {
  // Only stores the standard; the view and the import happen in the member initialisers that
  // follow it.
  explicit FramedBlock(const char* iStandard = "ISO") : Standard(iStandard) {}

  // Has to stay declared before View: members are initialised in the order of declaration, and
  // View's initialiser reads both Standard and Drafting.
  const char* Standard;
  QEXFeatureContainer& Drafting = Document.Applicative(kQEXDraftingContainerKind);
  // Made by a lambda called on the spot, so the view exists and the standard is imported before a
  // test can add an element. Failures are recorded without ending the construction.
  QEXISpecObject_var View = [this] {
    QEXISpecObject_var view;
    EXPECT_EQ(QEXIDrwFactory_var(&Drafting)->CreateDrwView(QEXISpecObject::kIID,
                                                           reinterpret_cast<void**>(view.Out())),
              S_OK);
    // The plane passes through the origin and is spanned by x and z, so the block's height appears
    // in the view.
    EXPECT_EQ(QEXSetDrwViewPlane(view.Get(), QEXMathPlane(QEXMathO, {1, 0, 0}, {0, 0, 1})), S_OK);
    EXPECT_EQ(QEXDbiStandardSwitchToolbox::ImportDftStandard(static_cast<QEXObject*>(&Drafting), Standard),
              S_OK);
    return view;
  }();

  // An annotation of the kind drawn by a new frame of those rows: its characteristic, then its boxes.
  QEX_var<QEXITPS> Framed(const char* iKind,
                          std::vector<std::pair<QEXDftToleranceSymbol, std::vector<const char*>>> iRows,
                          QEXIDftGDT_var& oFrame) {
    // Fills a new frame first and then ties a new annotation to it. oFrame is overwritten on each
    // call, so a test that reuses one variable holds only the latest frame. Unlike DrawnBy, it
    // does not aggregate the annotation in a set.
    QEXISpecObject_var element;
    EXPECT_EQ(QEXCreateDrwSymbol(View.Get(), kQEXDrwGDTLateType, "Frame", {}, element), S_OK);
    oFrame = QEXIDftGDT_var(element.Get());
    // Frame rows count from 1 while the vector counts from 0, hence the shift by one.
    for (std::size_t row = 1; row <= iRows.size(); ++row) {
      const auto& [symbol, boxes] = iRows[row - 1];
      const int position = static_cast<int>(row);
      oFrame->AddRow(position, nullptr);
      oFrame->SetRowMode(position, static_cast<int>(symbol));
      // The first box is there as soon as the row is added and is only fetched; every further box
      // has to be added, which also returns its text editor.
      for (std::size_t box = 0; box < boxes.size(); ++box) {
        QEXIDftTextRangeEditor_var text;
        if (box == 0)
          oFrame->GetBoxText(position, 0, text.Out());
        else
          oFrame->AddBox(position, static_cast<int>(box), text.Out());
        text->SetString(boxes[box], 0);
      }
    }
    QEX_var<QEXITPS> annotation = Annotation(iKind);
    // From here on the annotation answers for the interfaces of the drafting element, which is how
    // its strings are read from the frame.
    EXPECT_EQ(annotation->GetImpl()->AddDelegatedInterface(element->GetImpl()), 0);
    return annotation;
  }
};

// A 100 x 60 x 20 block, its annotation set under a drafting standard (ISO unless told) and a front
// view, in which annotations are placed as an application's commands place them.
struct AuthoredBlock {
  // The body runs after all members are initialised, so the standard is imported when the view
  // already exists.
  explicit AuthoredBlock(const char* iStandard = "ISO") {
    QEX_var<QEXIContainer> drafting;
    EXPECT_EQ(Annotations.Set()->GetDrwContainer(drafting.Out()), S_OK);
    EXPECT_EQ(QEXDbiStandardSwitchToolbox::ImportDftStandard(drafting.Get(), iStandard), S_OK);
  }

  // The order of these members is a dependency chain: the part needs the document, the block and
  // the annotations need the part, and the view needs the annotations.
  QEXPartDocument Document;
  QEXPartAuthoring Part{Document};
  QEXISpecObject_var Block = Part.Block(100, 60, 20);
  QEXAnnotationAuthoring Annotations{Part};
  QEX_var<QEXITPSView> View =
      Annotations.View(QEXDrwViewType::Projection, QEXMathPlane(QEXMathO, {1, 0, 0}, {0, 0, 1}));

  // Names a face by its role on the block, such as "Top", so tests need not select it by
  // coordinates.
  QEXFaceName Face(const char* iRole) const { return QEXPartAuthoring::NameOf(Block, iRole); }
};

// A set of the part that aggregates the annotation, which then follows the drafting standard.
void Aggregate(FramedBlock& ioPart, const QEX_var<QEXITPS>& iAnnotation) {
  QEXISpecObject_var set = ioPart.Set();
  QEX_var<QEXIEarlySpec>(set)->AddBloc("QEXTPSFeaturesData", "AgregatedBloc", 1, 0, 1);
  QEX_var<QEXISpecAttrAccess> owner(set);
  // A failed assertion leaves only this helper; the calling test goes on and would read an
  // annotation that belongs to no set.
  ASSERT_EQ(owner->SetListItem(owner->GetAttrKey("_FtrList"), iAnnotation.Get()), S_OK);
}

// An annotation of the kind that answers for the drafting element, in a set of the part.
QEX_var<QEXITPS> DrawnBy(FramedBlock& ioPart, const char* iKind, const QEXISpecObject_var& iElement) {
  // The counterpart of Framed for an element that already exists. Several annotations may be tied
  // to the same element, which the test of texts and symbols uses.
  QEX_var<QEXITPS> annotation = ioPart.Annotation(iKind);
  EXPECT_EQ(annotation->GetImpl()->AddDelegatedInterface(iElement->GetImpl()), 0);
  Aggregate(ioPart, annotation);
  return annotation;
}

// A drafting dimension between the block's top and bottom faces, 25 apart.
QEXISpecObject_var Height(FramedBlock& ioPart) {
  // Resized before the dimension is created, so the value is measured on the new height.
  ioPart.Author.SetSize(ioPart.Block, "Height", 25);
  // Holds the references to the two faces; the list of raw pointers below owns nothing, so this
  // vector must live until the dimension is created.
  std::vector<QEXIBRepAccess_var> faces;
  for (const char* role : {"Top", "Bottom"})
    faces.push_back(ioPart.Author.Select({{QEXPartAuthoring::NameOf(ioPart.Block, role)}}));
  std::vector<QEXBaseUnknown*> elements{faces[0].Get(), faces[1].Get()};
  QEXISpecObject_var dimension;
  EXPECT_EQ(QEXCreateDrwDimension(ioPart.View.Get(), elements, {}, dimension), S_OK);
  return dimension;
}

// Goes from the dimension to its value and on to the main component, which carries the tolerance
// and the texts.
QEXIDrwDimValueComponent_var MainValue(const QEXISpecObject_var& iDimension) {
  QEXIDrwDimValue_var value;
  QEXIDrwDimValueComponent_var main;
  EXPECT_EQ(QEXIDrwDimDimension_var(iDimension.Get())->GetValue(value.Out()), S_OK);
  EXPECT_EQ(value->GetMainValue(main.Out()), S_OK);
  return main;
}

// Gives the value a numerical tolerance of those deviations in that format.
void Tolerate(const QEXIDrwDimValueComponent_var& iValue, const char* iFormat, double iUpper, double iLower) {
  // The deviations are in millimetres and signed, relative to the value: 0.2 and -0.1 on 25 stand
  // for limits of 25.2 and 24.9.
  QEXIDrwDimTolerance_var tolerance;
  ASSERT_EQ(iValue->GetTolerance(tolerance.Out()), S_OK);
  // The type is set to numerical first, so that the two deviations are taken as numbers.
  tolerance->SetToleranceType(static_cast<int>(QEXDrwDimToleranceType::Numerical));
  tolerance->SetFormatName(iFormat);
  tolerance->SetUpperValue(iUpper);
  tolerance->SetLowerValue(iLower);
}

// Reads the lines and checks the result code, S_OK unless told. They are returned as standard
// strings so that a mismatch is printed readably.
std::vector<std::string> Strings(const QEX_var<QEXITPS>& iAnnotation, HRESULT iExpected = S_OK) {
  QEXListValQEXUnicodeString strings;
  // A stale entry is put in beforehand: the call must clear the list, also when it fails, or "left
  // over" would turn up among the lines.
  strings.Append("left over");
  EXPECT_EQ(QEXITPSRepresentationStrings_var(iAnnotation)->GetRepresentationStrings(strings), iExpected);
  std::vector<std::string> lines;
  for (int line = 1; line <= strings.Size(); ++line) lines.push_back(strings[line].ConvertToChar());
  return lines;
}

// Replaces the text of a box that already exists; rows count from 1, and row 0 holds the texts
// around the frame.
void SetText(QEXIDftGDT& iFrame, int iRow, int iBox, const char* iText) {
  QEXIDftTextRangeEditor_var text;
  ASSERT_EQ(iFrame.GetBoxText(iRow, iBox, text.Out()), S_OK);
  text->SetString(iText, 0);
}

TEST_F(annotations, AToleranceIsWrittenAsItsFrameRowByRow) {
  FramedBlock part;
  QEXIDftGDT_var frame;
  const QEX_var<QEXITPS> flatness =
      part.Framed("QEXTPSToleranceWithoutDRF", {{QEXDftToleranceSymbol::Flatness, {"0.05"}}}, frame);
  // The pattern for all frames: the characteristic, then the boxes, separated by bars within
  // square brackets.
  EXPECT_EQ(Strings(flatness), std::vector<std::string>{"[⏥|0.05]"});

  // A composite frame writes its characteristic once; empty boxes are left out; the texts around the
  // frame come first and last.
  const QEX_var<QEXITPS> position = part.Framed("QEXTPSToleranceWithDRF",
                                                {{QEXDftToleranceSymbol::Position, {"⌀0.1", "A", "", "C"}},
                                                 {QEXDftToleranceSymbol::Position, {"⌀0.05", "A"}},
                                                 {QEXDftToleranceSymbol::Perpendicularity, {""}}},
                                                frame);
  // The texts around the frame have to be added before SetText can fetch them. Box 0 of row 0 is
  // then the upper text and box 1 the lower.
  frame->AddUpperText(nullptr);
  frame->AddLowerText(nullptr);
  SetText(*frame, 0, 0, "4X");
  SetText(*frame, 0, 1, "EACH");
  // The empty third box of the first row disappears without leaving a double bar. The second row
  // repeats Position and so shows a blank, while the third has a new characteristic and, its only
  // box being empty, shows just that.
  EXPECT_EQ(Strings(position),
            (std::vector<std::string>{"4X", "[⌖|⌀0.1|A|C]", "[ |⌀0.05|A]", "[⟂]", "EACH"}));

  // A frame without a characteristic on its first row shows a blank in its place.
  const QEX_var<QEXITPS> none =
      part.Framed("QEXTPSNonSemanticGDT", {{QEXDftToleranceSymbol::NoTolerance, {"0.2"}}}, frame);
  EXPECT_EQ(Strings(none), std::vector<std::string>{"[ |0.2]"});
}

TEST_F(annotations, ARowsIndicatorsFollowItInTheirForms) {
  FramedBlock part;
  QEXIDftGDT_var frame;
  const QEX_var<QEXITPS> straightness =
      part.Framed("QEXTPSToleranceWithoutDRF", {{QEXDftToleranceSymbol::Straightness, {"0.1"}}}, frame);
  // The indicators are reached through the frame itself, and the 1 passed below is the row they
  // belong to.
  const QEXIAnnIndicatorSet_var indicators(frame);
  using Kind = QEXAdjacentIndicatorKind;
  // The same content is added in four forms, so that the lines differ only in the marks around it:
  // "<" for leading, "<" and ">" for enclosed, "O" for ringed and "<-" for pointing.
  for (const auto kind : {Kind::Leading, Kind::Enclosed, Kind::Ringed, Kind::Pointing})
    ASSERT_EQ(indicators->AddAdjacentIndicator(1, static_cast<int>(kind), "<PARALLEL>", "B", nullptr), S_OK);
  // The inline text is written after all the adjacent indicators, without brackets.
  ASSERT_EQ(indicators->SetInlineIndication(1, "ACS"), S_OK);
  EXPECT_EQ(Strings(straightness), std::vector<std::string>{"[⏤|0.1]<[∥|B]<[∥|B]>O[∥|B]<-[∥|B]ACS"});
}

TEST_F(annotations, AGroupNumbersItsMembersAfterTheirPrincipal) {
  FramedBlock part;
  QEXIDftGDT_var frame;
  const QEX_var<QEXITPS> tolerance =
      part.Framed("QEXTPSToleranceWithoutDRF", {{QEXDftToleranceSymbol::Flatness, {"0.05"}}}, frame);
  const QEX_var<QEXITPS> first =
      part.Framed("QEXTPSNonSemanticGDT", {{QEXDftToleranceSymbol::Flatness, {"0.1"}}}, frame);
  const QEX_var<QEXITPS> text = part.Annotation("QEXTPSText");  // undrawn: no lines of its own
  // Of a kind that can have a frame but was given none, so it fails on its own yet still takes a
  // number in the group.
  const QEX_var<QEXITPS> unframed = part.Annotation("QEXTPSNonSemanticGDT");
  QEXListValQEXBaseUnknown_var members;
  for (const QEX_var<QEXITPS>& member : {first, text, unframed})
    members.Append(QEXBaseUnknown_var(member.Get()));
  // Only the principal gets the list of members, which is why the group is written from there and
  // not from a member.
  ASSERT_EQ(QEXIKEBPrincipalFeature_var(tolerance)->SetComplementaryFeatures(members), S_OK);

  // The principal is number 0 and the members follow from 1 in list order, each with a header of
  // number and type label. A member that has no lines adds its header alone, as #2 and #3 do.
  EXPECT_EQ(Strings(tolerance),
            (std::vector<std::string>{"#0 (Geometrical tolerance)", "[⏥|0.05]", "#1 (Geometrical tolerance)",
                                      "[⏥|0.1]", "#2 (Text)", "#3 (Geometrical tolerance)"}));
  // A member lists its own lines alone, and one without any has none.
  EXPECT_EQ(Strings(first), std::vector<std::string>{"[⏥|0.1]"});
  // Read alone the same annotation answers E_FAIL, while the group that contains it still answers
  // S_OK.
  EXPECT_TRUE(Strings(unframed, E_FAIL).empty());
}

// A member without strings of its own (a restricted area, as stored data may list one) keeps its
// number: the next header is 3. A principal without lines of its own still heads its group.
TEST_F(annotations, AGroupSkipsAMemberWithoutStringsAndKeepsItsNumber) {
  FramedBlock part;
  QEXIDftGDT_var frame;
  const QEX_var<QEXITPS> first =
      part.Framed("QEXTPSNonSemanticGDT", {{QEXDftToleranceSymbol::Flatness, {"0.05"}}}, frame);
  const QEX_var<QEXITPS> third =
      part.Framed("QEXTPSNonSemanticGDT", {{QEXDftToleranceSymbol::Flatness, {"0.1"}}}, frame);
  const QEX_var<QEXITPS> area = part.Annotation("QEXTPSRestrictedArea");
  // Makes sure of the premise: the area really lacks the strings interface, so it is skipped for
  // that reason and not for missing lines.
  ASSERT_FALSE(QEXIKEBRepresentationStrings_var(area));
  const QEX_var<QEXITPS> principal = part.Annotation("QEXTPSText");  // undrawn: no lines of its own
  QEXListValQEXBaseUnknown_var members;
  // Only the two tolerances go through the interface; the area is put between them afterwards in
  // the stored list.
  for (const QEX_var<QEXITPS>& member : {first, third}) members.Append(QEXBaseUnknown_var(member.Get()));
  ASSERT_EQ(QEXIKEBPrincipalFeature_var(principal)->SetComplementaryFeatures(members), S_OK);
  const Attribute<QEXISpecObject_var> complementary{"ComplementaryTPSs"};
  QEXAttributes stored(principal.Get());
  // Position 2 held the third annotation and now holds the area; the next write puts the third
  // back at position 3. The stored list is then first, area, third.
  ASSERT_EQ(stored.Write(complementary, QEXISpecObject_var(area.Get()), 2), S_OK);
  ASSERT_EQ(stored.Write(complementary, QEXISpecObject_var(third.Get()), 3), S_OK);

  // There is no header #2: the area is passed over completely, but the count goes on, so the last
  // member is #3.
  EXPECT_EQ(Strings(principal),
            (std::vector<std::string>{"#0 (Text)", "#1 (Geometrical tolerance)", "[⏥|0.05]",
                                      "#3 (Geometrical tolerance)", "[⏥|0.1]"}));
}

// Every kind's class serves the model's strings interface itself, as an adapter, and the plain one
// through a tie.
TEST_F(annotations, EveryKindServesItsStringsItselfAndThePlainInterfaceThroughATie) {
  AnnotatedBlock part;
  for (const char* type :
       {"QEXTPSBasicDim", "QEXTPSNonSemanticDimension", "QEXTPSDimension", "QEXTPSCoordDim",
        "QEXTPSNonSemanticGDT", "QEXTPSToleranceWithoutDRF", "QEXTPSToleranceWithDRF", "QEXTPSDatum",
        "QEXTPSNonSemanticDatum", "QEXTPSTarget", "QEXTPSNonSemanticTarget", "QEXTPSReferenceFrame",
        "QEXTPSText", "QEXTPSFlagNote", "QEXTPSNoa", "QEXTPSRoughness", "QEXTPSWeld"}) {
    SCOPED_TRACE(type);
    const QEXLateType* lateType = QEXLateType::Find(type);
    ASSERT_NE(lateType, nullptr);
    // The lookup is made in the dictionary of the late type, so no annotation of the kind has to
    // be created.
    const QEXDictionaryEntry* own =
        QEXDictionary::Find(*lateType, QEXIKEBRepresentationStrings::kIID, nullptr);
    const QEXDictionaryEntry* plain =
        QEXDictionary::Find(*lateType, QEXITPSRepresentationStrings::kIID, nullptr);
    ASSERT_NE(own, nullptr);
    ASSERT_NE(plain, nullptr);
    // The kinds differ on purpose: the model's interface is implemented by the class directly, the
    // plain one is reached through a tie to it.
    EXPECT_EQ(own->Kind, QEXCreatorKind::Adapter);
    EXPECT_EQ(plain->Kind, QEXCreatorKind::Tie);
    // One class behind both entries means that the two interfaces cannot give different lines.
    EXPECT_EQ(own->Class, plain->Class);
  }
}

TEST_F(annotations, TagsAreTheCharactersOfTheDrawingsStandard) {
  FramedBlock part;
  QEXIDftGDT_var frame;
  const QEX_var<QEXITPS> framed =
      part.Framed("QEXTPSToleranceWithoutDRF", {{QEXDftToleranceSymbol::Flatness, {"0.05"}}}, frame);
  const QEXIKEBRepresentationStrings_var strings(framed);
  // Filled beforehand so that the test can tell an untouched output from one that was emptied.
  QEXUnicodeString text("kept");
  EXPECT_EQ(strings->ConvertTagToText("<DIAMETER>", text), S_OK);
  EXPECT_EQ(text, QEXUnicodeString("⌀"));
  text = "kept";
  // An empty tag and an unknown one both fail and must leave the output as it was, which the check
  // on "kept" after them confirms.
  EXPECT_EQ(strings->ConvertTagToText("", text), E_FAIL);
  EXPECT_EQ(strings->ConvertTagToText("<NOSUCHTAG>", text), E_FAIL);
  EXPECT_EQ(text, QEXUnicodeString("kept"));
  // The tag is a known one, but this annotation was tied to no drafting element, so there is no
  // standard to look it up in.
  EXPECT_EQ(QEXIKEBRepresentationStrings_var(part.Annotation("QEXTPSToleranceWithDRF"))
                ->ConvertTagToText("<DIAMETER>", text),
            E_FAIL)
      << "no drafting representation";
  EXPECT_EQ(strings->GetTypeLabel(), QEXUnicodeString("Geometrical tolerance"));
}
}  // namespace

namespace {
TEST_F(annotations, ADimensionWritesItsValueAndToleranceInItsFormatsForm) {
  // One tolerance format with the line expected under each standard.
  struct Case {
    const char* Format;
    const char* ISO;
    const char* ASME;  // the lower limit first; numbers as dimensions are written, not tolerance frames
  };
  // All rows are the value 25 with deviations +0.2 and -0.1. Formats that write limits show the
  // sums instead, 25 + 0.2 = 25.2 and 25 - 0.1 = 24.9, and a row where the ISO and ASME texts
  // agree keeps its order under both.
  const Case cases[] = {
      {"TOL_NUM2", "25[+0.2]-[-0.1]", "25[-0.1]-[+0.2]"},
      {"ISONUM", "25[+0.2]-[-0.1]", "25[-0.1]-[+0.2]"},  // a name shorter than the others
      {"TOL_NUM1", "25(+0.2/-0.1)", "25(+0.2/-0.1)"},    // the format's own separators
      {"TOL_RES1", "25.2/24.9", "25.2/24.9"},            // limits in place of the value
      {"TOL_RES2", "[25.2]-[24.9]", "24.9-25.2"},
      {"TOL_ALP1", "25[+0.2] - [-0.1]", "25[-0.1] - [+0.2]"},  // a designation (none here), then both
      {"MTL_A1N2", "25", "25"},
      {"OWN_FMT", "25+0.2-0.1", "25+0.2-0.1"},  // a format the standard has no row for
      {"", "25", "25"},                         // no format
      {"   ", "25", "25"},                      // a blank format
  };
  for (const char* standard : {"ISO", "ASME"}) {
    for (const Case& each : cases) {
      SCOPED_TRACE(std::string(standard) + " " + each.Format);
      // A new block for each pair of standard and format, so no tolerance or standard carries over
      // from the case before.
      FramedBlock part(standard);
      const QEXISpecObject_var dimension = Height(part);
      // The tolerance is set on the drafting dimension before the annotation is tied to it; the
      // lines are read from the element afterwards.
      Tolerate(MainValue(dimension), each.Format, 0.2, -0.1);
      const QEX_var<QEXITPS> annotation = DrawnBy(part, "QEXTPSDimension", dimension);
      const bool iso = std::string(standard) == "ISO";
      EXPECT_EQ(Strings(annotation), std::vector<std::string>{iso ? each.ISO : each.ASME});
    }
  }

  // The value follows the faces through an update, the tolerance stays; a zero deviation has no sign.
  AuthoredBlock part;
  part.Part.SetSize(part.Block, "Height", 25);
  const QEX_var<QEXITPS> annotation =
      part.Annotations.NonSemanticDimension(part.Face("Top"), part.Face("Bottom"), {120, 10});
  // The authoring layer made the drafting dimension, so it is fetched as the annotation's
  // counterpart. The upper deviation 0 is written as [0], without a plus.
  Tolerate(MainValue(QEXAnnotationAuthoring::Counterpart(annotation)), "TOL_NUM2", 0, -0.1);
  EXPECT_EQ(Strings(annotation), std::vector<std::string>{"25[0]-[-0.1]"});
  // Changing the size alone does not refresh the annotation; the update that follows brings the
  // value from 25 to 30.
  part.Part.SetSize(part.Block, "Height", 30);
  part.Annotations.Update();
  EXPECT_EQ(Strings(annotation), std::vector<std::string>{"30[0]-[-0.1]"});
  EXPECT_EQ(QEXIKEBRepresentationStrings_var(annotation)->GetTypeLabel(), QEXUnicodeString("Dimension"));
}

// A fit on a bore is written as a drawing must give it: the diameter sign, the size, the class and its
// deviations to the micrometre (ISO 286: H7 over 18 up to 30 mm is 0 to +21 um, H8 0 to +33 um).
TEST_F(annotations, AFitOnABoreIsWrittenWithItsSignClassAndDeviations) {
  // A tolerance class and the complete line expected for it on the same bore.
  struct Case {
    const char* Class;
    const char* Written;
  };
  const Case cases[] = {
      {"H7", "⌀20H7[+0.021] - [0]"},
      {"H8", "⌀20H8[+0.033] - [0]"},
  };
  for (const Case& fit : cases) {
    SCOPED_TRACE(fit.Class);
    AuthoredBlock part;
    // Diameter 20 falls within the range over 18 up to 30, so 21 and 33 micrometres become 0.021
    // and 0.033 in the lines.
    const QEXISpecObject_var bore = part.Part.Hole({50, 30, 20}, {0, 0, -1}, 20);
    const QEX_var<QEXITPS> dimension =
        part.Annotations.Dimension(1, QEXPartAuthoring::NameOf(bore, "Side"), {50, 70});
    const QEXITPSDimensionLimits_var limits(dimension);
    // The value type is switched to tabulated before the class is given; only the class is set
    // here, and the deviations in the expected line follow from it.
    ASSERT_EQ(limits->SetValueType(static_cast<int>(QEXTPSDimensionValueType::Tabulated)), S_OK);
    ASSERT_EQ(limits->SetTabulatedValue(QEXUnicodeString(fit.Class).Wide().c_str()), S_OK);
    // The drafting dimension takes over the new limits in the update, so the strings are read only
    // after it.
    part.Annotations.Update();
    EXPECT_EQ(Strings(dimension), std::vector<std::string>{fit.Written});
  }
}

TEST_F(annotations, ADimensionsValuesComeWithTheirTextsAndSymbols) {
  FramedBlock part;
  const QEXISpecObject_var dimension = Height(part);
  const QEXIDrwDimValueComponent_var main = MainValue(dimension);
  Tolerate(main, "TOL_NUM2", 0.2, -0.1);
  QEXIDrwDimValueTexts_var texts;
  ASSERT_EQ(main->GetTextSet(texts.Out()), S_OK);
  // In order: the text before the value, after it, above it and below it. Their spaces are part of
  // the texts, as none are added when the line is put together.
  texts->SetTexts("2X ", " THRU", "above", "below");
  // The symbols stand closer to the value than the texts: "2X ", the diameter sign, 25 with its
  // tolerance, the second symbol, then " THRU".
  texts->SetSymbols("<DIAMETER>", "<NOSUCHTAG>");  // a tag the standard does not write stays
  const QEX_var<QEXITPS> dimensioned = DrawnBy(part, "QEXTPSDimension", dimension);
  // Tied to the same drafting dimension as the annotation above, so any difference between the two
  // results comes from the kind alone.
  const QEX_var<QEXITPS> basic = DrawnBy(part, "QEXTPSBasicDim", dimension);
  EXPECT_EQ(Strings(dimensioned),
            (std::vector<std::string>{"above", "2X ⌀25[+0.2]-[-0.1]<NOSUCHTAG> THRU", "below"}));
  // The dimension still has its tolerance, but a theoretically exact dimension leaves it out.
  EXPECT_EQ(Strings(basic), (std::vector<std::string>{"above", "2X ⌀25<NOSUCHTAG> THRU", "below"}))
      << "no tolerance";
  EXPECT_EQ(QEXIKEBRepresentationStrings_var(basic)->GetTypeLabel(),
            QEXUnicodeString("Theoretically exact dimension"));

  // A dual value shown makes a second group, of the same measure.
  QEXIDrwDimValue_var value;
  QEXIDrwDimDimension_var(dimension.Get())->GetValue(value.Out());
  // Changes the shared drafting dimension, so the annotation needs no update or new link to show
  // the second value.
  ASSERT_EQ(value->SetDualValueMode(1), S_OK);
  // The dual value comes last and bare, because the texts and symbols were set on the main value
  // only.
  EXPECT_EQ(Strings(basic), (std::vector<std::string>{"above", "2X ⌀25<NOSUCHTAG> THRU", "below", "25"}));

  // Without its drafting dimension a dimension has no lines.
  EXPECT_TRUE(Strings(part.Annotation("QEXTPSDimension"), E_FAIL).empty());
}

TEST_F(annotations, ACoordinateDimensionWritesItsCoordinates) {
  FramedBlock part;
  QEXISpecObject_var element;
  // Created without geometry, so that the test can first see the symbol with no point to read.
  ASSERT_EQ(QEXCreateDrwSymbol(part.View.Get(), kQEXDrwCoordDimensionLateType, "Point", {}, element), S_OK);
  const QEX_var<QEXITPS> coordinates = DrawnBy(part, "QEXTPSCoordDim", element);
  EXPECT_TRUE(Strings(coordinates, E_FAIL).empty()) << "no point yet";
  const auto face = [&](const char* iRole) { return QEXPartAuthoring::NameOf(part.Block, iRole); };
  // Three faces meet in one point, the corner at x = 100, y = 60 and z = 20, which are the three
  // lines expected below.
  const QEXIBRepAccess_var corner = part.Author.Select({{face("Right"), face("Back"), face("Top")}});
  ASSERT_EQ(QEXIDrwDimDimensionMdl_var(element.Get())->SetGeometry(1, corner.Get()), S_OK);
  EXPECT_EQ(Strings(coordinates), (std::vector<std::string>{"X = 100", "Y = 60", "Z = 20"}));
  // The planar mode drops one coordinate; only the number of lines is checked, not which two
  // remain.
  ASSERT_EQ(QEXIDftCoordDimension_var(element.Get())->SetMode(static_cast<int>(QEXDftCoordMode::Planar)),
            S_OK);
  EXPECT_EQ(Strings(coordinates).size(), 2u);
}

TEST_F(annotations, DatumsAndTargetsWriteTheirSymbolsTexts) {
  AuthoredBlock part;
  const QEX_var<QEXITPS> datum = part.Annotations.NonSemanticDatum(part.Face("Top"), {40, 40}, {20, 20});
  // The label is set on the drafting element, not on the annotation, so the line shows that the
  // annotation reads it from there.
  ASSERT_EQ(QEXIDftDatumFeature_var(QEXAnnotationAuthoring::Counterpart(datum).Get())->SetLabel("B"), S_OK);
  EXPECT_EQ(Strings(datum), std::vector<std::string>{"[B]"});
  EXPECT_EQ(QEXIKEBRepresentationStrings_var(datum)->GetTypeLabel(), QEXUnicodeString("Datum feature"));

  const QEX_var<QEXITPS> target = part.Annotations.NonSemanticTarget(part.Face("Top"), {60, 40}, {30, 20});
  const QEXIDftDatumTarget_var halves(QEXAnnotationAuthoring::Counterpart(target).Get());
  // The two halves of the target symbol are set separately and each gives a line of its own, the
  // upper one first.
  halves->SetUpperLabel("8");
  halves->SetLowerLabel("A1");
  EXPECT_EQ(Strings(target), (std::vector<std::string>{"(8)", "(A1)"})) << "no size symbol";
  // The size symbol belongs to the upper half, so only the first line changes from (8) to one with
  // the diameter sign.
  halves->SetSizeSymbol(static_cast<int>(QEXDftTargetSizeSymbol::Diameter));
  EXPECT_EQ(Strings(target), (std::vector<std::string>{"(⌀8)", "(A1)"}));
  halves->SetSizeSymbol(static_cast<int>(QEXDftTargetSizeSymbol::Square));
  // The option puts a "<" before both lines, unlike the size symbol, which stays within the upper
  // one.
  halves->SetOption(1);
  EXPECT_EQ(Strings(target), (std::vector<std::string>{"<(□8)", "<(A1)"}));
}

TEST_F(annotations, AWeldWritesItsFixedLineAndKindsWithoutTheirInterfacesNone) {
  FramedBlock part;
  // The weld has no drafting element here and still succeeds, since its line does not depend on
  // one.
  EXPECT_EQ(Strings(part.Annotation("QEXTPSWeld")),
            std::vector<std::string>{"Welding symbol: Unicode string description is not yet supported"});
  struct Kind {
    const char* Type;
    const char* Label;
  };
  // None of these annotations is tied to a drafting element, so each fails with an empty list; the
  // type label is available all the same. For QEXTPSNoa the label is empty.
  for (const Kind& kind :
       {Kind{"QEXTPSText", "Text"}, Kind{"QEXTPSFlagNote", "Flagnote"}, Kind{"QEXTPSNoa", ""},
        Kind{"QEXTPSDatum", "Datum feature"}, Kind{"QEXTPSTarget", "Datum target"},
        Kind{"QEXTPSReferenceFrame", "Datum system"}, Kind{"QEXTPSCoordDim", "Coordinate dimension"}}) {
    SCOPED_TRACE(kind.Type);
    const QEX_var<QEXITPS> annotation = part.Annotation(kind.Type);
    EXPECT_TRUE(Strings(annotation, E_FAIL).empty());
    EXPECT_EQ(QEXIKEBRepresentationStrings_var(annotation)->GetTypeLabel(), QEXUnicodeString(kind.Label));
  }
}

// A roughness symbol writes its process and each filled field, worded after its standard's vocabulary:
// ISO numbers the requirements among those filled.
TEST_F(annotations, ARoughnessWritesItsFilledFieldsInItsStandardsWords) {
  // One symbol: the standard, the process code, the fields to fill as position and text, and the
  // lines expected in order.
  struct Case {
    const char* Standard;
    int Process;
    std::vector<std::pair<int, const char*>> Fields;
    std::vector<std::string> Lines;
  };
  // Field positions mean different things in the two standards. Under ASME, position 2 alone is
  // the maximum roughness, but with position 1 filled it becomes the minimum. Under ISO, the
  // requirements are positions 9, 5 and 6 in that order: a single one is just "Requirement",
  // several are numbered without gaps, so 9 and 6 become first and second. The text "unread" marks
  // fields that must not appear.
  const Case cases[] = {
      {"ASME",
       1,
       {{2, "3.2"}},
       {"Surface texture", "Material Removal Required", "Maximum roughness average (Ra): 3.2"}},
      {"ASME",
       2,
       {{1, "6.3"}, {2, "1.6"}, {3, "0.2"}, {4, "ground"}, {5, "0.8"}, {7, "X"}},
       {"Surface texture", "Material Removal Prohibited", "Maximum roughness average (Ra): 6.3",
        "Minimum roughness average (Ra): 1.6", "Production method: ground",
        "Roughness cutoff or sampling length / Roughness value other than Ra: 0.8", "Direction of lay: X",
        "Minimum material removal requirement: 0.2"}},
      {"ASME",  // the older vocabulary writes no sixth or eighth field
       0,
       {{6, "Rz 4"}, {8, "unread"}, {2, "3.2"}},
       {"Surface texture", "Any manufacturing process permitted", "Maximum roughness average (Ra): 3.2"}},
      {"ISO",
       0,
       {{6, "Rz 4"}},
       {"Surface texture", "Any manufacturing process permitted", "Requirement: Rz 4"}},
      {"ISO",  // nor ISO the eighth
       1,
       {{8, "unread"}, {9, "Ra 1.6"}},
       {"Surface texture", "Removal of material required", "Requirement: Ra 1.6"}},
      {"ISO",
       1,
       {{9, "Ra 1.6"}, {6, "Rz 4"}},
       {"Surface texture", "Removal of material required", "First requirement :Ra 1.6",
        "Second requirement: Rz 4"}},
      {"ISO",
       1,
       {{5, "Ra 0.8"}, {6, "Rz 4"}},
       {"Surface texture", "Removal of material required", "First requirement :Ra 0.8",
        "Second requirement: Rz 4"}},
      {"ISO",
       2,
       {{9, "Ra 1.6"}, {5, "Ra 0.8"}, {6, "Rz 4"}, {4, "milled"}, {7, "M"}, {3, "0.1"}, {1, "unread"}},
       {"Surface texture", "Removal of material not permitted", "First requirement :Ra 1.6",
        "Second requirement: Ra 0.8", "Third requirement: Rz 4", "Manufacturing method: milled",
        "Surface lay and orientation: M", "Machining allowance: 0.1"}},
  };
  for (const Case& each : cases) {
    // The number of fields is only part of the trace; cases of one standard with equally many
    // fields share the same label.
    SCOPED_TRACE(std::string(each.Standard) + " " + std::to_string(each.Fields.size()));
    // The standard chooses the vocabulary, so the block is made anew for each case.
    FramedBlock part(each.Standard);
    QEXISpecObject_var symbol;
    ASSERT_EQ(QEXCreateDrwSymbol(part.View.Get(), kQEXDftRoughLateType, "Roughness", {}, symbol), S_OK);
    const QEX_var<QEXITPS> annotation = DrawnBy(part, "QEXTPSRoughness", symbol);
    const QEXITPSRoughness_var values(annotation);
    // Process and fields are written through the annotation and reach the drafting symbol it was
    // tied to.
    ASSERT_EQ(values->SetSymbolKind(each.Process), S_OK);
    // The fields are filled in the order of the case, which is often not the order of the lines;
    // the output must follow its own fixed order.
    for (const auto& [position, text] : each.Fields)
      ASSERT_EQ(values->SetText(position, QEXUnicodeString(text).Wide().c_str()), S_OK);
    EXPECT_EQ(Strings(annotation), each.Lines);
  }

  // A symbol that tells no process still writes its title and an empty process line.
  FramedBlock part;
  // Left as created, with neither a process nor a field set, and of another late type than the
  // symbols in the loop.
  QEXISpecObject_var symbol;
  ASSERT_EQ(QEXCreateDrwSymbol(part.View.Get(), kQEXDrwRoughLateType, "Roughness", {}, symbol), S_OK);
  const QEX_var<QEXITPS> annotation = DrawnBy(part, "QEXTPSRoughness", symbol);
  // The empty second line keeps the place of the process, so the result always has the title and
  // process lines here, even with nothing filled.
  EXPECT_EQ(Strings(annotation), (std::vector<std::string>{"Surface texture", ""}));
  EXPECT_EQ(QEXIKEBRepresentationStrings_var(annotation)->GetTypeLabel(),
            QEXUnicodeString("Surface texture"));
}
}  // namespace
