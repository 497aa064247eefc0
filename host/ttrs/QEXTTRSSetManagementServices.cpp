#include "ttrs/QEXITTRSSetManagementServices.h"

#include "QEXTTRSSet.h"
#include "documents/QEXDocument.h"
#include "documents/QEXILinkableObject.h"
#include "documents/QEXPart.h"
#include "features/QEXISpecAttrAccess.h"
#include "runtime/QEXObject.h"
#include "ttrs/QEXIRGE.h"
#include "ttrs/QEXITTRS.h"

namespace {
// The set feature itself, found directly or through the container that delegates to it; null when it
// is removed.
QEXITTRSSet_var Live(const QEXITTRSSet_var& iSet) {
  const QEXTTRSSetFeature* set = QEXTTRSSetFeature::Of(iSet.Get());
  return set ? QEXITTRSSet_var(set->Feature().Get()) : QEXITTRSSet_var();
}

// The set that an object leads to: its own set, that of its container, or that of its part.
QEXITTRSSet_var SetOf(QEXBaseUnknown* iObject) {
  // A set, a container that holds one, a creation context.
  if (QEXITTRSSet_var set(iObject); !set.IsNull()) return Live(set);
  if (QEX_var<QEXITTRSCreationContext> context(iObject); !context.IsNull()) {
    QEXITTRSSet_var set;
    context->GetTTRSSet(set.Out());
    return set;
  }
  QEXISpecObject_var feature(iObject);
  if (feature.IsNull()) return QEXTTRSSetFeature::OfCell(iObject);
  // A feature of a TTRS container.
  if (QEXITTRSSet_var set(QEX_var<QEXIContainer>::Adopt(feature->GetContainer()).Get()); !set.IsNull())
    return Live(set);
  // The part, or a feature it owns, at any depth.
  while (!feature.IsNull() && !QEXPart::Of(feature.Get()))
    feature = QEXISpecObject_var::Adopt(feature->GetFather());
  if (feature.IsNull()) return {};
  const QEX_var<QEXISpecAttrAccess> part(feature.Get());
  if (part.IsNull()) return {};
  const std::unique_ptr<QEXListValQEXBaseUnknown_var> sets = part->ListPointingObjects(QEXITTRSSet::kIID);
  if (!sets || sets->Size() == 0) return {};
  return QEXITTRSSet_var((*sets)[1].Get());
}

// The open part document the object lives in (QEXILinkableObject); null for any other.
QEXDocument* PartDocumentOf(QEXBaseUnknown* iObject) {
  const QEXILinkableObject_var linkable(iObject);
  QEXDocument* document = linkable.IsNull() ? nullptr : QEXDocument::Of(linkable->GetDocument());
  return document && document->GetKind() == QEXDocument::Kind::Part ? document : nullptr;
}

// The set of the document's part in its TTRS container, both made when missing.
QEXITTRSSet_var CreateSetOf(QEXDocument& iDocument) {
  QEXFeatureContainer* container = iDocument.FindContainer(kQEXTTRSContainerClass);
  if (!container) container = iDocument.CreateApplicative(kQEXTTRSContainerClass);
  QEXITTRSSet_var set;
  if (!container || FAILED(QEXGetOrCreateTTRSSet(container, iDocument.PartFeature().Get(), set.Out())))
    return {};
  return set;
}

bool IsMode(int iMode) {
  return iMode == QEXITTRSSetManagementServices::GetOrCreate ||
         iMode == QEXITTRSSetManagementServices::FindOnly;
}

class QEXTTRSSetManagementServices final : public QEXObjectWith<QEXITTRSSetManagementServices> {
 public:
  QEXTTRSSetManagementServices() : QEXObjectWith(QEXLateType::Declare("QEXTTRSSetManagementServices")) {}

  HRESULT GetTTRSSet(QEXBaseUnknown* iObject, int iMode, QEXITTRSSet** oSet,
                     QEXIContainer** oContainer) override {
    if (oContainer) *oContainer = nullptr;
    if (!oSet) return E_INVALIDARG;
    *oSet = nullptr;
    if (!iObject || !IsMode(iMode)) return E_INVALIDARG;
    QEXITTRSSet_var set = SetOf(iObject);
    if (set.IsNull() && iMode == FindOnly) return S_FALSE;
    // A part's set is made in the TTRS container of the part's document.
    if (set.IsNull())
      if (QEXDocument* document = PartDocumentOf(iObject)) set = CreateSetOf(*document);
    if (set.IsNull()) return E_FAIL;
    if (oContainer) QEX_TRY(set->GetContainer(oContainer));
    *oSet = set.Detach();
    return S_OK;
  }

  HRESULT GetTTRSContainer(QEXBaseUnknown* iObject, QEXIContainer** oContainer) override {
    if (!oContainer) return E_INVALIDARG;
    QEXITTRSSet_var set;
    return GetTTRSSet(iObject, GetOrCreate, set.Out(), oContainer);
  }

  HRESULT GetOrCreateTTRSSet(QEXIContainer* iContainer, int iMode, QEXITTRSSet** oSet,
                             bool* oCreated) override {
    if (oCreated) *oCreated = false;
    if (!oSet) return E_INVALIDARG;
    *oSet = nullptr;
    if (!iContainer || !IsMode(iMode)) return E_INVALIDARG;
    if (QEXITTRSSet_var set = Live(QEXITTRSSet_var(iContainer)); !set.IsNull()) {
      *oSet = set.Detach();
      return S_OK;
    }
    if (iMode == FindOnly) return S_FALSE;
    // The TTRS container of a part document makes the set of the document's part.
    QEXDocument* document = PartDocumentOf(iContainer);
    QEXFeatureContainer* container = document ? document->FindContainer(kQEXTTRSContainerClass) : nullptr;
    if (!container || !QEXComCmp(static_cast<QEXObject*>(container), iContainer)) return E_FAIL;
    return QEXGetOrCreateTTRSSet(iContainer, document->PartFeature().Get(), oSet, oCreated);
  }

  HRESULT GetTTRSContainerOf(QEXBaseUnknown* iTTRS, QEXIContainer** oContainer) override {
    if (!iTTRS || !oContainer) return E_INVALIDARG;
    *oContainer = nullptr;
    if (QEX_var<QEXITTRS>(iTTRS).IsNull() && QEX_var<QEXIRGE>(iTTRS).IsNull()) return E_FAIL;
    QEXISpecObject_var feature(iTTRS);
    if (feature.IsNull()) return E_FAIL;
    *oContainer = feature->GetContainer();
    return *oContainer ? S_OK : E_FAIL;
  }
};
}  // namespace

HRESULT CreateQEXITTRSSetManagementServices(QEXITTRSSetManagementServices** oServices) {
  if (!oServices) return E_INVALIDARG;
  *oServices = new QEXTTRSSetManagementServices();
  return S_OK;
}
