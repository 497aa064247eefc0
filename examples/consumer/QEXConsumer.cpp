// A program built against an installed QEXTPS: it makes a block, the part's annotation set and a
// flatness of 0.05 on the block's top face through the model library's interfaces, builds the set and
// prints what it reads back. It exits with 1 when a step fails.
#include <iostream>
#include <string>

#include "authoring/QEXAnnotationAuthoring.h"
#include "authoring/QEXPartAuthoring.h"
#include "documents/QEXPartDocument.h"
#include "features/QEXIAlias.h"
#include "runtime/QEXComponents.h"
#include "runtime/QEXError.h"
#include "runtime/QEXLibrary.h"
#include "tolerancing/QEXIKEBSemanticGDT.h"
#include "tolerancing/QEXIKEBServicesContainers.h"
#include "tolerancing/QEXITPSComponent.h"
#include "tolerancing/QEXITPSFactory.h"
#include "tolerancing/QEXITPSSemanticValidity.h"
#include "tolerancing/QEXITPSToleranceZone.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTPSToleranceMarkers.h"
#include "ttrs/QEXITTRSList.h"

namespace {
// The tolerance type code of a flatness.
constexpr int kFlatness = 6;
// A set is found, or made when the part has none.
constexpr int kFindOrCreate = 0;

void Check(HRESULT iResult, const std::string& iWhat) {
  if (FAILED(iResult)) throw QEXError(iWhat, iResult);
}

template <class Interface>
QEX_var<Interface> Answer(QEXBaseUnknown* iObject, const char* iWhat) {
  QEX_var<Interface> answered(iObject);
  if (answered.IsNull()) throw QEXError(std::string(iWhat), E_NOINTERFACE);
  return answered;
}

// The model library, which the installed host finds beside itself.
void LoadModel() {
  std::string error;
  if (FAILED(QEXLoadLibrary("QEXTPSModel", &error))) throw QEXError("the model library: " + error);
}

// The part's annotation set, made through the library's container services.
QEXIKEBSet_var MakeSet(const QEXPartDocument& iDocument) {
  QEX_var<QEXIKEBServicesContainers> services;
  Check(QEXInstantiateComponent("QEXETPSServicesContainers", QEXIKEBServicesContainers::kIID,
                                services.OutVoid()),
        "the library gives no container services");
  QEXIKEBSet_var set;
  bool created = false;
  Check(services->GetOrCreateSet(iDocument.PartFeature().Get(), kFindOrCreate, set.Out(), &created),
        "the part gives no annotation set");
  if (set.IsNull() || !created) throw QEXError("the part made no annotation set");
  return set;
}

// A flatness of the value on the TTRS, made by the set's annotation factory.
QEX_var<QEXITPS> MakeFlatness(const QEXIKEBSet_var& iSet, const QEX_var<QEXITTRS>& iOn, double iValue) {
  const auto factory = Answer<QEXITPSFactory>(iSet.Get(), "the set makes no annotations");
  QEX_var<QEXITPSForm> made;
  Check(factory->CreateToleranceWithoutDRF(made.Out(), kFlatness), "the set cannot make the flatness");
  const auto flatness = Answer<QEXITPS>(made.Get(), "the flatness is no annotation");
  const QEXITTRSList_var on = QEXITTRSList_var::Adopt(QEXCreateQEXITTRSList());
  Check(on->InsertItem(0, iOn.Get()), "cannot list the TTRS");
  Check(flatness->SetTTRS(on.Get()), "the flatness does not take its face");
  Check(Answer<QEXITPSToleranceZone>(made.Get(), "the flatness has no zone")->SetToleranceValue(iValue, 0),
        "the flatness does not take its value");
  return flatness;
}

// Each annotation of the set, read back through the library's interfaces: its alias, tolerance type
// code, the number of TTRS it stands on, its value (millimetres) and whether it is valid once built.
void Show(const QEXIKEBSet_var& iSet) {
  QEXITPSList_var annotations;
  Check(iSet->GetTPSs(annotations.Out()), "the set lists no annotations");
  std::cout << "annotations: " << annotations->GetCount() << "\n";
  for (int position = 0; position < annotations->GetCount(); ++position) {
    QEX_var<QEXITPSComponent> annotation;
    Check(annotations->GetItem(position, annotation.Out()), "the set lists an annotation it lost");
    int type = 0;
    Check(Answer<QEXIKEBSemanticGDT>(annotation.Get(), "no tolerance")->GetToleranceType(&type), "no type");
    QEXITTRSList_var on;
    Check(Answer<QEXITPS>(annotation.Get(), "no annotation")->GetTTRS(on.Out()), "no TTRS");
    double value = 0.0;
    Check(Answer<QEXITPSToleranceZone>(annotation.Get(), "no zone")->GetToleranceValue(&value, 0),
          "no value");
    int status = 0;
    Check(Answer<QEXITPSSemanticValidity>(annotation.Get(), "no validity")->GetSemanticStatus(&status),
          "no status");
    std::cout << Answer<QEXIAlias>(annotation.Get(), "no alias")->GetAlias().ConvertToChar() << "  type "
              << type << "  TTRS " << on->GetCount() << "  value " << value << " mm  "
              << (status == static_cast<int>(QEXTPSSemanticStatus::Valid) ? "valid" : "invalid") << "\n";
  }
}
}  // namespace

int main() {
  try {
    QEXPartDocument document;
    QEXPartAuthoring part(document);
    const QEXISpecObject_var block = part.Block(100, 60, 20);
    LoadModel();
    const QEXIKEBSet_var set = MakeSet(document);
    std::cout << "set: " << Answer<QEXIAlias>(set.Get(), "the set has no alias")->GetAlias().ConvertToChar()
              << "\n";
    // The TTRS of the picked face, made by the library's TTRS factory as a selection command makes it.
    QEXAnnotationAuthoring annotations(part);
    MakeFlatness(set, annotations.TTRS({QEXPartAuthoring::NameOf(block, "Top")}), 0.05);
    Check(QEXISpecObject_var(set.Get())->Update(), "the annotation set does not build");
    Show(set);
    return 0;
  } catch (const QEXError& error) {
    std::cerr << "failed: " << error.what() << "\n";
    return 1;
  }
}
