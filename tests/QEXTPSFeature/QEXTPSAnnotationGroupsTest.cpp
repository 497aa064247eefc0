#include "QEXTPSFeature/QEXAnnotationTesting.h"
#include "QEXTestFixture.h"
#include "features/QEXIProperty.h"
#include "tolerancing/QEXIKEBComplementaryFeature.h"
#include "tolerancing/QEXIKEBConsumable.h"
#include "tolerancing/QEXIKEBPrincipalFeature.h"

namespace {
using annotations = QEXTestFixture;

QEXListValQEXBaseUnknown_var Members(std::initializer_list<QEX_var<QEXITPS>> iAnnotations) {
  QEXListValQEXBaseUnknown_var members;
  for (const QEX_var<QEXITPS>& annotation : iAnnotations)
    members.Append(QEXBaseUnknown_var(annotation.Get()));
  return members;
}

std::vector<QEXITTRS*> TTRSOf(const QEX_var<QEXITPS>& iAnnotation) {
  QEX_var<QEXITTRSList> list;
  EXPECT_EQ(iAnnotation->GetTTRS(list.Out()), S_OK);
  return Items<QEXITTRS>(list.Get());
}

// A tolerance on the top and bottom faces, and candidates to complete it.
struct Group : AnnotatedBlock {
  QEX_var<QEXITPS> Tolerance = [this] {
    QEX_var<QEXITPS> tolerance = Annotation("QEXTPSToleranceWithDRF");
    tolerance->SetTTRS(ListOf({Top, Bottom}).Get());
    return tolerance;
  }();
  QEXIKEBPrincipalFeature_var Principal{Tolerance.Get()};
};

TEST_F(annotations, ACandidateCompletesAnAnnotationWithItsTTRSOrNone) {
  Group group;
  const QEX_var<QEXITPS> bare = group.Annotation("QEXTPSText");
  const QEX_var<QEXITPS> onTop = group.Annotation("QEXTPSFlagNote");
  onTop->SetTTRS(ListOf({group.Top}).Get());
  const QEX_var<QEXITPS> same = group.Annotation("QEXTPSNonSemanticGDT");
  same->SetTTRS(ListOf({group.Bottom, group.Top}).Get());
  const QEX_var<QEXITPS> dimension = group.Annotation("QEXTPSDimension");  // never complementary

  EXPECT_TRUE(group.Principal->IsValidComplementaryFeature(QEXBaseUnknown_var(bare.Get())));
  EXPECT_TRUE(TTRSOf(bare).empty()) << "only a setting of the group copies the TTRS";
  EXPECT_FALSE(group.Principal->IsValidComplementaryFeature(QEXBaseUnknown_var(onTop.Get())))
      << "one TTRS of the two";
  EXPECT_TRUE(group.Principal->IsValidComplementaryFeature(QEXBaseUnknown_var(same.Get())))
      << "the same TTRS in another order";
  EXPECT_FALSE(group.Principal->IsValidComplementaryFeature(QEXBaseUnknown_var(dimension.Get())));
  EXPECT_FALSE(group.Principal->IsValidComplementaryFeature(QEXBaseUnknown_var(group.Tolerance.Get())));
  EXPECT_FALSE(group.Principal->IsValidComplementaryFeature(QEXBaseUnknown_var()));

  // Invalid members leave their position empty; a bare one takes the tolerance's TTRS.
  ASSERT_EQ(group.Principal->SetComplementaryFeatures(Members({bare, onTop, same})), S_OK);
  EXPECT_EQ(TTRSOf(bare), TTRSOf(group.Tolerance));
  QEXListValQEXBaseUnknown_var listed;
  listed.Append(QEXBaseUnknown_var(group.Tolerance.Get()));
  ASSERT_EQ(group.Principal->GetComplementaryFeatures(listed), S_OK);
  ASSERT_EQ(listed.Size(), 3) << "appended to what the list held";
  EXPECT_TRUE(QEXComCmp(listed[2].Get(), bare.Get()));
  EXPECT_TRUE(QEXComCmp(listed[3].Get(), same.Get()));
  EXPECT_TRUE(group.Principal->CanListComplementaryFeatures());
  EXPECT_TRUE(group.Principal->IsNotComplementary());

  // Members of a group are no candidates any more, for another principal either.
  const QEX_var<QEXITPS> other = group.Annotation("QEXTPSToleranceWithoutDRF");
  EXPECT_FALSE(
      QEXIKEBPrincipalFeature_var(other)->IsValidComplementaryFeature(QEXBaseUnknown_var(bare.Get())));
  const QEXIKEBPrincipalFeature_var text(onTop);
  EXPECT_FALSE(text->IsValidComplementaryFeature(QEXBaseUnknown_var(bare.Get())));

  // Only invalid members empty the group.
  ASSERT_EQ(group.Principal->SetComplementaryFeatures(Members({dimension})), E_FAIL);
  QEXListValQEXBaseUnknown_var none;
  EXPECT_EQ(group.Principal->GetComplementaryFeatures(none), E_FAIL);
  EXPECT_FALSE(group.Principal->CanListComplementaryFeatures());
  EXPECT_EQ(group.Principal->SetComplementaryFeatures(QEXListValQEXBaseUnknown_var()), E_FAIL);
}

TEST_F(annotations, AComplementaryAnnotationKnowsItsPrincipalAndSharesItsFlag) {
  Group group;
  const QEX_var<QEXITPS> note = group.Annotation("QEXTPSFlagNote");
  const QEXIKEBComplementaryFeature_var complementary(note);
  EXPECT_TRUE(complementary->IsStandalone());
  EXPECT_FALSE(complementary->IsComplementary());
  ASSERT_EQ(group.Principal->SetComplementaryFeatures(Members({note})), S_OK);

  QEXIKEBPrincipalFeature_var principal;
  ASSERT_EQ(complementary->GetPrincipalFeature(principal), S_OK);
  EXPECT_TRUE(QEXComCmp(principal.Get(), group.Tolerance.Get()));
  EXPECT_TRUE(complementary->IsComplementary());
  EXPECT_FALSE(complementary->IsStandalone());
  EXPECT_FALSE(QEXIKEBPrincipalFeature_var(note)->IsNotComplementary());
  EXPECT_FALSE(QEXIKEBComplementaryFeature_var(QEXBaseUnknown_var(note.Get()).Get())->IsStandalone());

  // Annotations are consumable until set otherwise; the note answers with its principal's flag.
  const QEXIKEBConsumable_var consumable(group.Tolerance);
  const QEXIKEBConsumable_var noteFlag(note);
  bool flag = false;
  EXPECT_EQ(consumable->IsConsumable(&flag), S_OK);
  EXPECT_TRUE(flag);
  ASSERT_EQ(consumable->SetConsumable(false), S_OK);
  flag = true;
  EXPECT_EQ(noteFlag->IsConsumable(&flag), QEX_S_CONSUMABLE_OF_PRINCIPAL);
  EXPECT_FALSE(flag);
  EXPECT_EQ(noteFlag->SetConsumable(true), E_FAIL);
  EXPECT_FALSE(QEX_var<QEXIProperty>(note)->HasProperty("TPSManufacturingConsumable"));
  EXPECT_EQ(noteFlag->IsConsumable(nullptr), E_FAIL);
  // The older interface is the same flag.
  flag = true;
  EXPECT_EQ(QEX_var<QEXITPSConsumable>(group.Tolerance)->IsConsumable(&flag), S_OK);
  EXPECT_FALSE(flag);
}
}  // namespace
