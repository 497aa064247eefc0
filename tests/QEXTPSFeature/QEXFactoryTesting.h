#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "QEXTPSFeature/QEXAnnotationTesting.h"
#include "features/LifeCycleObject.h"
#include "features/QEXAttributes.h"
#include "features/QEXIEarlySpec.h"
#include "features/QEXIProperty.h"
#include "knowledge/QEXICkeParm.h"
#include "knowledge/QEXICkeParmRange.h"
#include "tolerancing/QEXITPSFactory.h"
#include "ttrs/QEXITTRSVersionningServices.h"

// The holed block with a set made as the feature modeler makes it, and the set's factory.
struct AnnotationFactoryBlock : AnnotatedBlock {
  QEXISpecObject_var SetFeature = Set();
  QEXITPSFactory_var Factory{SetFeature.Get()};

  // How many annotations the set lists, and the last one.
  int MemberCount() const {
    const QEX_var<QEXIEarlySpec> set(SetFeature);
    set->SelectBloc("SetBloc");
    return set->GetItemCount();
  }
  QEXISpecObject_var LastMember() const {
    const QEX_var<QEXIEarlySpec> set(SetFeature);
    set->SelectBloc("SetBloc");
    return QEXISpecObject_var::Adopt(set->GetSpecItem(set->GetItemCount()));
  }
};

// One creator of the factory: its result and whether it handed an annotation out.
struct Creation {
  HRESULT Result = E_FAIL;
  bool HandedOut = false;
};
using Creator = std::function<Creation(QEXITPSFactory&)>;

// A creator whose out-argument comes first, the kind's other arguments after it.
template <class Interface, class... Arguments>
Creator CreatorOf(HRESULT (QEXITPSFactory::*iCreate)(Interface**, Arguments...), Arguments... iArguments) {
  return [=](QEXITPSFactory& iFactory) {
    QEX_var<Interface> created;
    const HRESULT result = (iFactory.*iCreate)(created.Out(), iArguments...);
    return Creation{result, !created.IsNull()};
  };
}

// The same creator handed a null out-argument.
template <class Interface, class... Arguments>
Creator NullOutputOf(HRESULT (QEXITPSFactory::*iCreate)(Interface**, Arguments...), Arguments... iArguments) {
  return [=](QEXITPSFactory& iFactory) {
    return Creation{(iFactory.*iCreate)(nullptr, iArguments...), false};
  };
}

inline bool HasBloc(const QEXISpecObject_var& iFeature, const char* iBloc) {
  return QEX_var<QEXIEarlySpec>(iFeature)->HasBloc(iBloc);
}

template <class Value>
Value AttributeOf(const QEXISpecObject_var& iFeature, const char* iName) {
  Value value{};
  EXPECT_EQ(QEXAttributes(iFeature.Get()).Read(Attribute<Value>(iName), value), S_OK) << iName;
  return value;
}

// The knowledge parameter the feature owns under that attribute; null when the item is empty.
inline QEXICkeParm_var OwnedParameter(const QEXISpecObject_var& iFeature, const char* iName) {
  QEXISpecObject_var owned;
  QEXAttributes(iFeature.Get()).Read(Attribute<QEXISpecObject_var>(iName), owned);
  return QEXICkeParm_var(owned.Get());
}

inline std::optional<double> StepOf(const QEXICkeParm_var& iParameter) {
  const QEXICkeParmRange_var range(iParameter.Get());
  double step = 0.0;
  if (!range || FAILED(range->GetStep(step))) return std::nullopt;
  return step;
}

inline std::string TextOf(const QEXICkeParm_var& iParameter) {
  QEXUnicodeString text;
  EXPECT_EQ(iParameter->GetValueText(text), S_OK);
  return text.ConvertToChar();
}

// The second of the feature's data levels, that of its kind.
inline int KindLevelOf(const QEXISpecObject_var& iFeature) {
  QEXITTRSVersionningServices_var services;
  EXPECT_EQ(CreateQEXITTRSVersionningServices(services.Out()), S_OK);
  int level = 0;
  int kindLevel = 0;
  EXPECT_EQ(services->GetDataLevel(iFeature.Get(), &level, &kindLevel), S_OK);
  return kindLevel;
}

inline bool HasProperty(const QEXISpecObject_var& iFeature, const char* iName) {
  return QEX_var<QEXIProperty>(iFeature)->HasProperty(iName) == 1;
}

// What a creator makes of its kind: a feature of that late type at the end of the set's list, with
// those blocs and not the others, stamped, at that kind level, with the display properties or not.
struct MadeKind {
  const char* LateType;
  Creator Create;
  const QEXIID* Interface;  // the kind's, which the creation answers with
  std::vector<const char*> Blocs;
  std::vector<const char*> Absent;
  int KindLevel = 0;
  bool NumberDisplay = false;
  bool ExtensionLine = false;
  // The kind's implementation answers: its creator ends with S_OK.
  bool Answered = false;
};

// The common blocs of nearly every kind.
inline std::vector<const char*> CommonBlocsAnd(std::initializer_list<const char*> iOthers) {
  std::vector<const char*> blocs = {"TTRSBloc",       "AnnotBloc",        "StatusBloc",
                                    "HiddenTextBloc", "MajorVersionBloc", "KIRVORelease"};
  blocs.insert(blocs.end(), iOthers);
  return blocs;
}

// Makes the kind and checks it as listed; the new feature, or null.
inline QEXISpecObject_var ExpectMadeAsListed(AnnotationFactoryBlock& ioPart, const MadeKind& iKind) {
  const int before = ioPart.MemberCount();
  const Creation made = iKind.Create(*ioPart.Factory);
  EXPECT_EQ(ioPart.MemberCount(), before + 1) << iKind.LateType;
  if (ioPart.MemberCount() != before + 1) return nullptr;
  QEXISpecObject_var feature = ioPart.LastMember();
  EXPECT_EQ(feature->GetType(), iKind.LateType);
  // Its result is the answer of the new feature to the kind's interface.
  QEXBaseUnknown_var answered;
  const HRESULT query = feature->QueryInterface(*iKind.Interface, answered.OutVoid());
  EXPECT_EQ(made.Result, query) << iKind.LateType;
  EXPECT_EQ(made.HandedOut, SUCCEEDED(query)) << iKind.LateType;
  if (iKind.Answered) {
    EXPECT_EQ(made.Result, S_OK) << iKind.LateType;
  }
  for (const char* bloc : iKind.Blocs) EXPECT_TRUE(HasBloc(feature, bloc)) << iKind.LateType << " " << bloc;
  for (const char* bloc : iKind.Absent) EXPECT_FALSE(HasBloc(feature, bloc)) << iKind.LateType << " " << bloc;
  EXPECT_EQ(QEX_var<QEXIEarlySpec>(feature)->HasBloc("StatusBloc") ? AttributeOf<int>(feature, "Status") : 0,
            0);
  EXPECT_EQ(KindLevelOf(feature), iKind.KindLevel) << iKind.LateType;
  EXPECT_EQ(HasProperty(feature, "TPSTolNumDisplay"), iKind.NumberDisplay) << iKind.LateType;
  EXPECT_EQ(HasProperty(feature, "TPSExtLineLength"), iKind.ExtensionLine) << iKind.LateType;
  return feature;
}

// Each creator refuses a null out-argument and makes nothing.
inline void ExpectNullOutputsRefused(std::initializer_list<Creator> iNullOutputs) {
  AnnotationFactoryBlock part;
  for (const Creator& create : iNullOutputs) EXPECT_EQ(create(*part.Factory).Result, E_FAIL);
  EXPECT_EQ(part.MemberCount(), 0);
}

// A removed set has no container: its factory makes nothing and hands nothing out.
inline void ExpectNothingMadeByARemovedSet(std::initializer_list<Creator> iCreators) {
  AnnotationFactoryBlock part;
  const QEXITPSFactory_var factory = part.Factory;
  QEX_var<LifeCycleObject>(part.SetFeature)->remove(0);
  for (const Creator& create : iCreators) {
    const Creation made = create(*factory);
    EXPECT_EQ(made.Result, E_FAIL);
    EXPECT_FALSE(made.HandedOut);
  }
  QEXListValQEXBaseUnknown_var annotations;
  part.Container.ListMembersOfType("QEXITPS", annotations);
  EXPECT_EQ(annotations.Size(), 0);
}
