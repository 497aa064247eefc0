#include "QEXTestFixture.h"
#include "features/QEXIEarlySpec.h"
#include "semantic-attributes/QEXTolerancedPartTesting.h"
#include "tolerancing/semantic/QEXITPSToleranceAuxFeatIndicator.h"

namespace {
using auxiliaryIndicators = QEXTestFixture;
using tolerance_type::kPerpendicularity;

// The plane blocs, as the commands that first give a tolerance a plane add them.
void AddPlaneBlocs(const QEX_var<QEXITPS>& iTolerance) {
  const QEX_var<QEXIEarlySpec> blocs(iTolerance);
  blocs->AddBloc("QEXTPSOrientationPlaneData", "OrientationPlaneBloc", 1024, 1, 1);
  blocs->AddBloc("QEXTPSIntersectionPlaneData", "IntersectionPlaneBloc", 1024, 1, 1);
  blocs->AddBloc("QEXTPSCollectionPlaneData", "CollectionPlaneBloc", 1024, 1, 1);
}

// The indicators are stored as given: a datum feature and a choice for each plane, the angle of an
// orientation plane as the features that give it.
TEST_F(auxiliaryIndicators, EachPlaneKeepsItsDatumAndItsChoice) {
  TolerancedPart part;
  const QEX_var<QEXITPS> perpendicularity = part.WithFrame(kPerpendicularity, part.Top());
  const QEXITPSToleranceAuxFeatIndicator_var indicators(perpendicularity);
  QEXITPSDatumSimple_var datum;
  EXPECT_EQ(indicators->GetOrientationPlaneDF(datum), E_FAIL) << "a tolerance without planes";
  EXPECT_EQ(indicators->SetCollectionPlaneEnum(1), E_FAIL);
  AddPlaneBlocs(perpendicularity);

  using Indicators = QEXITPSToleranceAuxFeatIndicator;
  const struct {
    HRESULT (Indicators::*SetDatum)(const QEXBaseUnknown_var&);
    HRESULT (Indicators::*GetDatum)(QEXITPSDatumSimple_var&);
    HRESULT (Indicators::*SetChoice)(const int&);
    HRESULT (Indicators::*GetChoice)(int*);
  } planes[] = {
      {&Indicators::SetOrientationPlaneDF, &Indicators::GetOrientationPlaneDF,
       &Indicators::SetOrientationPlaneEnum, &Indicators::GetOrientationPlaneEnum},
      {&Indicators::SetIntersectionPlaneDF, &Indicators::GetIntersectionPlaneDF,
       &Indicators::SetIntersectionPlaneEnum, &Indicators::GetIntersectionPlaneEnum},
      {&Indicators::SetCollectionPlaneDF, &Indicators::GetCollectionPlaneDF,
       &Indicators::SetCollectionPlaneEnum, &Indicators::GetCollectionPlaneEnum},
  };
  int choice = 5;
  for (const auto& plane : planes) {
    ASSERT_EQ((*indicators.*plane.SetDatum)(QEXBaseUnknown_var(part.Datums[1].Get())), S_OK);
    ASSERT_EQ((*indicators.*plane.GetDatum)(datum), S_OK);
    EXPECT_TRUE(QEXComCmp(datum.Get(), part.Datums[1].Get()));
    ASSERT_EQ((*indicators.*plane.SetChoice)(choice), S_OK);
    int read = 0;
    EXPECT_EQ((*indicators.*plane.GetChoice)(&read), S_OK);
    EXPECT_EQ(read, choice++);
    // A null handle empties the link, which then reads nothing.
    ASSERT_EQ((*indicators.*plane.SetDatum)(QEXBaseUnknown_var()), S_OK);
    EXPECT_EQ((*indicators.*plane.GetDatum)(datum), E_FAIL);
    EXPECT_TRUE(QEXComCmp(datum.Get(), part.Datums[1].Get())) << "the handle as it was";
    EXPECT_EQ((*indicators.*plane.GetChoice)(nullptr), E_FAIL);
  }

  // A link read as an interface its feature does not answer gives a null handle.
  ASSERT_EQ(indicators->SetOrientationPlaneAngleTED(QEXBaseUnknown_var(part.Datums[0].Get())), S_OK);
  QEXITPSBasicDim_var dimension;
  EXPECT_EQ(indicators->GetOrientationPlaneAngleTED(dimension), S_OK);
  EXPECT_TRUE(dimension.IsNull());
  QEXITPSGeometry_var geometry;
  EXPECT_EQ(indicators->GetOrientationPlaneAngleCG(geometry), E_FAIL) << "nothing linked";
}
}  // namespace
