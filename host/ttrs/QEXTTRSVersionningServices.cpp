#include "QEXTTRSVersionningServices.h"

#include <algorithm>
#include <tuple>

#include "QEXTTRSFeatures.h"
#include "features/QEXIProperty.h"
#include "features/QEXISpecAttrAccess.h"
#include "features/QEXISpecObject.h"
#include "runtime/QEXObject.h"
#include "ttrs/QEXITTRSVersionningServices.h"

namespace {
using Services = QEXITTRSVersionningServices;

// The properties that carry a feature's stamps: they are no attributes, so stamping moves no
// modification stamp.
constexpr const char* kDataLevel = "QEXDataLevel";
constexpr const char* kKindLevel = "QEXKindDataLevel";
constexpr const char* kVersion = "QEXSoftwareVersion";
constexpr const char* kRelease = "QEXSoftwareRelease";
constexpr const char* kServicePack = "QEXSoftwareServicePack";
constexpr const char* kFixLevel = "QEXSoftwareFixLevel";
// The attribute in which a feature that declares it shows its data level as an integer: the release
// stamp of the annotation model's features, which their readers take as ordinary data.
constexpr const char* kReleaseStamp = "KIRVORelease";

constexpr int kReleasesPerGeneration = 100;
constexpr int kLevelsPerRelease = 100;
constexpr int kLevelsPerGeneration = kReleasesPerGeneration * kLevelsPerRelease;

struct SoftwareLevel {
  int Version = Services::kCurrentVersion;
  int Release = Services::kCurrentRelease;
  int ServicePack = Services::kCurrentServicePack;
  int FixLevel = Services::kCurrentFixLevel;
};

// What an object's stamps are read from: its properties when it is a feature. kNoFeature for an
// object that is none, which is at the current levels; kRemoved for a removed feature.
enum class Stamped { Feature, NoFeature, Removed };

Stamped Classify(QEXBaseUnknown* iObject, QEX_var<QEXIProperty>& oProperties) {
  QEX_var<QEXISpecObject> feature(iObject);
  oProperties = QEX_var<QEXIProperty>(iObject);
  if (!feature.IsNull() && !oProperties.IsNull()) return Stamped::Feature;
  QEXObject* object = iObject->GetImpl();
  if (!object) return Stamped::Removed;
  return Stamped::NoFeature;
}

// The level of its kind that a feature made now carries: TTRS and RGE have theirs; the factory of any
// other kind sets its own, 0 until it does.
int CurrentKindLevelOf(QEXBaseUnknown* iFeature) {
  const bool ttrs = iFeature->IsAKindOf(kQEXTTRSLateType) || iFeature->IsAKindOf(kQEXRGELateType);
  return ttrs ? Services::kCurrentTTRSKindLevel : 0;
}

// Writes the data level into the release-stamp attribute of a feature that declares it; a value that
// is already there is not written again, so restamping moves no modification stamp.
HRESULT ShowReleaseStamp(QEXBaseUnknown* iFeature, int iLevel) {
  const QEX_var<QEXISpecAttrAccess> attributes(iFeature);
  if (!attributes) return S_OK;
  const QEXISpecAttrKey* key = attributes->GetAttrKey(kReleaseStamp);
  if (!key || (attributes->HasValue(key) && attributes->GetInteger(key) == iLevel)) return S_OK;
  return attributes->SetInteger(key, iLevel);
}

int PropertyOr(QEXIProperty& iProperties, const char* iName, int iDefault) {
  int value = iDefault;
  iProperties.GetProperty(iName, value);
  return value;
}

class QEXTTRSVersionningServices final : public QEXObjectWith<QEXITTRSVersionningServices> {
 public:
  // The services keep nothing of their own: one instance serves the whole run.
  QEXTTRSVersionningServices() : QEXObjectWith(QEXLateType::Declare("QEXTTRSVersionningServices")) {
    KeepForTheRun();
  }

  HRESULT GetCurrentDataLevel(int* oLevel) override {
    if (!oLevel) return E_INVALIDARG;
    *oLevel = kCurrentDataLevel;
    return S_OK;
  }

  HRESULT GetDataLevel(QEXBaseUnknown* iObject, int* oLevel, int* oKindLevel) override {
    if (!iObject || !oLevel) return E_INVALIDARG;
    int level = kCurrentDataLevel;
    int kindLevel = 0;
    QEX_var<QEXIProperty> properties;
    switch (Classify(iObject, properties)) {
      case Stamped::Removed:
        return E_FAIL;
      case Stamped::NoFeature:
        break;
      case Stamped::Feature:
        level = PropertyOr(*properties, kDataLevel, kCurrentDataLevel);
        kindLevel = PropertyOr(*properties, kKindLevel, CurrentKindLevelOf(iObject));
        break;
    }
    *oLevel = level;
    if (oKindLevel) *oKindLevel = kindLevel;
    return S_OK;
  }

  HRESULT SetDataLevel(QEXBaseUnknown* iObject, int iLevel, const int* iKindLevel) override {
    if (!iObject || iLevel < 0) return E_INVALIDARG;
    QEX_var<QEXIProperty> properties;
    if (Classify(iObject, properties) != Stamped::Feature) return E_FAIL;
    QEX_TRY(properties->SetProperty(kDataLevel, iLevel));
    if (iKindLevel) QEX_TRY(properties->SetProperty(kKindLevel, *iKindLevel));
    return ShowReleaseStamp(iObject, iLevel);
  }

  HRESULT GetDocumentDataLevel(QEXBaseUnknown* iObject, int* oGeneration, int* oLevel, int* oKindLevel,
                               int) override {
    if (!oGeneration) return E_INVALIDARG;
    int level = 0;
    QEX_TRY(GetDataLevel(iObject, &level, oKindLevel));
    *oGeneration = level / kLevelsPerGeneration;
    if (oLevel) *oLevel = level;
    return S_OK;
  }

  HRESULT TestDataLevel(QEXBaseUnknown* iObject, int iVersion, int iRelease, int iServicePack,
                        bool* oAtLevel) override {
    if (!oAtLevel) return E_INVALIDARG;
    int level = 0;
    QEX_TRY(GetDataLevel(iObject, &level, nullptr));
    *oAtLevel = level >= QEXDataLevelOf(iVersion, iRelease, iServicePack);
    return S_OK;
  }

  HRESULT GetFeatureLevel(QEXBaseUnknown* iObject, int* oVersion, int* oRelease, int* oServicePack,
                          int* oFixLevel) override {
    SoftwareLevel software;
    QEX_TRY(Read(iObject, software));
    if (oVersion) *oVersion = software.Version;
    if (oRelease) *oRelease = software.Release;
    if (oServicePack) *oServicePack = software.ServicePack;
    if (oFixLevel) *oFixLevel = software.FixLevel;
    return S_OK;
  }

  bool TestLevel(QEXBaseUnknown* iObject, int iVersion, int iRelease, int iServicePack) override {
    SoftwareLevel software;
    if (FAILED(Read(iObject, software))) return false;
    return std::tie(software.Version, software.Release, software.ServicePack) >=
           std::tie(iVersion, iRelease, iServicePack);
  }

 private:
  static HRESULT Read(QEXBaseUnknown* iObject, SoftwareLevel& oLevel) {
    if (!iObject) return E_INVALIDARG;
    QEX_var<QEXIProperty> properties;
    switch (Classify(iObject, properties)) {
      case Stamped::Removed:
        return E_FAIL;
      case Stamped::NoFeature:
        return S_OK;
      case Stamped::Feature:
        break;
    }
    // A feature without a stamp was made by this host.
    if (!properties->HasProperty(kVersion)) return S_OK;
    oLevel = {PropertyOr(*properties, kVersion, 0), PropertyOr(*properties, kRelease, 0),
              PropertyOr(*properties, kServicePack, 0), PropertyOr(*properties, kFixLevel, 0)};
    return S_OK;
  }
};
}  // namespace

int QEXDataLevelOf(int iVersion, int iRelease, int iServicePack) {
  return iVersion * kLevelsPerGeneration + (iRelease % kReleasesPerGeneration) * kLevelsPerRelease +
         std::clamp(iServicePack, 0, kLevelsPerRelease - 1);
}

HRESULT QEXStampFeatureLevel(QEXBaseUnknown* iFeature, int iVersion, int iRelease, int iServicePack,
                             int iFixLevel) {
  if (!iFeature) return E_INVALIDARG;
  QEX_var<QEXIProperty> properties;
  if (Classify(iFeature, properties) != Stamped::Feature) return E_FAIL;
  QEX_TRY(properties->SetProperty(kVersion, iVersion));
  QEX_TRY(properties->SetProperty(kRelease, iRelease));
  QEX_TRY(properties->SetProperty(kServicePack, iServicePack));
  return properties->SetProperty(kFixLevel, iFixLevel);
}

HRESULT QEXStampCurrentLevels(QEXBaseUnknown* iFeature) {
  QEX_TRY(QEXStampFeatureLevel(iFeature, Services::kCurrentVersion, Services::kCurrentRelease,
                               Services::kCurrentServicePack, Services::kCurrentFixLevel));
  QEX_var<QEXIProperty> properties(iFeature);
  QEX_TRY(properties->SetProperty(kDataLevel, Services::kCurrentDataLevel));
  const int kindLevel = CurrentKindLevelOf(iFeature);
  if (kindLevel == 0) return S_OK;
  return properties->SetProperty(kKindLevel, kindLevel);
}

HRESULT CreateQEXITTRSVersionningServices(QEXITTRSVersionningServices** oServices) {
  if (!oServices) return E_INVALIDARG;
  static QEXTTRSVersionningServices* const services = new QEXTTRSVersionningServices();
  services->AddRef();
  *oServices = services;
  return S_OK;
}
