#include <string>
#include <vector>

#include "QEXTPSFeature/QEXAnnotationTesting.h"
#include "QEXTestFixture.h"
#include "authoring/QEXAnnotationAuthoring.h"
#include "authoring/QEXPartAuthoring.h"
#include "documents/QEXPartDocument.h"
#include "drafting/QEXDrwViewType.h"
#include "features/QEXAttributes.h"
#include "features/QEXFeatureCatalog.h"
#include "features/QEXIEarlySpec.h"
#include "features/QEXISpecObject.h"
#include "tolerancing/QEXIKEBDimensionValues.h"
#include "tolerancing/QEXITPSAssociatedDimVisu.h"
#include "tolerancing/QEXITPSAssociatedTextVisu.h"
#include "tolerancing/QEXITPSDimVisu.h"
#include "tolerancing/QEXITPSText.h"
#include "tolerancing/QEXITPSTextVisu.h"
#include "tolerancing/QEXTPSLists.h"

namespace {
using visuLinks = QEXTestFixture;

// The members of the annotation's list of the dimensions that show it, in order.
std::vector<QEXBaseUnknown*> Listed(const QEX_var<QEXITPS>& iAnnotation) {
  QEXITPSList* list = nullptr;
  EXPECT_EQ(QEXITPSAssociatedDimVisu_var(iAnnotation)->GetDimensionsVisu(&list), S_OK);
  const QEXITPSList_var held = QEXITPSList_var::Adopt(list);
  std::vector<QEXBaseUnknown*> members;
  for (int index = 0; index < held->GetCount(); ++index) {
    QEX_var<QEXITPSComponent> member;
    held->GetItem(index, member.Out());
    members.push_back(QEX_var<QEXITPS>(member.Get()).Get());
  }
  return members;
}

TEST_F(visuLinks, ADimensionShowsAnAnnotationOnlyOnceTheAnnotationListsIt) {
  AnnotatedBlock part;
  const QEX_var<QEXITPS> text = part.Annotation("QEXTPSText");
  const QEX_var<QEXITPS> dimension = part.Annotation("QEXTPSNonSemanticDimension");
  EXPECT_TRUE(QEXITPSDimVisu_var(dimension).IsNull());
  EXPECT_TRUE(QEXIKEBDimVisu_var(dimension).IsNull());
  EXPECT_TRUE(Listed(text).empty());

  // The text has no list yet: it gets one.
  const QEXITPSAssociatedDimVisu_var shown(text);
  ASSERT_EQ(shown->AddDimensionVisu(dimension.Get()), S_OK);
  EXPECT_TRUE(QEX_var<QEXIEarlySpec>(text)->HasBloc("DimsVisuBloc"));
  ASSERT_FALSE(QEXITPSDimVisu_var(dimension).IsNull());
  QEX_var<QEXITPS> found;
  ASSERT_EQ(QEXITPSDimVisu_var(dimension)->GetTPS(found.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(found.Get(), text.Get()));
  ASSERT_EQ(QEXIKEBDimVisu_var(dimension)->GetTPS(found.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(found.Get(), text.Get()));

  // Listed twice, it is there twice; shown for a second annotation, it shows no one annotation.
  ASSERT_EQ(shown->AddDimensionVisu(dimension.Get()), S_OK);
  EXPECT_EQ(Listed(text), (std::vector<QEXBaseUnknown*>{dimension.Get(), dimension.Get()}));
  const QEX_var<QEXITPS> datum = part.Annotation("QEXTPSDatum");
  ASSERT_EQ(QEXITPSAssociatedDimVisu_var(datum)->AddDimensionVisu(dimension.Get()), S_OK);
  EXPECT_EQ(QEXITPSDimVisu_var(dimension)->GetTPS(found.Out()), E_FAIL);
  EXPECT_TRUE(found.IsNull());

  EXPECT_EQ(shown->AddDimensionVisu(nullptr), E_FAIL);
  EXPECT_EQ(shown->GetDimensionsVisu(nullptr), E_FAIL);
  EXPECT_EQ(shown->UpdateDimensionsVisu(), S_OK);
  EXPECT_EQ(QEXITPSAssociatedDimVisu_var(part.Annotation("QEXTPSText"))->UpdateDimensionsVisu(), E_FAIL)
      << "none to update";
  EXPECT_EQ(shown->PositionDimensionVisu(dimension, nullptr), E_INVALIDARG);
  EXPECT_EQ(shown->AttachDimensionVisu(dimension, nullptr), E_INVALIDARG);
}

// A tolerance as older data hold it: one dimension that shows it, in "DimVisu", and no list.
QEX_var<QEXITPS> OlderTolerance(AnnotatedBlock& ioPart) {
  static const bool declared = [] {
    static constexpr std::string_view kSuperTypes[] = {"QEXTPSToleranceWithoutDRF"};
    static constexpr QEXItemDecl kOlderData[] = {{QEXItemKind::Object, "DimVisu"}};
    QEXFeatureCatalog::DeclareFeatureType({"TestOlderToleranceWithoutDRF", kSuperTypes, kOlderData});
    return true;
  }();
  EXPECT_TRUE(declared);
  QEXISpecObject_var feature;
  EXPECT_EQ(ioPart.Container.CreateFeature("TestOlderToleranceWithoutDRF", "older", feature.Out()), S_OK);
  return QEX_var<QEXITPS>(feature.Get());
}

TEST_F(visuLinks, AnOlderAnnotationKeepsItsDimensionWhenItGetsAList) {
  AnnotatedBlock part;
  const QEX_var<QEXITPS> tolerance = OlderTolerance(part);
  const QEX_var<QEXITPS> older = part.Annotation("QEXTPSDimension");
  const QEX_var<QEXITPS> newer = part.Annotation("QEXTPSDimension");
  ASSERT_EQ(QEXAttributes(tolerance.Get())
                .Write(Attribute<QEXISpecObject_var>("DimVisu"), QEXISpecObject_var(older.Get())),
            S_OK);
  EXPECT_EQ(Listed(tolerance), std::vector<QEXBaseUnknown*>{older.Get()});
  ASSERT_FALSE(QEXITPSDimVisu_var(older).IsNull());
  ASSERT_EQ(QEXITPSAssociatedDimVisu_var(tolerance)->AddDimensionVisu(newer.Get()), S_OK);
  EXPECT_EQ(Listed(tolerance), (std::vector<QEXBaseUnknown*>{older.Get(), newer.Get()}));
}

TEST_F(visuLinks, ATextShowsTheAnnotationThatLinksItWhereItDeclaresTheLink) {
  AnnotatedBlock part;
  const QEX_var<QEXITPS> datum = part.Annotation("QEXTPSDatum");
  const QEX_var<QEXITPS> text = part.Annotation("QEXTPSText");
  const QEX_var<QEXITPS> indicator = part.Annotation("QEXTPSText");
  const QEXITPSAssociatedTextVisu_var shown(datum);
  QEX_var<QEXITPSText> linked;
  EXPECT_EQ(shown->GetTextVisu(nullptr, nullptr), E_INVALIDARG);
  EXPECT_EQ(shown->GetTextVisu(linked.Out(), nullptr), E_FAIL) << "no link declared";
  EXPECT_EQ(shown->GetDatumTargetIndicatorVisu(linked.Out()), E_FAIL);
  ASSERT_EQ(shown->SetTextVisu("A", text.Get()), S_OK);
  ASSERT_EQ(shown->SetDatumTargetIndicatorVisu(indicator.Get()), S_OK);
  EXPECT_TRUE(QEXITPSTextVisu_var(text).IsNull()) << "written only where declared";

  const QEX_var<QEXIEarlySpec> blocs(datum);
  blocs->AddBloc("QEXTPSTextVisuData", "TextVisuBloc", 1024, 0, 1);
  blocs->AddBloc("QEXTPSVisuTextDatumTargetIndicatorData", "TextVisuDatumTargetBloc", 1024, 0, 1);
  QEXUnicodeString visible("kept");
  QEXITPSText* held = QEXITPSText_var(text).Get();  // what the caller held is not handed back
  EXPECT_EQ(shown->GetTextVisu(&held, &visible), S_OK);
  EXPECT_EQ(held, nullptr) << "declared, none linked";
  EXPECT_EQ(visible, QEXUnicodeString());
  ASSERT_EQ(shown->SetTextVisu("A", text.Get()), S_OK);
  ASSERT_EQ(shown->SetDatumTargetIndicatorVisu(indicator.Get()), S_OK);
  ASSERT_EQ(shown->GetTextVisu(linked.Out(), &visible), S_OK);
  EXPECT_TRUE(QEXComCmp(linked.Get(), text.Get()));
  EXPECT_EQ(visible, QEXUnicodeString("A"));
  ASSERT_EQ(shown->GetDatumTargetIndicatorVisu(linked.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(linked.Get(), indicator.Get()));
  for (const QEX_var<QEXITPS>& showing : {text, indicator}) {
    const QEXITPSTextVisu_var visu(showing);
    ASSERT_FALSE(visu.IsNull());
    QEX_var<QEXITPS> found;
    ASSERT_EQ(visu->GetTPS(found.Out()), S_OK);
    EXPECT_TRUE(QEXComCmp(found.Get(), datum.Get()));
  }
  EXPECT_TRUE(QEXITPSTextVisu_var(part.Annotation("QEXTPSText")).IsNull()) << "a text that shows nothing";
  ASSERT_EQ(shown->SetTextVisu("B", nullptr), S_OK);
  ASSERT_EQ(shown->GetTextVisu(linked.Out(), &visible), S_OK);
  EXPECT_EQ(visible, QEXUnicodeString("B")) << "the text annotation stays linked";
}

TEST_F(visuLinks, DimensionValuesGiveTheirLimitsAndWhatTheyMeasure) {
  QEXPartDocument document;
  QEXPartAuthoring author(document);
  const QEXISpecObject_var block = author.Block(100, 60, 20);
  QEXAnnotationAuthoring annotations(author);
  annotations.View(QEXDrwViewType::Projection, QEXMathPlane(QEXMathO, {1, 0, 0}, {0, 0, 1}));
  const auto face = [&](const char* iRole) { return QEXPartAuthoring::NameOf(block, iRole); };
  struct Case {
    QEXFaceName From;
    QEXFaceName To;
    int Category;
  };
  for (const Case& test : {Case{face("Top"), face("Bottom"), 1}, Case{face("Front"), face("Top"), 2}}) {
    const QEX_var<QEXITPS> dimension = annotations.Dimension(1, test.From, test.To, {120, 10});
    const QEXIKEBDimensionValues_var values(dimension);
    int category = 0;
    ASSERT_EQ(values->GetValueCategory(&category), S_OK);
    EXPECT_EQ(category, test.Category);
    double lower = 0.0;
    double upper = 0.0;
    ASSERT_EQ(values->GetLimits(&lower, &upper), S_OK);
    EXPECT_DOUBLE_EQ(lower, -0.1) << "the factory's limits";
    EXPECT_DOUBLE_EQ(upper, 0.1);
  }
}
}  // namespace
