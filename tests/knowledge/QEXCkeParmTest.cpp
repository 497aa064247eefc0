/*
 * Checks parameters from creation to removal: values and units, ranges, copies, ownership by a
 * feature and change events. A container serves as the factory for parameters that become its
 * members, and a global factory makes volatile ones that belong to nothing. One parameter is
 * reached through several interfaces, for its value, its stored value, its range, its tolerance
 * and its events, which all act on the same state. Writing an owned parameter puts its owner out
 * of date, and removing the owner removes the parameter, after which handles still held answer
 * with failures.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "QEXTestDocument.h"
#include "QEXTestFixture.h"
#include "features/LifeCycleObject.h"
#include "features/QEXIContainer.h"
#include "features/QEXIEarlySpec.h"
#include "features/QEXISpecAttrAccess.h"
#include "knowledge/QEXCkeGlobalFunctions.h"
#include "knowledge/QEXEventCallbacks.h"
#include "knowledge/QEXICkeParmFactory.h"
#include "knowledge/QEXIParmAsStored.h"
#include "knowledge/QEXIParmEvents.h"
#include "knowledge/QEXIParmPublisher.h"
#include "knowledge/QEXIParmTolerance.h"
#include "knowledge/QEXParmDictionary.h"
#include "runtime/QEXLog.h"

namespace {
using knowledge = QEXTestFixture;
constexpr double kPi = std::numbers::pi;

// The container is asked for its factory interface, so whatever is created through the result
// becomes a member of the feature's own container. Adopt takes over the reference that
// GetOwningContainer hands out.
QEXICkeParmFactory_var FactoryOf(const QEXISpecObject_var& iFeature) {
  return QEXICkeParmFactory_var(QEX_var<QEXIContainer>::Adopt(iFeature->GetOwningContainer()));
}

double Real(const QEXICkeParm_var& iParameter) {
  // Not-a-number equals nothing, itself included, so a read that leaves the value untouched also
  // fails the caller's comparison.
  double value = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(iParameter->GetRealValue(value), S_OK);
  return value;
}
double Stored(const QEXICkeParm_var& iParameter) {
  double value = std::numeric_limits<double>::quiet_NaN();
  // The stored value is reached through a second interface, which only some kinds offer; callers
  // use this for lengths, angles and reals.
  EXPECT_EQ(QEX_var<QEXIParmAsStored>(iParameter)->GetStoredValue(value), S_OK);
  return value;
}
std::string Text(const QEXICkeParm_var& iParameter) {
  QEXUnicodeString text = "unread";
  EXPECT_EQ(iParameter->GetValueText(text), S_OK);
  return text.ConvertToChar();
}

// A parameter is one quantity and the accessor fixes the unit: metres and radians for creation, the real
// value and the text; millimetres and degrees for the stored value. Each accessor reads back exactly what
// it wrote; the other reads the same quantity in its own unit.
TEST_F(knowledge, EachAccessorReadsBackWhatItWroteInItsUnit) {
  Document document;
  QEXICkeParmFactory_var factory = FactoryOf(document.Create("TestFeatureType"));
  ASSERT_FALSE(factory.IsNull()) << "a container is a parameter factory";

  QEXICkeParm_var created = factory->CreateLength("TolNumValue", 0.01);
  ASSERT_FALSE(created.IsNull());
  EXPECT_EQ(Real(created), 0.01);
  // 0.01 metres are 10 millimetres.
  EXPECT_EQ(Stored(created), 10.0);
  EXPECT_EQ(Text(created), "0.01");

  enum class Through { Real, Stored, Text };
  struct Case {
    QEXCkeParmKind Kind;
    Through Accessor;
    double Written;
    const char* WrittenText;
    double Real;
    double Stored;
  };
  // Each row writes one quantity through one accessor and lists it in both units: 12.5 written as
  // a stored length reads as 0.0125, and 30 degrees read as pi / 6. A plain real has no unit and
  // shows the same number both ways.
  const Case cases[] = {
      {QEXCkeParmKind::Length, Through::Real, 2e-05, nullptr, 2e-05, 0.02},
      {QEXCkeParmKind::Length, Through::Stored, 12.5, nullptr, 0.0125, 12.5},
      {QEXCkeParmKind::Length, Through::Stored, 0.1, nullptr, 0.0001, 0.1},
      {QEXCkeParmKind::Length, Through::Text, 0, "0.0254", 0.0254, 25.4},
      {QEXCkeParmKind::Angle, Through::Real, kPi / 2, nullptr, kPi / 2, 90.0},
      {QEXCkeParmKind::Angle, Through::Stored, 30.0, nullptr, kPi / 6, 30.0},
      {QEXCkeParmKind::Angle, Through::Text, 0, "3.141592653589793", kPi, 180.0},
      {QEXCkeParmKind::Real, Through::Stored, 2.5, nullptr, 2.5, 2.5},
  };
  for (const Case& test : cases) {
    const bool isLength = test.Kind == QEXCkeParmKind::Length;
    QEXICkeParm_var parameter = test.Kind == QEXCkeParmKind::Real ? factory->CreateReal("p", 0.0)
                                : isLength                        ? factory->CreateLength("p", 0.0)
                                                                  : factory->CreateAngle("p", 0.0);
    ASSERT_EQ(parameter->GetKind(), test.Kind);
    switch (test.Accessor) {
      case Through::Real:
        ASSERT_EQ(parameter->SetRealValue(test.Written), S_OK);
        // The accessor that wrote must return the very same number, so the comparison is exact.
        // The other one goes through a conversion, where EXPECT_DOUBLE_EQ allows a rounding
        // difference of a few last digits.
        EXPECT_EQ(Real(parameter), test.Written);
        EXPECT_DOUBLE_EQ(Stored(parameter), test.Stored);
        break;
      case Through::Stored:
        ASSERT_EQ(QEX_var<QEXIParmAsStored>(parameter)->SetStoredValue(test.Written), S_OK);
        EXPECT_EQ(Stored(parameter), test.Written);
        EXPECT_DOUBLE_EQ(Real(parameter), test.Real);
        break;
      case Through::Text:
        ASSERT_EQ(parameter->SetValueText(test.WrittenText), S_OK);
        // Compared as text, so the digits must come back as written and not in a reformatted
        // shape.
        EXPECT_EQ(Text(parameter), test.WrittenText);
        EXPECT_DOUBLE_EQ(Real(parameter), test.Real);
        EXPECT_DOUBLE_EQ(Stored(parameter), test.Stored);
        break;
    }
  }
  EXPECT_EQ(Text(factory->CreateLength("p", 2e-05)), "2e-05") << "unit-less text is in metres";
}

TEST_F(knowledge, EachKindAnswersItsOwnValueAndType) {
  Document document;
  QEXISpecObject_var owner = document.Create("TestFeatureType", "owner");
  QEXICkeParmFactory_var factory = FactoryOf(owner);

  QEXICkeParm_var flag = factory->CreateBoolean("Published", false);
  ASSERT_FALSE(flag.IsNull());
  EXPECT_EQ(static_cast<int>(flag->GetKind()), 4) << "the boolean kind keeps its code";
  EXPECT_EQ(flag->GetType(), QEXParmDictionary::BooleanType());
  EXPECT_EQ(flag->GetName().ConvertToChar(), "Published");
  // Starts as the opposite of the expected value, so the check passes only if the call really
  // writes.
  bool value = true;
  EXPECT_EQ(flag->GetBooleanValue(value), S_OK);
  EXPECT_FALSE(value);
  EXPECT_EQ(flag->SetValueText("true"), S_OK);
  EXPECT_EQ(Text(flag), "true");
  // Boolean text is not interpreted freely: another word for true is refused.
  EXPECT_EQ(flag->SetValueText("yes"), E_INVALIDARG);
  double real = 7;
  EXPECT_EQ(flag->GetRealValue(real), E_FAIL);
  EXPECT_EQ(real, 7) << "a failed read leaves its out-argument";
  // Interfaces follow the kind. A boolean or a string has no range, and an integer has a range but
  // no stored value, since it carries no unit.
  EXPECT_TRUE(QEX_var<QEXIParmAsStored>(flag).IsNull());
  EXPECT_TRUE(flag->GetRangeAndStep().IsNull());

  QEXICkeParm_var label = factory->CreateString("Label", "A");
  EXPECT_EQ(label->GetKind(), QEXCkeParmKind::String);
  EXPECT_EQ(label->SetValueText("A-B"), S_OK);
  EXPECT_EQ(Text(label), "A-B");
  EXPECT_EQ(label->SetRealValue(1.0), E_FAIL);
  EXPECT_EQ(label->SetBooleanValue(true), E_FAIL);
  EXPECT_TRUE(label->GetRangeAndStep().IsNull());

  QEXICkeParm_var count = factory->CreateInteger("Count", 3);
  EXPECT_EQ(Text(count), "3");
  EXPECT_EQ(Real(count), 3.0);
  // 2.5 is refused and not rounded, while 4.0 is accepted because it is whole.
  EXPECT_EQ(count->SetRealValue(2.5), E_INVALIDARG) << "an integer takes whole numbers only";
  EXPECT_EQ(count->SetRealValue(4.0), S_OK);
  int integer = 0;
  EXPECT_EQ(count->GetIntegerValue(integer), S_OK);
  EXPECT_EQ(integer, 4);
  EXPECT_EQ(count->SetValueText("four"), E_INVALIDARG);
  EXPECT_FALSE(count->GetRangeAndStep().IsNull());
  EXPECT_TRUE(QEX_var<QEXIParmAsStored>(count).IsNull());

  QEXICkeParm_var length = factory->CreateDimension("Offset", QEXParmDictionary::LengthType(), 0.002);
  EXPECT_EQ(length->GetType(), QEXParmDictionary::LengthType());
  EXPECT_EQ(factory->CreateDimension("x", nullptr, 1.0).Get(), nullptr);
  // The text of a length is a bare number; a unit after it makes the whole text invalid, and the 2
  // is not taken by itself.
  EXPECT_EQ(length->SetValueText("2 mm"), E_INVALIDARG);
  EXPECT_EQ(length->SetRealValue(std::numeric_limits<double>::infinity()), E_INVALIDARG);
  EXPECT_EQ(Real(length), 0.002) << "a refused value changes nothing";
  EXPECT_EQ(factory->CreateLength("x", std::nan("")).Get(), nullptr);

  EXPECT_FALSE(label->IsReadOnly());
  EXPECT_EQ(label->SetReadOnly(true), S_OK);
  EXPECT_TRUE(label->IsReadOnly());
  EXPECT_EQ(label->SetValueText("C"), S_OK) << "the flag binds editors, not the system";

  // Parameters are the container's members, listed by their interface; a refused creation left nothing.
  QEXListValQEXBaseUnknown_var members;
  QEX_var<QEXIContainer> container = QEX_var<QEXIContainer>::Adopt(owner->GetOwningContainer());
  ASSERT_EQ(container->ListMembersOfType("QEXICkeParm", members), S_OK);
  // The four are the flag, the label, the count and the length, listed from 1 in the order of
  // their creation.
  ASSERT_EQ(members.Size(), 4);
  EXPECT_TRUE(QEXComCmp(members[1].Get(), flag.Get()));
  EXPECT_TRUE(QEXComCmp(members[4].Get(), length.Get()));
}

TEST_F(knowledge, RangeAndStepAreInStoredUnitsAndBindValuations) {
  Document document;
  QEXICkeParmFactory_var factory = FactoryOf(document.Create("TestFeatureType"));
  // 0.0001 metres are 0.1 millimetres, which lies inside the range set below; a range that
  // excluded the present value would be refused.
  QEXICkeParm_var tolerance = factory->CreateLength("TolNumValue", 0.0001);
  QEXICkeParmRange_var range = tolerance->GetRangeAndStep();
  ASSERT_FALSE(range.IsNull());

  double lower = 1, upper = 1;
  // Both kinds start as Exclusive so that None can only come from the call.
  QEXCkeBound lowerKind = QEXCkeBound::Exclusive, upperKind = QEXCkeBound::Exclusive;
  ASSERT_EQ(range->GetRange(lower, lowerKind, upper, upperKind), S_OK);
  EXPECT_EQ(lowerKind, QEXCkeBound::None) << "a new parameter has no bounds";
  EXPECT_EQ(upperKind, QEXCkeBound::None);

  ASSERT_EQ(range->SetRange(0, QEXCkeBound::Inclusive, 0.5, QEXCkeBound::Inclusive), S_OK);
  ASSERT_EQ(range->SetStep(0.01), S_OK);
  ASSERT_EQ(range->GetRange(lower, lowerKind, upper, upperKind), S_OK);
  EXPECT_EQ(lower, 0);
  EXPECT_EQ(upper, 0.5) << "bounds are millimetres";
  EXPECT_EQ(lowerKind, QEXCkeBound::Inclusive);
  double step = 0;
  ASSERT_EQ(range->GetStep(step), S_OK);
  EXPECT_EQ(step, 0.01) << "the step is millimetres";

  EXPECT_EQ(tolerance->SetRealValue(0.0005), S_OK) << "0.5 mm: an inclusive bound is valid";
  // 0.6 millimetres against an upper bound of 0.5. The checks that follow try the stored value and
  // the text too, since the range must bind each way of writing: the text 0.001 is 1 millimetre.
  EXPECT_EQ(tolerance->SetRealValue(0.0006), E_INVALIDARG);
  EXPECT_EQ(QEX_var<QEXIParmAsStored>(tolerance)->SetStoredValue(-0.1), E_INVALIDARG);
  EXPECT_EQ(tolerance->SetValueText("0.001"), E_INVALIDARG);
  EXPECT_EQ(Real(tolerance), 0.0005) << "refused values change nothing";

  // Ranges that cannot hold the value, or no range at all, are refused as a whole.
  EXPECT_EQ(range->SetRange(0, QEXCkeBound::Inclusive, 0.5, QEXCkeBound::Exclusive), E_INVALIDARG);
  // The lower bound lies above the upper one, so no value could satisfy the range.
  EXPECT_EQ(range->SetRange(1, QEXCkeBound::Inclusive, 0, QEXCkeBound::Inclusive), E_INVALIDARG);
  EXPECT_EQ(range->SetRange(std::nan(""), QEXCkeBound::Inclusive, 1, QEXCkeBound::Inclusive), E_INVALIDARG);
  EXPECT_EQ(range->SetRange(0, static_cast<QEXCkeBound>(7), 1, QEXCkeBound::Inclusive), E_INVALIDARG);
  EXPECT_EQ(range->SetStep(-0.01), E_INVALIDARG);
  ASSERT_EQ(range->GetRange(lower, lowerKind, upper, upperKind), S_OK);
  EXPECT_EQ(upperKind, QEXCkeBound::Inclusive) << "a refused range leaves the range";
  EXPECT_EQ(range->SetRange(0, QEXCkeBound::Inclusive, 1.0e30, QEXCkeBound::Inclusive), S_OK);
  // 0.25 metres are 250 millimetres, far over the earlier bound of 0.5, so this succeeds only if
  // the wider range has replaced it.
  EXPECT_EQ(tolerance->SetRealValue(0.25), S_OK);

  // An angle's range is in degrees.
  QEXICkeParm_var angle = factory->CreateAngle("Rotation", 0);
  // The value is written in radians and checked in degrees: pi / 2 meets the excluded 90 and
  // fails, while -pi / 2 meets the included -90 and passes.
  ASSERT_EQ(angle->GetRangeAndStep()->SetRange(-90, QEXCkeBound::Inclusive, 90, QEXCkeBound::Exclusive),
            S_OK);
  EXPECT_EQ(angle->SetRealValue(kPi / 4), S_OK);
  EXPECT_EQ(angle->SetRealValue(kPi / 2), E_INVALIDARG) << "90 degrees is excluded";
  EXPECT_EQ(angle->SetRealValue(-kPi / 2), S_OK);

  QEXICkeParm_var count = factory->CreateInteger("Count", 2);
  // With the kind None the upper number is ignored; otherwise 0 would lie below the lower bound of
  // 1 and the range would be refused.
  ASSERT_EQ(count->GetRangeAndStep()->SetRange(1, QEXCkeBound::Inclusive, 0, QEXCkeBound::None), S_OK);
  EXPECT_EQ(count->SetIntegerValue(0), E_INVALIDARG);
  EXPECT_EQ(count->SetIntegerValue(1000), S_OK) << "no upper bound";
}

// A copy is a parameter of its own, of the source's kind, name and value, with its range, step,
// tolerance and access flag; a null or removed source gives none.
TEST_F(knowledge, ACopyTakesTheWholeParameter) {
  Document document;
  QEXISpecObject_var owner = document.Create("TestFeatureType", "owner");
  QEXICkeParmFactory_var factory = FactoryOf(owner);
  QEXICkeParm_var count = factory->CreateInteger("Count", 3);
  ASSERT_EQ(count->GetRangeAndStep()->SetRange(1, QEXCkeBound::Inclusive, 9, QEXCkeBound::Exclusive), S_OK);
  ASSERT_EQ(count->SetReadOnly(true), S_OK);
  QEXICkeParm_var length = factory->CreateLength("Offset", 0.002);
  ASSERT_EQ(QEXIParmTolerance_var(length)->SetSecondBound(0.1), S_OK);
  QEXICkeParm_var label = factory->CreateString("Label", "A-B");
  QEXICkeParm_var shown = factory->CreateBoolean("Shown", true);
  // Both factories must copy alike, the one that adds members to a container and the one that
  // makes volatile parameters.
  for (QEXICkeParmFactory* copier : {factory.Get(), QEXCkeGlobalFunctions::GetVolatileFactory()}) {
    for (const QEXICkeParm_var& source : {count, length, label, shown}) {
      SCOPED_TRACE(source->GetName().ConvertToChar());
      const QEXICkeParm_var copy = copier->Copy(source, false);
      ASSERT_TRUE(copy);
      // Compares identity and not value: the copy must be another object than its source.
      EXPECT_FALSE(QEXComCmp(copy.Get(), source.Get()));
      EXPECT_EQ(copy->GetKind(), source->GetKind());
      EXPECT_EQ(copy->GetName().ConvertToChar(), source->GetName().ConvertToChar());
      QEXUnicodeString copied;
      QEXUnicodeString original;
      copy->GetValueText(copied);
      source->GetValueText(original);
      EXPECT_EQ(copied.ConvertToChar(), original.ConvertToChar());
      EXPECT_EQ(copy->IsReadOnly(), source->IsReadOnly());
    }
    const QEXICkeParm_var counted = copier->Copy(count, false);
    // The source allows 1 up to but not including 9, so 9 fails and 8 passes on the copy. That the
    // writes succeed at all, with the read-only flag copied, is because the flag does not bind
    // these calls.
    EXPECT_EQ(counted->SetIntegerValue(9), E_INVALIDARG) << "the range came along";
    EXPECT_EQ(counted->SetIntegerValue(8), S_OK);
    EXPECT_EQ(Real(count), 3.0) << "the source is untouched";
    double first = -1;
    double second = -1;
    ASSERT_EQ(QEXIParmTolerance_var(copier->Copy(length, true))->GetTolerance(first, second), S_OK);
    EXPECT_EQ(first, 0.0);
    EXPECT_EQ(second, 0.1);
    EXPECT_FALSE(copier->Copy(QEXICkeParm_var(), false));
  }
  QEX_var<QEXIEarlySpec>(owner)->AddBloc("TestBlocData", "TestBloc", 1024, 1, 1);
  // Becoming an item of the owner is what ties the length to it: removing the owner then removes
  // the length, although this test still holds a handle.
  QEX_var<QEXIEarlySpec>(owner)->SetAggregatedItem(length.Get(), 1, 0, 0);
  QEX_var<LifeCycleObject>(owner)->remove(0);
  EXPECT_FALSE(QEXCkeGlobalFunctions::GetVolatileFactory()->Copy(length, false)) << "removed with its owner";
}

// Each check starts from an owner brought up to date by Update, so a later out-of-date state can
// only come from the write in between.
TEST_F(knowledge, WritingAParameterPutsItsOwnerOutOfDate) {
  Document document;
  QEXISpecObject_var owner = document.Create("TestFeatureType", "owner");
  QEX_var<QEXIEarlySpec> blocs(owner);
  ASSERT_EQ(blocs->AddBloc("TestBlocData", "TestBloc", 1024, 1, 1), S_OK);
  QEXICkeParm_var parameter = FactoryOf(owner)->CreateLength("Offset", 0.0);
  // The link to the owner is made here; being created in the same container does not make the
  // feature the parameter's father.
  ASSERT_EQ(blocs->SetAggregatedItem(parameter.Get(), 1, 0, 0), S_OK);
  QEXISpecObject_var father = QEXISpecObject_var::Adopt(QEXISpecObject_var(parameter)->GetFather());
  EXPECT_TRUE(father == owner) << "an owned item's parameter has the owner as father";

  ASSERT_EQ(owner->Update(), S_OK);
  ASSERT_TRUE(owner->IsUpToDate());
  EXPECT_EQ(parameter->SetRealValue(0.001), S_OK);
  EXPECT_FALSE(owner->IsUpToDate()) << "a new value is a change of an input";
  ASSERT_EQ(owner->Update(), S_OK);
  EXPECT_TRUE(owner->IsUpToDate());
  EXPECT_EQ(parameter->SetRealValue(0.001), S_OK);
  // 1.0 millimetre is the 0.001 metres already held. The comparison is made on the quantity, so
  // writing it in the other unit is no change either.
  EXPECT_EQ(QEX_var<QEXIParmAsStored>(parameter)->SetStoredValue(1.0), S_OK);
  EXPECT_TRUE(owner->IsUpToDate()) << "writing the value it holds changes nothing";
  EXPECT_EQ(QEX_var<QEXIParmAsStored>(parameter)->SetStoredValue(2.0), S_OK);
  EXPECT_FALSE(owner->IsUpToDate());
}

// The indexed items of the bloc and the attribute named Parameters are two views of one list. The
// first parameter goes in by index and comes out by name, the second the other way round.
TEST_F(knowledge, OwnedParametersWrittenByIndexReadByNameAndTheReverse) {
  Document document;
  QEXISpecObject_var owner = document.Create("TestFeatureType", "owner");
  QEX_var<QEXIEarlySpec> blocs(owner);
  QEX_var<QEXISpecAttrAccess> access(owner);
  blocs->AddBloc("TestBlocData", "TestBloc", 1024, 1, 1);
  QEXICkeParm_var first = FactoryOf(owner)->CreateLength("First", 0.01);
  QEXICkeParm_var second = FactoryOf(owner)->CreateLength("Second", 0.02);
  ASSERT_EQ(blocs->SetAggregatedItem(first.Get(), 1, 0, 0), S_OK);
  QEXICkeParm_var byName =
      QEXISpecObject_var::Adopt(access->GetSpecObject(access->GetAttrKey("Parameters"), 1));
  ASSERT_FALSE(byName.IsNull());
  EXPECT_EQ(byName->GetName().ConvertToChar(), "First");

  // Position 0 appends: the second parameter is then found at index 2 and the count is 2.
  ASSERT_EQ(access->SetListItem(access->GetAttrKey("Parameters"), second.Get(), 0), S_OK);
  blocs->SelectBloc("TestBloc");
  QEXICkeParm_var byIndex = QEXISpecObject_var::Adopt(blocs->GetAggregatedItem(2));
  ASSERT_FALSE(byIndex.IsNull());
  double value = 0;
  EXPECT_EQ(QEX_var<QEXIParmAsStored>(byIndex)->GetStoredValue(value), S_OK);
  EXPECT_EQ(value, 20) << "a length stored in millimetres";
  EXPECT_EQ(blocs->GetAggregatedItemCount(), 2);
}

TEST_F(knowledge, ARemovedParameterFailsCleanly) {
  Document document;
  QEXISpecObject_var owner = document.Create("TestFeatureType", "owner");
  QEX_var<QEXIEarlySpec>(owner)->AddBloc("TestBlocData", "TestBloc", 1024, 1, 1);
  QEXICkeParm_var parameter = FactoryOf(owner)->CreateLength("Offset", 0.002);
  // Both interfaces are fetched while the parameter lives, so the checks below show that handles
  // obtained earlier fail too.
  QEX_var<QEXIParmAsStored> stored(parameter);
  QEXICkeParmRange_var range = parameter->GetRangeAndStep();
  QEX_var<QEXIEarlySpec>(owner)->SetAggregatedItem(parameter.Get(), 1, 0, 0);

  QEX_var<LifeCycleObject>(owner)->remove(0);
  // IsNull reports the removal although the handle was never reset. Calls through it are still
  // answered: reads without a return code give None, a null type or an empty name, and the others
  // give E_FAIL.
  ASSERT_TRUE(parameter.IsNull()) << "removed with its owner";
  EXPECT_EQ(parameter->GetKind(), QEXCkeParmKind::None);
  EXPECT_EQ(parameter->GetType(), nullptr);
  EXPECT_TRUE(parameter->GetName().IsEmpty());
  // These hold recognisable values through all the failing reads, which must leave them as they
  // are.
  double value = 7;
  QEXUnicodeString text = "kept";
  EXPECT_EQ(parameter->GetRealValue(value), E_FAIL);
  EXPECT_EQ(parameter->GetValueText(text), E_FAIL);
  EXPECT_EQ(stored->GetStoredValue(value), E_FAIL);
  EXPECT_EQ(range->GetStep(value), E_FAIL);
  EXPECT_EQ(value, 7);
  EXPECT_EQ(text.ConvertToChar(), "kept");
  EXPECT_EQ(parameter->SetRealValue(0.001), E_FAIL);
  EXPECT_EQ(parameter->SetValueText("0.001"), E_FAIL);
  EXPECT_EQ(stored->SetStoredValue(1.0), E_FAIL);
  EXPECT_EQ(range->SetRange(0, QEXCkeBound::Inclusive, 1, QEXCkeBound::Inclusive), E_FAIL);
  EXPECT_EQ(parameter->SetReadOnly(true), E_FAIL);
  EXPECT_TRUE(parameter->GetRangeAndStep().IsNull());

  QEXISpecObject_var other = document.Create("TestFeatureType", "other");
  EXPECT_EQ(QEX_var<QEXIParmPublisher>(other)->AppendElement(parameter.Get()), E_INVALIDARG);
}

TEST_F(knowledge, ChangeEventsFollowTheEventLevel) {
  // Declared outside the block so that the identifier outlives the document and its parameters.
  QEXCallbackId orphan = 0;
  {
    Document document;
    QEXICkeParmFactory_var factory = FactoryOf(document.Create("TestFeatureType"));
    QEXICkeParm_var name = factory->CreateString("ViewName", "A");
    QEX_var<QEXIParmEvents> events(name);
    ASSERT_FALSE(events.IsNull());
    // The callbacks capture this counter and its neighbours by reference, so they must not be
    // called after the block ends.
    int calls = 0;
    // Subscribed through one interface, published by the parameter: the same publisher.
    const QEXCallbackId callback =
        QEXEventCallbacks::AddCallback(events.Get(), events->GetChangeEvent(), [&] { ++calls; });
    ASSERT_NE(callback, 0u);

    EXPECT_EQ(events->GetEventLevel(), QEXCkeEventLevel::Silent);
    name->SetValueText("B");
    EXPECT_EQ(calls, 0) << "a new parameter publishes nothing";

    ASSERT_EQ(events->SetEventLevel(QEXCkeEventLevel::Value), S_OK);
    name->SetValueText("C");
    name->SetValueText("C");
    name->SetReadOnly(true);
    // At the Value level the first C counts, the second C changes nothing and the read-only flag
    // is not part of the value.
    EXPECT_EQ(calls, 1) << "one real change of the value";

    ASSERT_EQ(events->SetEventLevel(QEXCkeEventLevel::Definition), S_OK);
    name->SetReadOnly(false);
    name->SetValueText("D");
    // The Definition level also publishes the flag, so the flag and the new value D add two calls
    // to the first one.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(events->SetEventLevel(static_cast<QEXCkeEventLevel>(7)), E_INVALIDARG);

    // A callback that removes another, and one that throws: the others still run, in order.
    QEXCallbackId later = 0;
    int laterCalls = 0;
    QEXEventCallbacks::AddCallback(name.Get(), events->GetChangeEvent(), [&] {
      QEXEventCallbacks::RemoveCallback(later);
      throw std::runtime_error("callback failure");
    });
    later = QEXEventCallbacks::AddCallback(name.Get(), events->GetChangeEvent(), [&] { ++laterCalls; });
    name->SetValueText("E");
    // The counting callback was added first and runs before the one that throws, so E is its
    // fourth call.
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(laterCalls, 0) << "removed before its turn";
    EXPECT_FALSE(QEXLog::Records().empty()) << "the exception is logged";

    EXPECT_EQ(QEXEventCallbacks::RemoveCallback(callback), S_OK);
    name->SetValueText("F");
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(QEXEventCallbacks::RemoveCallback(callback), E_FAIL);

    // A quantity publishes each real change once, whichever unit it is written in.
    QEXICkeParm_var length = factory->CreateLength("Offset", 0.01);
    QEX_var<QEXIParmEvents>(length)->SetEventLevel(QEXCkeEventLevel::Value);
    int lengthCalls = 0;
    QEXEventCallbacks::AddCallback(length.Get(), events->GetChangeEvent(), [&] { ++lengthCalls; });
    length->SetRealValue(0.01);
    // 10.0 millimetres are the 0.01 metres it was created with, so neither write is a change; 11.0
    // is the first real one.
    QEX_var<QEXIParmAsStored>(length)->SetStoredValue(10.0);
    EXPECT_EQ(lengthCalls, 0) << "the value it holds";
    QEX_var<QEXIParmAsStored>(length)->SetStoredValue(11.0);
    EXPECT_EQ(lengthCalls, 1);
    EXPECT_EQ(calls, 4) << "another parameter's change";

    // Left in place on purpose: the end of the block closes the document, and the identifier must
    // then be unknown to RemoveCallback.
    orphan = QEXEventCallbacks::AddCallback(name.Get(), events->GetChangeEvent(), [] {});
  }
  EXPECT_EQ(QEXEventCallbacks::RemoveCallback(orphan), E_FAIL) << "callbacks go with their publisher";
}

TEST_F(knowledge, AnEventLevelIsTheParametersOwnAndGoesWithIt) {
  Document document;
  QEXICkeParmFactory_var factory = FactoryOf(document.Create("TestFeatureType"));
  QEXICkeParm_var loud = factory->CreateString("Loud", "A");
  const QEXICkeParm_var quiet = factory->CreateLength("Quiet", 0.01);
  ASSERT_EQ(QEX_var<QEXIParmEvents>(loud)->SetEventLevel(QEXCkeEventLevel::Definition), S_OK);
  EXPECT_EQ(QEX_var<QEXIParmEvents>(quiet)->GetEventLevel(), QEXCkeEventLevel::Silent);
  // A narrower level replaces a wider one; levels do not add up.
  ASSERT_EQ(QEX_var<QEXIParmEvents>(loud)->SetEventLevel(QEXCkeEventLevel::Value), S_OK);
  EXPECT_EQ(QEX_var<QEXIParmEvents>(loud)->GetEventLevel(), QEXCkeEventLevel::Value) << "the last one set";

  // Parameters made once it is gone, wherever they lie, start silent.
  QEX_var<LifeCycleObject>(loud)->remove(0);
  // Dropping the last handle lets the parameter's memory be used again. Twenty new ones make it
  // likely that one gets the same address, where a level remembered by address would show up.
  loud = nullptr;
  for (int count = 0; count < 20; ++count) {
    const QEXICkeParm_var made = factory->CreateString("Made", "B");
    EXPECT_EQ(QEX_var<QEXIParmEvents>(made)->GetEventLevel(), QEXCkeEventLevel::Silent);
  }
}
}  // namespace

// A volatile parameter belongs to no container and no feature: it reads and writes as any parameter,
// is no feature, and goes with its last reference (the fixture's leak tracer sees to
// that). A value the parameter cannot take creates none.
TEST_F(knowledge, AVolatileParameterLivesAsLongAsItsLastReference) {
  // A plain pointer is enough: the factory is shared by the whole program and the test does not
  // release it.
  QEXICkeParmFactory* factory = QEXCkeGlobalFunctions::GetVolatileFactory();
  ASSERT_NE(factory, nullptr);
  QEXICkeParm_var length = factory->CreateLength("", 0.02);
  ASSERT_FALSE(length.IsNull());
  EXPECT_EQ(length->GetName().ConvertToChar(), "");
  EXPECT_EQ(length->GetKind(), QEXCkeParmKind::Length);
  EXPECT_EQ(Real(length), 0.02);
  EXPECT_EQ(Stored(length), 20.0);
  // 5 millimetres read back as 0.005 metres, the same conversion as for a parameter in a
  // container.
  ASSERT_EQ(QEX_var<QEXIParmAsStored>(length)->SetStoredValue(5.0), S_OK);
  EXPECT_EQ(Real(length), 0.005);
  // The handle asks for the feature interface and gets nothing, so a volatile parameter cannot be
  // passed where a feature is expected.
  EXPECT_TRUE(QEXISpecObject_var(length).IsNull()) << "no feature";

  const QEXICkeParm_var named = factory->CreateString("Kind", "plane");
  EXPECT_EQ(Text(named), "plane");
  EXPECT_EQ(named->GetName().ConvertToChar(), "Kind");
  EXPECT_TRUE(factory->CreateReal("NoNumber", std::numeric_limits<double>::quiet_NaN()).IsNull());
}
