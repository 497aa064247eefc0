#pragma once

#include "features/QEXIContainer.h"
#include "features/QEXISpecObject.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"
#include "ttrs/QEXIRGE.h"

// The TTRS set of a part: the feature of the part's TTRS container through which the reference
// elements (RGEs) and TTRS of that part are made and found. A container holds one set at most.
// Every operation answers E_FAIL on a removed set, or when its part is removed.
class QEXITTRSSet : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITTRSSet, "8A41C0E2-5D3B-4F19-9C6E-2B7D1A0F4E32");

  // A new RGE in the set's container, updated, with a reference for the caller. The support is a face,
  // an edge or a vertex of the part: a B-rep leaf feature that designates one (a leaf of the part that
  // belongs to nothing becomes the new RGE's; another leaf's cell gets a leaf of its own), a selection
  // of one cell of the part (QEXIBRepAccess: a selected face, edge or vertex, a piece of a split face),
  // a vertex, edge or face cell of the part's current solid, or an import link of the part's container
  // (a face seen through another instance of a product), on which the RGE answers QEXIConnection, or a
  // constructed geometry (a feature that answers QEXITTRSGeometry), on the first cell of its body, or a
  // sketch's axis (QEXI2DAxis), on its line, or an occurrence of a product that is no feature but answers
  // for its TTRS geometry (QEXIPLMNavOccurrence, QEXITTRSGeometry), on the first cell of its body; the
  // RGE represents each of them. An edge stands for its curve (a circle, a line), a vertex for its point.
  // The context (may be null) is the creation context of the request; its part, when given, must be
  // the set's. E_INVALIDARG for a null support or output, a support of another kind, a selection of
  // another part or of several cells, a cell that the part's solid does not hold now or cannot name (a
  // vertex where fewer than three faces meet), a link whose face cannot be placed now, or a context of
  // another part.
  virtual HRESULT CreateRGE(QEXBaseUnknown* iSupport, QEXIRGE** oRGE, QEXBaseUnknown* iContext) = 0;
  // The first RGE of the set's container that stands on the same cell as the support (a cell of the
  // part's current solid, a selection, a B-rep leaf feature or an RGE, either half of a circle finding
  // the RGE on the circle; for an import link, the RGE on that link),
  // with a reference for the caller: S_OK; S_FALSE and null when none does; E_INVALIDARG for a null
  // support or output.
  virtual HRESULT FindRGE(QEXBaseUnknown* iSupport, QEXIRGE** oRGE) = 0;
  // The TTRS container the set lives in, with a reference for the caller.
  virtual HRESULT GetContainer(QEXIContainer** oContainer) = 0;
  // The part feature the set makes TTRS for, with a reference for the caller.
  virtual HRESULT GetPart(QEXISpecObject** oPart) = 0;
};
QEX_IID(QEXITTRSSet);
using QEXITTRSSet_var = QEX_var<QEXITTRSSet>;
