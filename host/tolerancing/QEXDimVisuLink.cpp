#include <string_view>

#include "drafting/QEXIDimVisuLink.h"
#include "features/QEXISpecAttrAccess.h"
#include "features/QEXISpecObject.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXExtension.h"

namespace {
// The annotation model's lists of the dimensions that show an annotation: the list, and the single
// link of older data.
constexpr const char* kDimensionsShowing = "DimensionsVisu";
constexpr const char* kOlderDimensionShowing = "DimVisu";

// The dimensions the annotation lists among those that show it, holes left out.
int DimensionsShowing(QEXBaseUnknown* iAnnotation) {
  const QEX_var<QEXISpecAttrAccess> access(iAnnotation);
  if (access.IsNull()) return 0;
  if (const QEXISpecAttrKey* list = access->GetAttrKey(kDimensionsShowing); list) {
    int count = 0;
    for (int position = 1; position <= access->GetListSize(list); ++position)
      if (const QEXISpecObject_var member = QEXISpecObject_var::Adopt(access->GetSpecObject(list, position));
          member)
        ++count;
    return count;
  }
  const QEXISpecAttrKey* older = access->GetAttrKey(kOlderDimensionShowing);
  return older && access->HasValue(older) ? 1 : 0;
}

// Whether the annotation lists the dimension so.
bool Shows(QEXBaseUnknown* iAnnotation, QEXBaseUnknown* iDimension) {
  const QEX_var<QEXISpecAttrAccess> access(iAnnotation);
  if (access.IsNull()) return false;
  const QEXISpecAttrKey* list = access->GetAttrKey(kDimensionsShowing);
  const QEXISpecAttrKey* key = list ? list : access->GetAttrKey(kOlderDimensionShowing);
  if (!key) return false;
  const int size = list ? access->GetListSize(key) : 1;
  for (int position = list ? 1 : 0; position <= size; ++position) {
    const QEXISpecObject_var member = QEXISpecObject_var::Adopt(access->GetSpecObject(key, position));
    if (member && member->IsEqual(iDimension)) return true;
    if (!list) break;
  }
  return false;
}

// The link seen from an annotation that dimensions may show: how many show it.
class QEXDimVisuLinkOfAnnotation final : public QEXExtension<QEXIDimVisuLink> {
 public:
  HRESULT GetLinkState(bool& oLinked, int& oAnnotations, int& oDimensions) override {
    if (Target().IsRemoved()) return E_FAIL;
    oAnnotations = 0;
    oDimensions = DimensionsShowing(&Object());
    oLinked = oDimensions > 0;
    return S_OK;
  }
};

// The link seen from a dimension: how many annotations it shows.
class QEXDimVisuLinkOfDimension final : public QEXExtension<QEXIDimVisuLink> {
 public:
  HRESULT GetLinkState(bool& oLinked, int& oAnnotations, int& oDimensions) override {
    if (Target().IsRemoved()) return E_FAIL;
    oDimensions = 0;
    oAnnotations = 0;
    const QEX_var<QEXISpecAttrAccess> access(&Object());
    const auto pointing = access.IsNull() ? nullptr : access->ListPointingObjects(IID_QEXBaseUnknown);
    if (pointing)
      for (const QEXBaseUnknown_var& object : *pointing)
        if (Shows(object.Get(), &Object())) ++oAnnotations;
    oLinked = oAnnotations > 0;
    return S_OK;
  }
};

// The annotations that dimensions show (texts, datums, tolerances), and the dimensions that show them.
constexpr std::string_view kShownBySizes[] = {"QEXTPSText", "QEXTPSDatum", "QEXTPSToleranceWithoutDRF",
                                              "QEXTPSToleranceWithDRF"};
constexpr std::string_view kShowingSizes[] = {"QEXTPSNonSemanticDimension", "QEXTPSDimension"};
}  // namespace

QEX_TIE(QEXDimVisuLinkOfAnnotation, QEXIDimVisuLink, kShownBySizes);
QEX_TIE(QEXDimVisuLinkOfDimension, QEXIDimVisuLink, kShowingSizes);
