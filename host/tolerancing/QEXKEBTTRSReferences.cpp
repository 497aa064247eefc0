#include "QEXComponentRegistration.h"
#include "QEXTTRSElements.h"
#include "runtime/QEXObject.h"
#include "tolerancing/QEXKEBBaseComponent1.h"
#include "tolerancing/QEXKEBComponent1.h"
#include "tolerancing/geometry/QEXConstructedGeometryData.h"

namespace {
class QEXKEBTTRSReferences final : public QEXObjectWith<QEXKEBComponent1> {
 public:
  QEXKEBTTRSReferences() : QEXObjectWith(QEXLateType::Declare("QEXKEBTTRSReferences")) {}

  HRESULT GetElementaryTTRS(QEXITTRS* iTTRS, int iLevel, QEXIUnknownList** ioList, QEXBaseUnknown*) override {
    return QEXListTTRSElements(iTTRS, iLevel, ioList);
  }

  HRESULT GetReferencingRGEs(QEXBaseUnknown* iLeaf, QEXIUnknownList** ioList) override {
    if (!iLeaf || !ioList) return E_INVALIDARG;
    const QEXIUnknownList_var list = QEXListToFill(ioList);
    QEXAppendOnce(*list, QEXRGEOnCell(iLeaf).Get());
    return S_OK;
  }

  HRESULT GetSplineData(QEXITTRS* iTTRS, const char* iOperatorName, int* oCount, double** oPoints,
                        double** oFirstVectors, double** oSecondVectors, int** oConstraints,
                        double* oFakeLength, bool* oFakeLengthFlag, int) override {
    return QEXSplineDataOfTTRS(iTTRS, iOperatorName, oCount, oPoints, oFirstVectors, oSecondVectors,
                               oConstraints, oFakeLength, oFakeLengthFlag);
  }

 private:
  ~QEXKEBTTRSReferences() override = default;
};

// The same elements, as the framework's base library gives them.
class QEXKEBBaseTTRSServices final : public QEXObjectWith<QEXKEBBaseComponent1> {
 public:
  QEXKEBBaseTTRSServices() : QEXObjectWith(QEXLateType::Declare("QEXKEBBaseTTRSServices")) {}

  HRESULT GetElementaryTTRS(QEXITTRS* iTTRS, int iLevel, QEXIUnknownList** ioList, QEXBaseUnknown*) override {
    return QEXListTTRSElements(iTTRS, iLevel, ioList);
  }

 private:
  ~QEXKEBBaseTTRSServices() override = default;
};

QEX_NUMBERED_COMPONENT(QEXKEBComponentNumber::TTRSReferences, QEXKEBTTRSReferences);
QEX_NUMBERED_COMPONENT(QEXKEBBaseComponentNumber::TTRSServices, QEXKEBBaseTTRSServices);
}  // namespace
