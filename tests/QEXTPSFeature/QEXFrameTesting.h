#pragma once

#include <array>
#include <string>
#include <vector>

#include "authoring/QEXAnnotationAuthoring.h"
#include "authoring/QEXPartAuthoring.h"
#include "documents/QEXPartDocument.h"
#include "drafting/QEXDbiStandardSwitchToolbox.h"
#include "drafting/QEXDrwViewType.h"
#include "drafting/QEXIDrwGDT.h"
#include "features/QEXAttributes.h"
#include "features/QEXIContainer.h"
#include "support/QEXWideText.h"
#include "tolerancing/QEXITPSDatumSimple.h"
#include "tolerancing/QEXITPSFactory.h"
#include "tolerancing/QEXITPSPrivateBuild.h"
#include "tolerancing/QEXITPSReferenceFrame.h"

// A block of 100 x 60 x 20 seen from above, with its datums A on the top, B on the left, C on the
// right and D on the front.
struct FramedPart {
  QEXPartDocument Document;
  QEXPartAuthoring Part{Document};
  QEXISpecObject_var Block = Part.Block(100, 60, 20);
  QEXAnnotationAuthoring Annotations{Part};
  std::array<QEX_var<QEXITPS>, 4> Datums;

  FramedPart() {
    Annotations.View(QEXDrwViewType::Projection, QEXMathPlane(QEXMathO, {1, 0, 0}, {0, 1, 0}));
    Datums = {Datum("Top", L"A"), Datum("Left", L"B"), Datum("Right", L"C"), Datum("Front", L"D")};
  }

  QEX_var<QEXITPS> Datum(const char* iFace, const wchar_t* iLabel) {
    return Annotations.Datum(QEXPartAuthoring::NameOf(Block, iFace), iLabel, {40, 40}, {5, 5});
  }

  // The set's standard level: below 3 texts are parsed, from 3 on handed to the frame expert; from 2 on
  // read back through it.
  void SetStandardLevel(int iLevel) {
    QEXAttributes(Annotations.Set().Get()).Write(Attribute<int>("StandardVersion"), iLevel);
  }

  // The document's drafting standard ("ISO", "ASME"): from level 3 on, texts go to the frame expert
  // only under a standard of the ISO family.
  void SetStandard(const char* iName) {
    QEX_var<QEXIContainer> drafting;
    EXPECT_EQ(Annotations.Set()->GetDrwContainer(drafting.Out()), S_OK);
    EXPECT_EQ(QEXDbiStandardSwitchToolbox::ImportDftStandard(drafting.Get(), iName), S_OK);
  }

  QEX_var<QEXITPSReferenceFrame> Frame() {
    QEX_var<QEXITPSReferenceFrame> frame;
    EXPECT_EQ(QEXITPSFactory_var(Annotations.Set().Get())->CreateReferenceFrame(frame.Out()), S_OK);
    return frame;
  }
};

// The message SetBoxTexts hands back, empty on success.
inline std::string SetTexts(const QEX_var<QEXITPSReferenceFrame>& iFrame, const wchar_t* iBox1,
                            const wchar_t* iBox2, const wchar_t* iBox3) {
  wchar_t* message = nullptr;
  EXPECT_EQ(iFrame->SetBoxTexts(iBox1, iBox2, iBox3, &message), S_OK);
  return QEXTakeWideText(message).ConvertToChar();
}

// The three compartment texts as the frame gives them; a null text reads as "(null)".
inline std::array<std::string, 3> TextsOf(const QEX_var<QEXITPSReferenceFrame>& iFrame) {
  std::array<wchar_t*, 3> texts{};
  EXPECT_EQ(iFrame->GetBoxTexts(&texts[0], &texts[1], &texts[2]), S_OK);
  std::array<std::string, 3> read;
  for (std::size_t box = 0; box < texts.size(); ++box)
    read[box] = texts[box] ? QEXTakeWideText(texts[box]).ConvertToChar() : "(null)";
  return read;
}

inline std::string LabelOf(const QEXBaseUnknown_var& iDatum) {
  wchar_t* label = nullptr;
  if (FAILED(QEXITPSDatumSimple_var(iDatum.Get())->GetLabel(&label))) return "";
  return QEXTakeWideText(label).ConvertToChar();
}

// The labels of a compartment's datums, joined by blanks.
inline std::string BoxLabels(const QEX_var<QEXITPSReferenceFrame>& iFrame, int iBox) {
  QEXListValQEXBaseUnknown_var datums;
  iFrame->GetBoxDatums(iBox, datums);
  std::string labels;
  for (const QEXBaseUnknown_var& datum : datums)
    labels.append(labels.empty() ? "" : " ").append(LabelOf(datum));
  return labels;
}

// The datum references of the first row of the frame that draws the tolerance.
inline std::vector<std::string> DatumReferences(const QEX_var<QEXITPS>& iTolerance) {
  const QEXIDrwGDT_var boxes(QEXAnnotationAuthoring::Counterpart(iTolerance).Get());
  int count = 0;
  boxes->GetDatumReferenceCount(1, count);
  std::vector<std::string> references;
  for (int index = 1; index <= count; ++index) {
    QEXUnicodeString text;
    int modifier = 0;
    boxes->GetDatumReference(1, index, text, modifier);
    references.push_back(text.ConvertToChar());
  }
  return references;
}

// The frame built anew and updated: its texts come back from its datums and the modifiers it keeps.
inline void RebuildFrame(const QEX_var<QEXITPSReferenceFrame>& iFrame) {
  ASSERT_EQ(QEX_var<QEXITPSPrivateBuild>(iFrame)->Build(), S_OK);
  QEXISpecObject_var(iFrame.Get())->Update();
}
