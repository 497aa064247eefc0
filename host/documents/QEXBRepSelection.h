#pragma once

#include <string_view>
#include <vector>

#include "QEXFaceName.h"
#include "documents/QEXIBRepAccess.h"
#include "documents/QEXIMfBRep.h"
#include "documents/QEXIMfGeometryAccess.h"
#include "documents/QEXIMfMonoDimResult.h"
#include "documents/QEXIMfSubElements.h"
#include "features/QEXISpecObject.h"
#include "runtime/QEXObject.h"

// The late types of selections. A selection of faces is a kind of "QEXIRsur", one of edges a kind of
// "QEXIREdge" and one of vertices a kind of "QEXIMfPoint" (a point of the part's shape), the names under
// which a TTRS request accepts a selected face, edge or vertex; each is a kind of the selection type.
inline constexpr std::string_view kQEXBRepSelectionLateType = "QEXBRepSelection";
inline constexpr std::string_view kQEXFaceSelectionLateType = "QEXBRepFaceSelection";
inline constexpr std::string_view kQEXEdgeSelectionLateType = "QEXBRepEdgeSelection";
inline constexpr std::string_view kQEXVertexSelectionLateType = "QEXBRepVertexSelection";

// A topological selection of a part: named cells of its solid, all of one dimension, found again in
// the current solid at every query. It is its own B-rep feature and geometry access. Its elements are
// its cells by name: the pieces that the kernel keeps of one closed edge (a circle in two halves) are one
// element, the numbered pieces of a face that an edit split are several. A selection of several
// elements decomposes into one selection an element, and one of several edges (a chain) is a
// one-dimensional result made of more than one element; a single edge is none. An object that stands
// for a selection (the B-rep leaf of a reference element) answers these interfaces by delegating to one.
class QEX_HOST_API QEXBRepSelection final
    : public QEXObjectWith<QEXIBRepAccess, QEXIMfBRep, QEXIMfGeometryAccess, QEXIMfMonoDimResult,
                           QEXIMfSubElements> {
 public:
  // A new selection of the named cells of the part feature (faces, edges or vertices, QEXCellName), for
  // the caller; null for no part feature, no name, or names of cells of different dimensions.
  static QEXIBRepAccess_var Create(QEXISpecObject* iPart, std::vector<QEXCellName> iNames);
  // The selection behind an interface pointer; null for anything else.
  static QEXBRepSelection* From(QEXBaseUnknown* iObject);

  const std::vector<QEXCellName>& Names() const { return _names; }
  QEXISpecObject_var Part() const { return _part; }

  // QEXIBRepAccess and QEXIMfBRep
  HRESULT GetFeature(QEXISpecObject_var& oFeature) override;
  HRESULT GetLabel(QEXUnicodeString& oLabel) override;
  HRESULT GetNamingReference(QEXUnicodeString& oReference) override;
  HRESULT GetCells(QEXListPtrQEXCell& oCells) override;
  HRESULT GetCell(QEXCell_var& oCell) override;
  HRESULT GetRank(int& oRank) override;
  bool IsSameSelection(QEXBaseUnknown* iOther) override;
  HRESULT GetBRepKind(QEXBRepKind& oKind) override;
  HRESULT GetBRepAccess(QEXIBRepAccess_var& oAccess) override;
  // QEXIMfGeometryAccess
  HRESULT GetBRepAccesses(int iKinds, QEXListValQEXIBRepAccess_var& ioAccesses) override;
  // QEXIMfSubElements
  HRESULT GetSubElements(QEXPathElement* iPath, QEXList<QEXPathElement_var>& ioSubPaths) override;

 protected:
  // A selection of one element has no sub-elements and is no one-dimensional result of several edges.
  void* QueryNative(const QEXIID& iIID) override;
  // Its cells' names, each once, in the order of its cells; none when the part or its solid is gone.
  std::vector<QEXCellName> Elements();

 private:
  QEXBRepSelection(QEXISpecObject* iPart, std::vector<QEXCellName> iNames);
  ~QEXBRepSelection() override = default;
  QEXBRepKind Kind() const;

  QEXISpecObject_var _part;
  std::vector<QEXCellName> _names;
};
