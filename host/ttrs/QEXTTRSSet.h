#pragma once

#include <vector>

#include <string_view>

#include "documents/QEXPartDocument.h"
#include "features/QEXIContainer.h"
#include "features/QEXISpecObject.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXExtension.h"
#include "ttrs/QEXITTRSCreationContext.h"
#include "ttrs/QEXITTRSFactory.h"
#include "ttrs/QEXITTRSSet.h"

// The late type of the TTRS set: a feature of a part's TTRS container that links the part. The container
// delegates to its set, so that it answers QEXITTRSSet and QEXITTRSFactory too, under its own identity.
inline constexpr std::string_view kQEXTTRSSetLateType = "QEXTTRSSet";
// The class of a part document's TTRS container.
inline constexpr std::string_view kQEXTTRSContainerClass = "QEXTTRSCont";

// The TTRS set of the part in the TTRS container, with a reference for the caller, made when the
// container holds none (the container must be the part's: a TTRS container holds the set of one part).
// oCreated (may be null) tells whether it was made now. E_INVALIDARG for a null argument or a feature
// that is no part; E_FAIL when the container holds the set of another part.
QEX_HOST_API HRESULT QEXGetOrCreateTTRSSet(QEXIContainer* iContainer, QEXISpecObject* iPart,
                                           QEXITTRSSet** oSet, bool* oCreated = nullptr);
// The same for a part document: its TTRS container, made on first demand, and its part.
QEX_HOST_API HRESULT QEXGetOrCreateTTRSSet(QEXPartDocument& iDocument, QEXITTRSSet** oSet);

// What a request that makes TTRS for a part needs: the part's TTRS factory (its TTRS container), its TTRS
// set and a new creation context, each with a reference for the caller. The object is the part feature
// or anything that leads to it (QEXITTRSSetManagementServices), or a creation context, which is given back.
// E_INVALIDARG for a null argument; E_FAIL when the object leads to no part with a TTRS set.
QEX_HOST_API HRESULT QEXGetTTRSContext(QEXBaseUnknown* iObject, QEXITTRSFactory** oFactory,
                                       QEXITTRSSet** oSet, QEXITTRSCreationContext** oContext);

// The TTRS set. It serves its own feature and, by delegation, its container: its data are always the
// set feature's (Target).
class QEX_HOST_API QEXTTRSSetFeature final : public QEXExtension<QEXITTRSSet, QEXITTRSFactory> {
 public:
  QEXTTRSSetFeature();
  ~QEXTTRSSetFeature() override;
  QEXTTRSSetFeature(const QEXTTRSSetFeature&) = delete;
  QEXTTRSSetFeature& operator=(const QEXTTRSSetFeature&) = delete;

  // The live set whose part's current solid holds the face, edge or vertex cell and can name it, or
  // whose part a selection is of; null when none does.
  static QEXITTRSSet_var OfCell(QEXBaseUnknown* iCell);
  // The set behind a set feature, or behind the container that delegates to it; null for anything else.
  static QEXTTRSSetFeature* Of(QEXBaseUnknown* iObject);
  // The set feature; null once it is removed.
  QEXISpecObject_var Feature() const;

  // A new B-rep leaf that designates the face, edge or vertex of the part's current solid, or the cell
  // of a selection of one cell of the part (under the selection's own name), in the set's container,
  // owned by nothing, updated. E_INVALIDARG for a null cell, one that the part cannot name (not on its
  // solid now), or a selection of another part or of several cells; E_FAIL for a removed set.
  HRESULT CreateLeaf(QEXBaseUnknown* iCell, QEXISpecObject_var& oLeaf);

  // QEXITTRSSet
  HRESULT CreateRGE(QEXBaseUnknown* iSupport, QEXIRGE** oRGE, QEXBaseUnknown* iContext) override;
  HRESULT FindRGE(QEXBaseUnknown* iSupport, QEXIRGE** oRGE) override;
  HRESULT GetContainer(QEXIContainer** oContainer) override;
  HRESULT GetPart(QEXISpecObject** oPart) override;
  // QEXITTRSFactory
  HRESULT CreateTTRS(const QEXListValQEXBaseUnknown_var& iMembers, QEXITTRS** oTTRS, int* oFound) override;

 private:
  QEXISpecObject_var Part() const;
  QEXIContainer* Container() const;
  // S_OK when the members are RGEs (or constructed geometries) of the container, or its TTRS, not mixed;
  // E_INVALIDARG otherwise.
  static HRESULT CheckMembers(const QEXListValQEXBaseUnknown_var& iMembers, QEXIContainer& iContainer);
  // The TTRS of checked members, found or made; what it makes is appended to ioMade, which the caller
  // removes again when it fails.
  HRESULT BuildTTRS(const QEXListValQEXBaseUnknown_var& iMembers, QEXIContainer& iContainer,
                    QEX_var<QEXITTRS>& oTTRS, std::vector<QEXISpecObject_var>& ioMade, int* oFound);
};
