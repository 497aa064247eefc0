#include <gtest/gtest.h>

#include <memory>

#include "QEXAnnotationTesting.h"
#include "QEXTPSViewTesting.h"
#include "QEXTestFixture.h"
#include "documents/QEXApplicativeContainer.h"
#include "drafting/QEXIAnn3DPosition.h"
#include "drafting/QEXIAnnEltWith3DLeader.h"
#include "drafting/QEXIDftAnnotation.h"
#include "drafting/QEXIDftView.h"
#include "drafting/QEXIDrwAnnotation.h"
#include "drafting/QEXIDrwEltWithLeader.h"
#include "drafting/QEXIDrwFactory.h"
#include "drafting/QEXIDrwMarkupable.h"
#include "drafting/QEXIKEBDrwAnnEltWithLeader.h"
#include "drafting/QEXIKEBDrwAnnLeader.h"
#include "drafting/QEXIPositioningContext.h"
#include "drafting/elements/QEXDrwElement.h"
#include "drafting/leaders/QEXDrwLinks.h"
#include "drafting/views/QEXDrwView.h"
#include "features/LifeCycleObject.h"
#include "geometry/QEXTolerance.h"
#include "math/QEXMathPlane.h"
#include "runtime/QEXLibrary.h"
#include "runtime/QEXLog.h"
#include "settings/QEXSettingRepository.h"
#include "tolerancing/QEXIKEBDimControlZ.h"
#include "tolerancing/QEXIKEBDrawable.h"
#include "tolerancing/QEXISurfacic2DModePlaneSelection.h"
#include "tolerancing/QEXITPSAssociativeVisu.h"
#include "tolerancing/QEXITPSComponent.h"
#include "tolerancing/QEXITPSDrawableAdvanced.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXITPSSubscriber.h"
#include "tolerancing/QEXIUnknownList.h"
#include "tolerancing/QEXTPSComponent28.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXITTRSVersionningServices.h"

namespace {
using annotations = QEXTestFixture;

constexpr Attribute<QEXISpecObject_var> kAdvanced{"AnnotAdvanced"};

constexpr std::string_view kBoxKind = "QEXTestDrawnBox";
HRESULT BoxExtent(QEXISpecObject&, double& oWidth, double& oHeight) {
  oWidth = 20;
  oHeight = 5;
  return S_OK;
}

// The holed block with a drafting view that looks at it from the front: view coordinates (u, v) are
// the model's (x, z), so that the top face (z = 20) is the line v = 20. Annotations are drawn in it
// by drafting elements that they answer for.
struct DrawnBlock : AnnotatedBlock {
  QEXFeatureContainer& Drafting = Document.Applicative(kQEXDraftingContainerKind);
  QEXISpecObject_var View = MakeView();

  QEXISpecObject_var MakeView() {
    QEXIDrwFactory_var factory(&Drafting);
    QEXISpecObject_var view;
    EXPECT_EQ(factory->CreateDrwView(QEXISpecObject::kIID, reinterpret_cast<void**>(view.Out())), S_OK);
    EXPECT_EQ(QEXSetDrwViewPlane(view.Get(), QEXMathPlane(QEXMathO, {1, 0, 0}, {0, 0, 1})), S_OK);
    return view;
  }
  QEXISpecObject_var Element(QEXMathPoint2D iAt) {
    QEXDeclareDrwElementKind({kBoxKind, {}, &BoxExtent});
    QEXISpecObject_var element;
    EXPECT_EQ(QEXCreateDrwElement(View.Get(), kBoxKind, "Box", iAt, element), S_OK);
    return element;
  }
  // An annotation of the type on the top face, with its drafting blocs.
  QEX_var<QEXITPS> Drawable(const char* iType) {
    QEX_var<QEXITPS> annotation = Annotation(iType);
    QEX_var<QEXIEarlySpec>(annotation.Get())->AddBloc("QEXTPSAnnotData", "AnnotBloc", 1, 1, 0);
    annotation->SetTTRS(ListOf({Top}).Get());
    return annotation;
  }
  // The annotation drawn by a new element at the point, which it answers for.
  QEX_var<QEXITPS> Drawn(const char* iType, QEXMathPoint2D iAt, QEXISpecObject_var& oElement) {
    QEX_var<QEXITPS> annotation = Drawable(iType);
    oElement = Element(iAt);
    EXPECT_EQ(QEXIKEBDrawable_var(annotation.Get())->SetAnnotation(oElement.Get()), S_OK);
    EXPECT_EQ(annotation->GetImpl()->AddDelegatedInterface(oElement->GetImpl()), 0);
    return annotation;
  }
};

double Read(HRESULT (QEXIKEBDrawable::*iGetter)(double*), QEXBaseUnknown* iObject) {
  double value = -1;
  EXPECT_EQ((QEXIKEBDrawable_var(iObject).Get()->*iGetter)(&value), S_OK);
  return value;
}

QEXMathPoint2D Anchor(QEXIDrwLeader& iLeader) {
  QEXMathPoint2D point;
  EXPECT_EQ(iLeader.GetPoint(1, point), S_OK);
  return point;
}
}  // namespace

// A drawable leads to its drafting annotation, the view that holds it and the plane moved by its Z;
// setting the Z raises the drafting annotation too.
TEST_F(annotations, DrawableLeadsToItsDraftingAnnotationViewAndPlane) {
  DrawnBlock part;
  QEXISpecObject_var element;
  const QEX_var<QEXITPS> annotation = part.Drawn("QEXTPSToleranceWithoutDRF", {10, 30}, element);
  const QEXIKEBDrawable_var drawable(annotation.Get());

  QEXIDftAnnotation_var drafting;
  ASSERT_EQ(drawable->GetAnnotation(drafting.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(drafting.Get(), element.Get()));
  QEXIDftView_var view;
  ASSERT_EQ(drawable->GetDftView(view.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(view.Get(), part.View.Get()));

  ASSERT_EQ(drawable->SetZ(5.0), S_OK);
  EXPECT_EQ(Read(&QEXIKEBDrawable::GetZAnnotation, annotation.Get()), 5.0);
  double height = 0;
  ASSERT_EQ(QEXIAnn3DPosition_var(element.Get())->GetZ(height), S_OK);
  EXPECT_EQ(height, 5.0);

  // The front view's normal is -Y: the plane lies 5 mm in front of it.
  QEXMathPlane plane;
  ASSERT_EQ(QEXISurfacic2DModePlaneSelection_var(annotation.Get())->GetPlane(plane), S_OK);
  EXPECT_NEAR(plane.GetOrigin().Y, -5.0, 1e-12);
  EXPECT_NEAR(plane.GetNormal().Y, -1.0, 1e-12);

  // A drawing removed counts as none; nor is there one before it is bound.
  QEX_var<LifeCycleObject>(element)->remove(0);
  EXPECT_EQ(drawable->GetAnnotation(drafting.Out()), E_FAIL);
  const QEXIKEBDrawable_var unbound(part.Drawable("QEXTPSText").Get());
  EXPECT_EQ(unbound->GetAnnotation(drafting.Out()), E_FAIL);
  EXPECT_EQ(unbound->GetZ(nullptr), E_FAIL);
  QEXMathPlane untouched;
  EXPECT_EQ(QEXISurfacic2DModePlaneSelection_var(unbound.Get())->GetPlane(untouched), E_FAIL);
}

// Binding refuses what cannot be bound, with a failed assertion.
TEST_F(annotations, DrawableRefusesToBindNothingOrWithoutItsBloc) {
  DrawnBlock part;
  const QEXIKEBDrawable_var drawable(part.Drawable("QEXTPSText").Get());
  EXPECT_EQ(drawable->SetAnnotation(nullptr), E_UNEXPECTED);
  const QEXIKEBDrawable_var withoutBloc(part.Annotation("QEXTPSText").Get());
  EXPECT_EQ(withoutBloc->SetAnnotation(part.Element({0, 0}).Get()), E_UNEXPECTED);
  EXPECT_EQ(withoutBloc->SetZ(1.0), E_FAIL);
}

// Only a dimension adds its offset to the plane's Z, and not on data made before offsets counted.
TEST_F(annotations, DimensionZIsThePlanesPlusItsOffset) {
  DrawnBlock part;
  struct Case {
    const char* Type;
    bool OldData;
    double Z;
  };
  const Case cases[] = {{"QEXTPSText", false, 10.0},
                        {"QEXTPSDimension", false, 12.5},
                        {"QEXTPSBasicDim", false, 12.5},
                        {"QEXTPSDimension", true, 10.0}};
  QEXITTRSVersionningServices_var versions;
  ASSERT_EQ(CreateQEXITTRSVersionningServices(versions.Out()), S_OK);
  for (const Case& test : cases) {
    const QEX_var<QEXITPS> annotation = part.Drawable(test.Type);
    const QEXIKEBDrawable_var drawable(annotation.Get());
    ASSERT_EQ(drawable->SetZAnnotation(10.0), S_OK);
    ASSERT_EQ(drawable->SetDeltaZ(2.5), S_OK);
    const int kindLevel = 0;
    if (test.OldData) {
      ASSERT_EQ(versions->SetDataLevel(annotation.Get(), 51800, &kindLevel), S_OK);
    }
    EXPECT_EQ(Read(&QEXIKEBDrawable::GetZ, annotation.Get()), test.Z) << test.Type;
    EXPECT_EQ(Read(&QEXIKEBDrawable::GetZAnnotation, annotation.Get()), 10.0) << test.Type;
  }
  // Without a view to say which Z it allows, a dimension refuses any.
  const QEXIKEBDrawable_var dimension(part.Drawable("QEXTPSDimension").Get());
  EXPECT_EQ(dimension->SetZ(0.0), E_FAIL);
}

// Annotations drawn in the drafting views of annotation views.
struct ViewedDrawnBlock : ViewedBlock {
  // An annotation of the type on the top face, drawn by a new element in the drafting view.
  QEX_var<QEXITPS> DrawnIn(const QEXISpecObject_var& iDraftingView, const char* iType) {
    QEX_var<QEXITPS> annotation = Annotation(iType);
    QEX_var<QEXIEarlySpec>(annotation.Get())->AddBloc("QEXTPSAnnotData", "AnnotBloc", 1, 1, 0);
    annotation->SetTTRS(ListOf({Top}).Get());
    QEXDeclareDrwElementKind({kBoxKind, {}, &BoxExtent});
    QEXISpecObject_var element;
    EXPECT_EQ(QEXCreateDrwElement(iDraftingView.Get(), kBoxKind, "Box", {10, 30}, element), S_OK);
    EXPECT_EQ(QEXIKEBDrawable_var(annotation.Get())->SetAnnotation(element.Get()), S_OK);
    return annotation;
  }
  // A second annotation view on a drafting view that another one already shows.
  QEX_var<QEXITPSView> AlsoOn(const QEXISpecObject_var& iDraftingView) {
    QEXISpecObject_var feature;
    EXPECT_EQ(Container.CreateFeature("QEXTPSView", "view", feature.Out()), S_OK);
    QEX_var<QEXIEarlySpec> blocs(feature);
    blocs->AddBloc("QEXTPSViewDataUpgrade01", "ViewBloc", 1, 0, 1);
    blocs->SetSpecItem(iDraftingView.Get(), 1, 0, 0);
    return QEX_var<QEXITPSView>(feature.Get());
  }
};

// A dimension takes only a Z that the type of its view allows: any in a projection or an axonometric
// view, none above the plane in a section view, exactly 0 in a section cut. A taken Z becomes its
// offset from the plane's Z, which stays; a refused one writes nothing.
TEST_F(annotations, DimensionTakesTheZItsViewAllows) {
  struct Case {
    QEXDrwViewType Type;
    double Z;
    bool Taken;
  };
  const Case cases[] = {{QEXDrwViewType::Projection, 7.5, true},   {QEXDrwViewType::Axonometric, -7.5, true},
                        {QEXDrwViewType::SectionView, -0.5, true}, {QEXDrwViewType::SectionView, 0.0, true},
                        {QEXDrwViewType::SectionView, 1.0, false}, {QEXDrwViewType::SectionCut, 0.0, true},
                        {QEXDrwViewType::SectionCut, 0.5, false},  {QEXDrwViewType::SectionCut, -0.5, false}};
  for (const Case& test : cases) {
    ViewedDrawnBlock part;
    const QEX_var<QEXITPSView> view = part.View(test.Type);
    const QEX_var<QEXITPS> dimension = part.DrawnIn(ViewedBlock::DraftingViewOf(view), "QEXTPSDimension");
    const QEXIKEBDrawable_var drawable(dimension.Get());
    ASSERT_EQ(drawable->SetZAnnotation(10.0), S_OK);
    ASSERT_EQ(drawable->SetDeltaZ(2.5), S_OK);
    const std::string label = std::to_string(static_cast<int>(test.Type)) + " " + std::to_string(test.Z);
    EXPECT_EQ(drawable->SetZ(test.Z), test.Taken ? S_OK : E_FAIL) << label;
    EXPECT_EQ(Read(&QEXIKEBDrawable::GetDeltaZ, dimension.Get()), test.Taken ? test.Z - 10.0 : 2.5) << label;
    EXPECT_EQ(Read(&QEXIKEBDrawable::GetZAnnotation, dimension.Get()), 10.0) << label;
    EXPECT_EQ(Read(&QEXIKEBDrawable::GetZ, dimension.Get()), test.Taken ? test.Z : 12.5) << label;
  }

  // A section view's bound is the default tolerance's near-zero epsilon, which is itself allowed.
  ViewedDrawnBlock part;
  const QEX_var<QEXITPSView> view = part.View(QEXDrwViewType::SectionView);
  const QEX_var<QEXITPS> dimension = part.DrawnIn(ViewedBlock::DraftingViewOf(view), "QEXTPSDimension");
  const QEXIKEBDrawable_var drawable(dimension.Get());
  ASSERT_EQ(drawable->SetZAnnotation(0.0), S_OK);
  const double epsilon = QEXGetDefaultTolerance().NearZero;
  EXPECT_EQ(drawable->SetZ(epsilon), S_OK);
  EXPECT_EQ(drawable->SetZ(2 * epsilon), E_FAIL);
}

// A dimension made before offsets counted reads the plane's Z until a Z is taken; from then on it reads
// its offset too. A refused Z changes nothing of that.
TEST_F(annotations, DimensionMadeBeforeOffsetsReadsThemOnceAZIsTaken) {
  ViewedDrawnBlock part;
  const QEX_var<QEXITPSView> view = part.View(QEXDrwViewType::SectionView);
  const QEX_var<QEXITPS> dimension = part.DrawnIn(ViewedBlock::DraftingViewOf(view), "QEXTPSDimension");
  const QEXIKEBDrawable_var drawable(dimension.Get());
  QEXITTRSVersionningServices_var versions;
  ASSERT_EQ(CreateQEXITTRSVersionningServices(versions.Out()), S_OK);
  const int before = 0;
  ASSERT_EQ(versions->SetDataLevel(dimension.Get(), 51800, &before), S_OK);
  ASSERT_EQ(drawable->SetZAnnotation(-10.0), S_OK);
  ASSERT_EQ(drawable->SetDeltaZ(2.5), S_OK);
  EXPECT_EQ(Read(&QEXIKEBDrawable::GetZ, dimension.Get()), -10.0);

  int level = 0;
  int kindLevel = -1;
  EXPECT_EQ(drawable->SetZ(1.0), E_FAIL);
  ASSERT_EQ(versions->GetDataLevel(dimension.Get(), &level, &kindLevel), S_OK);
  EXPECT_EQ(kindLevel, 0);
  ASSERT_EQ(drawable->SetZ(-4.0), S_OK);
  ASSERT_EQ(versions->GetDataLevel(dimension.Get(), &level, &kindLevel), S_OK);
  EXPECT_EQ(level, 51800);
  EXPECT_EQ(kindLevel, 1);
  EXPECT_EQ(Read(&QEXIKEBDrawable::GetZ, dimension.Get()), -4.0);
}

// An annotation's view is the one annotation view of its drafting view: with two on it, none is.
TEST_F(annotations, DrawableHasAViewOnlyWhenOneAnnotationViewShowsItsDraftingView) {
  ViewedDrawnBlock part;
  const QEX_var<QEXITPSView> view = part.View(QEXDrwViewType::Projection);
  const QEXISpecObject_var drafting = ViewedBlock::DraftingViewOf(view);
  const QEX_var<QEXITPS> dimension = part.DrawnIn(drafting, "QEXTPSDimension");
  const QEXIKEBDrawable_var drawable(dimension.Get());
  QEX_var<QEXITPSView> found;
  ASSERT_EQ(drawable->GetView(found.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(found.Get(), view.Get()));
  EXPECT_EQ(drawable->GetView(nullptr), E_FAIL);

  const QEX_var<QEXITPSView> second = part.AlsoOn(drafting);
  QEX_var<QEXITPSView> none;
  EXPECT_EQ(drawable->GetView(none.Out()), E_FAIL);
  EXPECT_TRUE(none.IsNull());
  // Without its one view a dimension cannot say which Z it may take.
  ASSERT_EQ(drawable->SetZAnnotation(0.0), S_OK);
  EXPECT_EQ(drawable->SetZ(0.0), E_FAIL);
  EXPECT_EQ(Read(&QEXIKEBDrawable::GetDeltaZ, dimension.Get()), 0.0) << "no offset written";
}

// The drafting attributes are read as soon as they are declared: unwritten, they give what is stored.
// A drafting link that gives nothing makes the set load its drafting side before it is read again.
TEST_F(annotations, DrawableReadsWhatItsBlocDeclaresAndLoadsTheDraftingSideForAnEmptyLink) {
  DrawnBlock part;
  for (const char* type : {"QEXTPSText", "QEXTPSDimension"}) {
    const QEX_var<QEXITPS> annotation = part.Drawable(type);
    EXPECT_EQ(Read(&QEXIKEBDrawable::GetZ, annotation.Get()), 0.0) << type;
    EXPECT_EQ(Read(&QEXIKEBDrawable::GetZAnnotation, annotation.Get()), 0.0) << type;
    EXPECT_EQ(Read(&QEXIKEBDrawable::GetDeltaZ, annotation.Get()), 0.0) << type;
  }
  double z = -1.0;
  EXPECT_EQ(QEXIKEBDrawable_var(part.Annotation("QEXTPSText").Get())->GetZ(&z), E_FAIL) << "no bloc";
  EXPECT_EQ(z, -1.0);

  const QEX_var<QEXITPS> annotation = part.Drawable("QEXTPSToleranceWithoutDRF");
  const QEXISpecObject_var set = part.Set();
  auto members = QEXITPSList_var::Adopt(QEXCreateQEXITPSList());
  members->InsertItem(0, QEXITPSComponent_var(annotation.Get()).Get());
  ASSERT_EQ(QEXITPSSet_var(set)->SetTPSs(members.Get()), S_OK);
  QEX_var<QEXIEarlySpec> blocs(set);
  ASSERT_EQ(blocs->SelectBloc("SetBloc"), S_OK);
  ASSERT_TRUE(QEXBaseUnknown_var::Adopt(blocs->GetLinkItem(1)).IsNull()) << "no drafting side loaded";

  QEXIDftAnnotation_var drafting;
  EXPECT_EQ(QEXIKEBDrawable_var(annotation.Get())->GetAnnotation(drafting.Out()), E_FAIL);
  EXPECT_TRUE(drafting.IsNull());
  ASSERT_EQ(blocs->SelectBloc("SetBloc"), S_OK);
  EXPECT_TRUE(QEXComCmp(QEXBaseUnknown_var::Adopt(blocs->GetLinkItem(1)).Get(),
                        static_cast<QEXIContainer*>(&part.Drafting)))
      << "the set loaded its drafting container";
}

// Fewer objects than stored leave the positions beyond empty; the reader skips them.
TEST_F(annotations, AdvancedDrawablesKeepTheStoredLength) {
  DrawnBlock part;
  const QEX_var<QEXITPS> annotation = part.Drawable("QEXTPSText");
  const QEXITPSDrawableAdvanced_var advanced(annotation.Get());
  const QEXISpecObject_var elements[] = {part.Element({0, 0}), part.Element({0, 10}), part.Element({0, 20})};
  auto three = QEXIUnknownList_var::Adopt(QEXCreateQEXIUnknownList());
  for (const QEXISpecObject_var& element : elements) three->InsertItem(three->GetCount(), element.Get());
  ASSERT_EQ(advanced->SetAnnotations(three.Get()), S_OK);
  auto two = QEXIUnknownList_var::Adopt(QEXCreateQEXIUnknownList());
  two->InsertItem(0, elements[2].Get());
  two->InsertItem(1, elements[0].Get());
  ASSERT_EQ(advanced->SetAnnotations(two.Get()), S_OK);

  QEXAttributes attributes(annotation.Get());
  EXPECT_EQ(attributes.Size(kAdvanced), 3);
  QEXISpecObject_var third;
  attributes.Read(kAdvanced, third, 3);
  EXPECT_TRUE(third.IsNull());
  QEXIUnknownList_var read;
  ASSERT_EQ(advanced->GetAnnotations(read.Out()), S_OK);
  ASSERT_EQ(read->GetCount(), 2u);
  QEXBaseUnknown_var first;
  read->GetItem(0, first.Out());
  EXPECT_TRUE(QEXComCmp(first.Get(), elements[2].Get()));
  EXPECT_EQ(advanced->SetAnnotations(nullptr), E_FAIL);
  EXPECT_EQ(advanced->GetAnnotations(nullptr), E_FAIL);
}

// An annotation's leaders come as one list, depth first, 2D before 3D; they are removed through it.
TEST_F(annotations, LeadersComeDepthFirstAndGoThroughTheAnnotation) {
  DrawnBlock part;
  QEXISpecObject_var element;
  const QEX_var<QEXITPS> annotation = part.Drawn("QEXTPSText", {10, 30}, element);
  const QEXIKEBDrwAnnEltWithLeader_var all(annotation.Get());
  EXPECT_FALSE(all->HasOnly3DLeaders());

  const QEXIDrwEltWithLeader_var flat(element.Get());
  const QEXIAnnEltWith3DLeader_var spatial(element.Get());
  QEXIDrwLeader_var first;
  QEXIDrwLeader_var sub;
  QEXIDrwLeader_var second;
  QEXIAnn3DLeader_var raised;
  ASSERT_EQ(flat->AddLeader({5, 25}, first.Out()), S_OK);
  ASSERT_EQ(QEXIDrwEltWithLeader_var(first.Get())->AddLeader({4, 24}, sub.Out()), S_OK);
  ASSERT_EQ(flat->AddLeader({15, 25}, second.Out()), S_OK);
  ASSERT_EQ(spatial->Add3DLeader({1, 2, 3}, raised.Out()), S_OK);
  QEXListValQEXBaseUnknown_var leaders;
  ASSERT_EQ(all->GetLeaders(leaders), S_OK);
  ASSERT_EQ(leaders.Size(), 4);
  IUnknown* const order[] = {first.Get(), sub.Get(), second.Get(), raised.Get()};
  for (int position = 1; position <= 4; ++position)
    EXPECT_TRUE(QEXComCmp(leaders[position].Get(), order[position - 1])) << position;
  EXPECT_FALSE(all->HasOnly3DLeaders());

  // The leader services list them the same way, after what the caller's list held, through the
  // annotation or its drafting element.
  QEXTPSComponent28_var services;
  ASSERT_EQ(QEXInstantiate(QEXTPSComponentNumber::Leaders, services.Out()), S_OK);
  for (QEXBaseUnknown* holder :
       {static_cast<QEXBaseUnknown*>(annotation.Get()), static_cast<QEXBaseUnknown*>(element.Get())}) {
    QEXListValQEXBaseUnknown_var listed;
    listed.Append(QEXBaseUnknown_var(element.Get()));
    ASSERT_EQ(services->GetLeaders(holder, listed), S_OK);
    ASSERT_EQ(listed.Size(), 5);
    EXPECT_TRUE(QEXComCmp(listed[1].Get(), element.Get()));
    for (int position = 2; position <= 5; ++position)
      EXPECT_TRUE(QEXComCmp(listed[position].Get(), order[position - 2])) << position;
  }

  // Each leader answers in one voice: points in the model's terms, a 2D one at z = 0.
  const QEXIKEBDrwAnnLeader_var common(sub.Get());
  EXPECT_EQ(common->GetPointCount(), 1);
  QEXMathPoint point{9, 9, 9};
  common->GetPoint(1, point);
  EXPECT_EQ(point.X, 4);
  EXPECT_EQ(point.Z, 0);
  QEXIKEBDrwAnnLeader_var(raised.Get())->GetPoint(1, point);
  EXPECT_EQ(point.Z, 3);
  ASSERT_EQ(common->ApplyInteger(7), S_OK);
  common->SetLeaderSymbol(14);
  int attachment = 0;
  int symbol = 0;
  sub->GetAttachment(attachment);
  sub->GetSymbol(symbol);
  EXPECT_EQ(attachment, 7);
  EXPECT_EQ(symbol, 14);

  // A leader of another element stays; the annotation's go, 2D ones first.
  QEXIDrwLeader_var foreign;
  ASSERT_EQ(QEXIDrwEltWithLeader_var(part.Element({50, 50}).Get())->AddLeader({0, 0}, foreign.Out()), S_OK);
  EXPECT_EQ(all->RemoveLeader(foreign.Get()), S_OK);
  EXPECT_EQ(foreign->GetPointCount(attachment), S_OK);
  EXPECT_EQ(all->RemoveLeader(nullptr), E_INVALIDARG);
  ASSERT_EQ(all->RemoveLeader(raised.Get()), S_OK);
  int count = -1;
  spatial->Get3DLeaderCount(count);
  EXPECT_EQ(count, 0);
  ASSERT_EQ(spatial->Add3DLeader({1, 2, 3}, raised.Out()), S_OK);
  ASSERT_EQ(all->RemoveAllLeaders(), S_OK);
  flat->GetLeaderCount(count);
  EXPECT_EQ(count, 0);
  ASSERT_EQ(spatial->Add3DLeader({1, 2, 3}, raised.Out()), S_OK);
  EXPECT_TRUE(all->HasOnly3DLeaders());
}

// The zero-Z control is the setting's value as stored, and a flag that starts false.
TEST_F(annotations, ZeroZControlFollowsTheSetting) {
  DrawnBlock part;
  QEXSettingRepository* settings = QEXSettingRepository::GetRepository("QEXTPSEditor");
  ASSERT_NE(settings, nullptr);
  const int on = 2;
  ASSERT_EQ(settings->WriteSetting("QEXKEBAnnotOnZeroZSetting", &on, 1), S_OK);
  const QEX_var<QEXITPS> dimension = part.Drawable("QEXTPSDimension");
  const QEXIKEBDimControlZ_var control(dimension.Get());
  ASSERT_FALSE(control.IsNull());
  bool flag = true;
  ASSERT_EQ(control->GetControlZ(flag), S_OK);
  EXPECT_FALSE(flag);
  ASSERT_EQ(control->SetControlZ(true), S_OK);
  control->GetControlZ(flag);
  EXPECT_TRUE(flag);
  EXPECT_TRUE(QEXIKEBDimControlZ_var(part.Drawable("QEXTPSText").Get()).IsNull());
  const int off = 0;
  ASSERT_EQ(settings->WriteSetting("QEXKEBAnnotOnZeroZSetting", &off, 1), S_OK);
  EXPECT_TRUE(QEXIKEBDimControlZ_var(part.Drawable("QEXTPSBasicDim").Get()).IsNull());
}

// Nested scopes share the outermost one's context, which the last to close clears and lets go.
TEST_F(annotations, PositioningScopesNestAndTheLastClears) {
  DrawnBlock part;
  QEXISpecObject_var element;
  const QEX_var<QEXITPS> annotation = part.Drawn("QEXTPSToleranceWithoutDRF", {10, 30}, element);
  ASSERT_EQ(QEXIKEBDrawable_var(annotation.Get())->SetZ(4.0), S_OK);
  const QEXITPSAssociativeVisu_var visu(annotation.Get());
  const QEXIPositioningContext_var context(part.Top.Get());
  auto view = [&context] {
    QEXIDftView_var held;
    context->GetView(held.Out());
    return held;
  };
  ASSERT_EQ(visu->BeginPositioning(nullptr), S_OK);
  ASSERT_EQ(QEXITPSAssociativeVisu_var(annotation.Get())->BeginPositioning(nullptr), S_OK);
  EXPECT_TRUE(QEXComCmp(view().Get(), part.View.Get()));
  double z = 0;
  context->GetZ(z);
  EXPECT_EQ(z, 4.0);
  ASSERT_EQ(visu->SetContextFlag(true), S_OK);
  ASSERT_EQ(visu->EndPositioning(), S_OK);
  EXPECT_FALSE(view().IsNull());
  ASSERT_EQ(visu->EndPositioning(), S_OK);
  EXPECT_TRUE(view().IsNull());
  EXPECT_EQ(visu->EndPositioning(), S_OK);
  // Outside a scope a call opens one of its own.
  EXPECT_EQ(visu->SetContextFlag(false), S_OK);

  // A failed scope still counts: until it is closed, calls find no context.
  const QEX_var<QEXITPS> bare = part.Annotation("QEXTPSText");
  const QEXITPSAssociativeVisu_var failing(bare.Get());
  EXPECT_EQ(failing->BeginPositioning(nullptr), E_FAIL);
  EXPECT_EQ(failing->SetContextFlag(true), E_FAIL);
  EXPECT_EQ(failing->EndPositioning(), S_OK);
}

// An annotation that goes with scopes still open leaves its context clear.
TEST_F(annotations, AnnotationGoneWithOpenScopesLetsItsContextGo) {
  DrawnBlock part;
  const QEXIPositioningContext_var context(part.Top.Get());
  {
    QEXISpecObject_var element;
    QEX_var<QEXITPS> annotation = part.Drawn("QEXTPSText", {10, 30}, element);
    const QEXITPSAssociativeVisu_var visu(annotation.Get());
    ASSERT_EQ(visu->BeginPositioning(nullptr), S_OK);
    ASSERT_EQ(visu->BeginPositioning(nullptr), S_OK);
    QEX_var<LifeCycleObject>(annotation.Get())->remove(0);
  }
  QEXIDftView_var view;
  context->GetView(view.Out());
  EXPECT_TRUE(view.IsNull());
}

// A recomputation follows the geometry and says whether anything moved beyond 0.001 mm; a re-anchoring
// keeps the points where they are.
TEST_F(annotations, LinksFollowTheirGeometryAndReportAMove) {
  DrawnBlock part;
  QEXISpecObject_var element;
  const QEX_var<QEXITPS> annotation = part.Drawn("QEXTPSToleranceWithoutDRF", {10, 30}, element);
  QEXIDrwLeader_var leader;
  ASSERT_EQ(QEXIDrwEltWithLeader_var(element.Get())->AddLeader({40, 21}, leader.Out()), S_OK);
  ASSERT_EQ(leader->AttachPosition(part.Top.Get()), S_OK);
  EXPECT_NEAR(Anchor(*leader).Y, 20, 1e-9);
  const QEXITPSAssociativeVisu_var visu(annotation.Get());
  bool moved = false;
  ASSERT_EQ(visu->UpdatePositionWithResult(1, moved), S_OK);
  EXPECT_FALSE(moved);

  // The links stop following while unsubscribed, and an update brings them in step.
  ASSERT_EQ(visu->UnsubscribeLinks(0), S_OK);
  part.Author.SetSize(part.Block, "Height", 25);
  EXPECT_NEAR(Anchor(*leader).Y, 20, 1e-9);
  ASSERT_EQ(visu->UpdatePositionWithResult(0, moved), S_OK);
  EXPECT_TRUE(moved);
  EXPECT_NEAR(Anchor(*leader).Y, 25, 1e-9);
  moved = false;
  ASSERT_EQ(visu->UpdatePositionWithResult(1, moved), S_OK);
  EXPECT_FALSE(moved);

  // Re-anchored where the leader starts now, it stays on the face there.
  ASSERT_EQ(leader->SetPoint(1, {60, 25}), S_OK);
  ASSERT_EQ(visu->UpdatePosition(1), S_OK);
  QEXIDrwAssociativePosition_var position;
  ASSERT_EQ(leader->GetAssociativePosition(position.Out()), S_OK);
  QEXMathPoint anchor;
  ASSERT_EQ(position->Get3DPoint(anchor), S_OK);
  EXPECT_NEAR(anchor.X, 60, 1e-9);
  EXPECT_NEAR(anchor.Z, 25, 1e-9);

  EXPECT_EQ(visu->UnsubscribeLinks(1), S_OK);
  EXPECT_FALSE(QEXDrwFollowsElement(position.Get()));
  ASSERT_EQ(visu->SubscribeLinks(), S_OK);
  EXPECT_TRUE(QEXDrwFollowsElement(position.Get()));

  // A point counts as moved only beyond 0.001 mm: 0.0009 is no move, 0.0011 is one.
  const struct {
    double Height;
    bool Moved;
  } steps[] = {{25.0009, false}, {25.002, true}, {25.002, false}};
  for (const auto& [height, expected] : steps) {
    ASSERT_EQ(visu->UnsubscribeLinks(0), S_OK);
    part.Author.SetSize(part.Block, "Height", height);
    moved = false;
    ASSERT_EQ(visu->UpdatePositionWithResult(0, moved), S_OK);
    EXPECT_EQ(moved, expected) << height;
    EXPECT_NEAR(Anchor(*leader).Y, height, 1e-9);
  }
}

// The element an annotation is placed on is its markup target; a TTRS is none.
TEST_F(annotations, MarkupTargetIsTheElementAnnotationsArePlacedOn) {
  DrawnBlock part;
  QEXISpecObject_var element;
  const QEX_var<QEXITPS> annotation = part.Drawn("QEXTPSText", {10, 30}, element);
  const QEXITPSAssociativeVisu_var visu(annotation.Get());
  ASSERT_EQ(QEXIDrwAnnotation_var(element.Get())->AttachPosition(part.Top.Get()), S_OK);
  QEXIDrwMarkupable_var target;
  bool onAnnotation = true;
  bool onLeader = true;
  EXPECT_EQ(visu->GetMarkupTarget(target.Out(), &onAnnotation, &onLeader), E_FAIL);
  EXPECT_TRUE(target.IsNull());
  EXPECT_FALSE(onAnnotation);
  EXPECT_FALSE(onLeader);
  EXPECT_EQ(visu->GetMarkupTarget(target.Out(), nullptr, &onLeader), E_FAIL);

  const QEXISpecObject_var other = part.Element({60, 40});
  QEXIDrwLeader_var leader;
  ASSERT_EQ(QEXIDrwEltWithLeader_var(element.Get())->AddLeader({55, 40}, leader.Out()), S_OK);
  ASSERT_EQ(leader->AttachPosition(other.Get()), S_OK);
  ASSERT_EQ(visu->GetMarkupTarget(target.Out(), &onAnnotation, &onLeader), S_OK);
  EXPECT_TRUE(QEXComCmp(target.Get(), other.Get()));
  EXPECT_FALSE(onAnnotation);
  EXPECT_TRUE(onLeader);
}

// The plane of an annotation is its view's, raised by its Z along the normal.
TEST_F(annotations, DrawablePlaneIsItsViewsRaisedByItsZ) {
  ViewedDrawnBlock part;
  const QEX_var<QEXITPSView> view = part.View(QEXDrwViewType::Projection);
  const QEX_var<QEXITPS> text = part.DrawnIn(ViewedBlock::DraftingViewOf(view), "QEXTPSText");
  const QEXIKEBDrawable_var drawable(text.Get());
  ASSERT_EQ(drawable->SetZAnnotation(5.0), S_OK);
  QEXMathPlane* plane = nullptr;
  ASSERT_EQ(drawable->GetPlane(&plane), S_OK);
  const std::unique_ptr<QEXMathPlane> owned(plane);
  EXPECT_EQ(plane->GetOrigin().X, 0);
  EXPECT_EQ(plane->GetOrigin().Y, 0);
  EXPECT_EQ(plane->GetOrigin().Z, 5);
  EXPECT_EQ(plane->GetNormal().Z, 1);
  EXPECT_EQ(drawable->GetPlane(nullptr), E_FAIL);

  // A view and an extraction view give their plane for a selection in 2D mode alike, when they have one.
  QEXMathPlane selected;
  ASSERT_EQ(QEXISurfacic2DModePlaneSelection_var(view.Get())->GetPlane(selected), S_OK);
  EXPECT_EQ(selected.GetOrigin().Z, 0);
  EXPECT_EQ(selected.GetNormal().Z, 1);
  QEXISpecObject_var extraction;
  ASSERT_EQ(part.Container.CreateFeature("QEXTPSExtractionView", "extraction", extraction.Out()), S_OK);
  const QEXISurfacic2DModePlaneSelection_var extracted(extraction.Get());
  ASSERT_FALSE(extracted.IsNull());
  EXPECT_EQ(extracted->GetPlane(selected), E_FAIL) << "an extraction view does not answer as a view yet";
}

// An annotation that answers a subscription stops it while its drafting link changes and starts it
// again after; when it cannot stop it, the link stays as it was.
TEST_F(annotations, BindingPausesTheAnnotationsSubscription) {
  DrawnBlock part;
  const QEX_var<QEXITPS> annotation = part.Drawable("QEXTPSText");
  const QEXIKEBDrawable_var drawable(annotation.Get());
  const QEXISpecObject_var first = part.Element({10, 30});
  ASSERT_EQ(QEXIDrwAnnotation_var(first.Get())->AttachPosition(part.Top.Get()), S_OK);
  QEXIDrwAssociativePosition_var link;
  ASSERT_EQ(QEXIDrwAnnotation_var(first.Get())->GetAssociativePosition(link.Out()), S_OK);
  ASSERT_EQ(annotation->GetImpl()->AddDelegatedInterface(link->GetImpl()), 0);
  ASSERT_FALSE(QEXITPSSubscriber_var(annotation.Get()).IsNull());

  ASSERT_EQ(QEXITPSSubscriber_var(link.Get())->Unsubscribe(), S_OK);
  ASSERT_EQ(drawable->SetAnnotation(first.Get()), S_OK);
  EXPECT_TRUE(QEXDrwFollowsElement(link.Get())) << "subscribed again once bound";

  QEX_var<LifeCycleObject>(link)->remove(0);
  QEXLog::Clear();
  const QEXISpecObject_var second = part.Element({40, 30});
  EXPECT_EQ(drawable->SetAnnotation(second.Get()), E_UNEXPECTED);
  ASSERT_FALSE(QEXLog::Records().empty());
  EXPECT_NE(QEXLog::Records().back().Text.find("BOOL IS FALSE"), std::string::npos);
  QEXIDftAnnotation_var bound;
  ASSERT_EQ(drawable->GetAnnotation(bound.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(bound.Get(), first.Get())) << "nothing written";
}

// Dimensions answer the zero-Z control by the setting's stored value, whatever it is; none without it.
TEST_F(annotations, ZeroZControlConditionIsTheStoredSetting) {
  DrawnBlock part;
  using Condition = int (*)(QEXBaseUnknown*, const QEXIID&);
  const auto condition =
      reinterpret_cast<Condition>(QEXLibrarySymbol("QEXTPSModel", "QEXTPSConditionControlZ"));
  ASSERT_NE(condition, nullptr);
  const QEX_var<QEXITPS> dimension = part.Drawable("QEXTPSDimension");
  EXPECT_EQ(condition(dimension.Get(), IID_QEXIKEBDimControlZ), 0) << "no setting";
  QEXSettingRepository* settings = QEXSettingRepository::GetRepository("QEXTPSEditor");
  ASSERT_NE(settings, nullptr);
  for (int value : {2, 1, 0, -3}) {
    ASSERT_EQ(settings->WriteSetting("QEXKEBAnnotOnZeroZSetting", &value, 1), S_OK);
    EXPECT_EQ(condition(dimension.Get(), IID_QEXIKEBDimControlZ), value);
  }
  EXPECT_EQ(condition(nullptr, IID_QEXIKEBDimControlZ), 0);
}

// A leader's common voice held past its leader's removal answers neutrally, and says so.
TEST_F(annotations, LeaderAdapterOfAGoneLeaderAnswersNeutrally) {
  DrawnBlock part;
  QEXISpecObject_var element;
  const QEX_var<QEXITPS> annotation = part.Drawn("QEXTPSText", {10, 30}, element);
  QEXIDrwLeader_var flat;
  QEXIAnn3DLeader_var raised;
  ASSERT_EQ(QEXIDrwEltWithLeader_var(element.Get())->AddLeader({5, 25}, flat.Out()), S_OK);
  ASSERT_EQ(QEXIAnnEltWith3DLeader_var(element.Get())->Add3DLeader({1, 2, 3}, raised.Out()), S_OK);
  const QEXIKEBDrwAnnLeader_var leaders[] = {QEXIKEBDrwAnnLeader_var(flat.Get()),
                                             QEXIKEBDrwAnnLeader_var(raised.Get())};
  QEX_var<LifeCycleObject>(flat)->remove(0);
  QEX_var<LifeCycleObject>(raised)->remove(0);
  for (const QEXIKEBDrwAnnLeader_var& held : leaders) {
    // The handle counts a removed object as none; the adapter it holds still answers.
    ASSERT_TRUE(held.IsNull());
    QEXIKEBDrwAnnLeader* const leader = held.Get();
    ASSERT_NE(leader, nullptr);
    QEXLog::Clear();
    EXPECT_EQ(leader->GetPointCount(), 0);
    EXPECT_TRUE(leader->GetAssociativePosition().IsNull());
    EXPECT_TRUE(leader->GetAssociativeOrientation().IsNull());
    EXPECT_EQ(leader->ApplyInteger(7), E_UNEXPECTED);
    leader->SetLeaderSymbol(14);
    EXPECT_EQ(QEXLog::Records().size(), 5u) << "each answer reports";
    QEXMathPoint point{9, 9, 9};
    leader->GetPoint(1, point);
    EXPECT_EQ(point.X, 0);
    EXPECT_EQ(point.Z, 0);
  }
}

// A capture is no annotation: it has no links to update.
TEST_F(annotations, CaptureHasNoLinksToUpdate) {
  DrawnBlock part;
  QEXISpecObject_var capture;
  ASSERT_EQ(part.Container.CreateFeature("QEXTPSCapture", "capture", capture.Out()), S_OK);
  const QEXITPSAssociativeVisu_var visu(capture.Get());
  ASSERT_FALSE(visu.IsNull());
  EXPECT_EQ(visu->UpdatePosition(0), E_FAIL);
  EXPECT_EQ(visu->SubscribeLinks(), E_FAIL);
}
