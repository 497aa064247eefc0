#include <string>
#include <vector>

#include "QEXTPSFeature/QEXAnnotationTesting.h"
#include "QEXTestFixture.h"
#include "documents/QEXApplicativeContainer.h"
#include "drafting/QEXAnnIndicators.h"
#include "drafting/QEXDbiStandardSwitchToolbox.h"
#include "drafting/QEXIDftGDT.h"
#include "drafting/QEXIDrwFactory.h"
#include "drafting/gdt/QEXDrwGDTKinds.h"
#include "drafting/gdt/QEXDrwSymbolKinds.h"
#include "drafting/views/QEXDrwView.h"
#include "math/QEXMathPlane.h"
#include "tolerancing/QEXIKEBPrincipalFeature.h"
#include "tolerancing/QEXIKEBRepresentationStrings.h"

namespace {
using annotations = QEXTestFixture;

// The holed block with a front view in its drafting container, under the standard ISO: tolerances
// are drawn in it by frames that they answer for.
struct FramedBlock : AnnotatedBlock {
  QEXFeatureContainer& Drafting = Document.Applicative(kQEXDraftingContainerKind);
  QEXISpecObject_var View = [this] {
    QEXISpecObject_var view;
    EXPECT_EQ(QEXIDrwFactory_var(&Drafting)->CreateDrwView(QEXISpecObject::kIID,
                                                           reinterpret_cast<void**>(view.Out())),
              S_OK);
    EXPECT_EQ(QEXSetDrwViewPlane(view.Get(), QEXMathPlane(QEXMathO, {1, 0, 0}, {0, 0, 1})), S_OK);
    EXPECT_EQ(QEXDbiStandardSwitchToolbox::ImportDftStandard(static_cast<QEXObject*>(&Drafting), "ISO"),
              S_OK);
    return view;
  }();

  // An annotation of the kind drawn by a new frame of those rows: its characteristic, then its boxes.
  QEX_var<QEXITPS> Framed(const char* iKind,
                          std::vector<std::pair<QEXDftToleranceSymbol, std::vector<const char*>>> iRows,
                          QEXIDftGDT_var& oFrame) {
    QEXISpecObject_var element;
    EXPECT_EQ(QEXCreateDrwSymbol(View.Get(), kQEXDrwGDTLateType, "Frame", {}, element), S_OK);
    oFrame = QEXIDftGDT_var(element.Get());
    for (std::size_t row = 1; row <= iRows.size(); ++row) {
      const auto& [symbol, boxes] = iRows[row - 1];
      const int position = static_cast<int>(row);
      oFrame->AddRow(position, nullptr);
      oFrame->SetRowMode(position, static_cast<int>(symbol));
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
    EXPECT_EQ(annotation->GetImpl()->AddDelegatedInterface(element->GetImpl()), 0);
    return annotation;
  }
};

std::vector<std::string> Strings(const QEX_var<QEXITPS>& iAnnotation, HRESULT iExpected = S_OK) {
  QEXListValQEXUnicodeString strings;
  strings.Append("left over");
  EXPECT_EQ(QEXITPSRepresentationStrings_var(iAnnotation)->GetRepresentationStrings(strings), iExpected);
  std::vector<std::string> lines;
  for (int line = 1; line <= strings.Size(); ++line) lines.push_back(strings[line].ConvertToChar());
  return lines;
}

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
  EXPECT_EQ(Strings(flatness), std::vector<std::string>{"[⏥|0.05]"});

  // A composite frame writes its characteristic once; empty boxes are left out; the texts around the
  // frame come first and last.
  const QEX_var<QEXITPS> position = part.Framed("QEXTPSToleranceWithDRF",
                                                {{QEXDftToleranceSymbol::Position, {"⌀0.1", "A", "", "C"}},
                                                 {QEXDftToleranceSymbol::Position, {"⌀0.05", "A"}},
                                                 {QEXDftToleranceSymbol::Perpendicularity, {""}}},
                                                frame);
  frame->AddUpperText(nullptr);
  frame->AddLowerText(nullptr);
  SetText(*frame, 0, 0, "4X");
  SetText(*frame, 0, 1, "EACH");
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
  const QEXIAnnIndicatorSet_var indicators(frame);
  using Kind = QEXAdjacentIndicatorKind;
  for (const auto kind : {Kind::Leading, Kind::Enclosed, Kind::Ringed, Kind::Pointing})
    ASSERT_EQ(indicators->AddAdjacentIndicator(1, static_cast<int>(kind), "<PARALLEL>", "B", nullptr), S_OK);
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
  const QEX_var<QEXITPS> text = part.Annotation("QEXTPSText");  // has no representation strings
  const QEX_var<QEXITPS> unframed = part.Annotation("QEXTPSNonSemanticGDT");
  QEXListValQEXBaseUnknown_var members;
  for (const QEX_var<QEXITPS>& member : {first, text, unframed})
    members.Append(QEXBaseUnknown_var(member.Get()));
  ASSERT_EQ(QEXIKEBPrincipalFeature_var(tolerance)->SetComplementaryFeatures(members), S_OK);

  EXPECT_EQ(Strings(tolerance),
            (std::vector<std::string>{"#0 (Geometrical tolerance)", "[⏥|0.05]", "#1 (Geometrical tolerance)",
                                      "[⏥|0.1]", "#3 (Geometrical tolerance)"}));
  // A member lists its own lines alone, and one without any has none.
  EXPECT_EQ(Strings(first), std::vector<std::string>{"[⏥|0.1]"});
  EXPECT_TRUE(Strings(unframed, E_FAIL).empty());
}

TEST_F(annotations, TagsAreTheCharactersOfTheDrawingsStandard) {
  FramedBlock part;
  QEXIDftGDT_var frame;
  const QEX_var<QEXITPS> framed =
      part.Framed("QEXTPSToleranceWithoutDRF", {{QEXDftToleranceSymbol::Flatness, {"0.05"}}}, frame);
  const QEXIKEBRepresentationStrings_var strings(framed);
  QEXUnicodeString text("kept");
  EXPECT_EQ(strings->ConvertTagToText("<DIAMETER>", text), S_OK);
  EXPECT_EQ(text, QEXUnicodeString("⌀"));
  text = "kept";
  EXPECT_EQ(strings->ConvertTagToText("", text), E_FAIL);
  EXPECT_EQ(strings->ConvertTagToText("<NOSUCHTAG>", text), E_FAIL);
  EXPECT_EQ(text, QEXUnicodeString("kept"));
  EXPECT_EQ(QEXIKEBRepresentationStrings_var(part.Annotation("QEXTPSToleranceWithDRF"))
                ->ConvertTagToText("<DIAMETER>", text),
            E_FAIL)
      << "no drafting representation";
  EXPECT_EQ(strings->GetTypeLabel(), QEXUnicodeString("Geometrical tolerance"));
}
}  // namespace
