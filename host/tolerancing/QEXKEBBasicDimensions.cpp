/*
 * Creates a basic dimension for an annotation: the annotation's set supplies the factory, the new
 * dimension gets the TTRS and the requested kind, and it is then added to the annotation's own
 * list. The caller receives it only after the checked steps have succeeded, so a failure leaves
 * the output null. The class keeps no state between calls and is reached through its component
 * number.
 */
#include "QEXComponentRegistration.h"
#include "runtime/QEXObject.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSAdvDim.h"
#include "tolerancing/QEXITPSAssociatedBasicDim.h"
#include "tolerancing/QEXITPSFactory.h"
#include "tolerancing/QEXITPSFactoryServices.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXKEBComponent53.h"
#include "tolerancing/QEXTPSLists.h"
#include "ttrs/QEXITTRSList.h"

namespace {
// Basic dimensions made for an annotation by its set's factory, and listed among those that locate it.
class QEXKEBBasicDimensions final : public QEXObjectWith<QEXKEBComponent53> {
 public:
  QEXKEBBasicDimensions() : QEXObjectWith(QEXLateType::Declare("QEXKEBBasicDimensions")) {}

  HRESULT CreateBasicDimension(QEXITTRS* iTTRS, QEXBaseUnknown* iAnnotation, int iKind, int,
                               const QEXRawCollint&, int, QEXITPSBasicDim** oDimension) override {
    // Cleared before the arguments are checked, so a call refused for a null TTRS or annotation
    // still leaves null in the output.
    if (oDimension) *oDimension = nullptr;
    if (!iTTRS || !iAnnotation || !oDimension) return E_INVALIDARG;
    const QEX_var<QEXITPS> annotation(iAnnotation);
    QEX_var<QEXITPSSet> set;
    if (annotation.IsNull() || FAILED(annotation->GetSet(set.Out())) || set.IsNull()) return E_FAIL;
    const QEXITPSFactory_var factory(set.Get());
    QEXITPSBasicDim_var dimension;
    if (factory.IsNull() || FAILED(factory->CreateBasicDim(dimension.Out())) || dimension.IsNull())
      return E_FAIL;
    const QEX_var<QEXITPS> made(dimension.Get());
    const auto on = QEX_var<QEXITTRSList>::Adopt(QEXCreateQEXITTRSList());
    on->InsertItem(0, iTTRS);
    // The order counts, since the first failure stops the chain: listing comes last, so a
    // dimension whose TTRS or kind was refused is not put among the annotation's dimensions.
    if (made.IsNull() || FAILED(made->SetTTRS(on.Get())) || FAILED(SetKind(dimension, iKind)) ||
        FAILED(List(*annotation, *set, dimension)))
      return E_FAIL;
    *oDimension = dimension.Detach();
    return S_OK;
  }

 private:
  ~QEXKEBBasicDimensions() override = default;

  static HRESULT SetKind(const QEXITPSBasicDim_var& iDimension, int iKind) {
    const QEXITPSAdvDim_var kind(iDimension.Get());
    int current = 0;
    if (kind.IsNull() || FAILED(kind->GetDimensionType(&current))) return E_FAIL;
    // A kind that already matches is not set again: with current 2 and iKind 2 the answer is S_OK
    // at once, while iKind 3 goes to SetDimensionType, whose result is passed on.
    return current == iKind ? S_OK : kind->SetDimensionType(iKind);
  }

  // Appends the dimension to the annotation's basic dimensions, which the set's services give it when it
  // has none.
  static HRESULT List(QEXITPS& iAnnotation, QEXITPSSet& iSet, const QEXITPSBasicDim_var& iDimension) {
    const QEXITPSComponent_var component(iDimension.Get());
    const QEXITPSAssociatedBasicDim_var associated(&iAnnotation);
    if (associated.IsNull()) {
      const QEXITPSFactoryServices_var services(&iSet);
      return services.IsNull() ? E_FAIL : services->SetAssociatedBasicDims(&iAnnotation, component.Get());
    }
    QEXITPSList_var listed;
    if (FAILED(associated->GetBasicDimensions(listed.Out())) || listed.IsNull()) return E_FAIL;
    // Positions start at 0, so inserting at GetCount() appends: with two dimensions listed, the
    // new one takes position 2.
    listed->InsertItem(listed->GetCount(), component.Get());
    return associated->SetBasicDimensions(listed.Get());
  }
};

QEX_NUMBERED_COMPONENT(QEXKEBComponentNumber::BasicDimensions, QEXKEBBasicDimensions);
}  // namespace
