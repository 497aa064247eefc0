#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"
#include "runtime/QEX_var.h"

// Turns what a user selects into elements that stay associative while the part is edited. A face, edge
// or vertex of a part's solid is designated by a B-rep leaf: a feature of the part's TTRS container that
// names the cell, owned by nothing until an RGE made on it takes it over. A stateless service.
class QEXIRGEAssociativityServices : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIRGEAssociativityServices, "8A41C0E2-5D3B-4F19-9C6E-2B7D1A0F4E39");

  // The associative element of a selected object, with a reference for the caller: a face, edge or
  // vertex cell of the current solid of a part that has a TTRS set, or a selection of one such cell
  // (QEXIBRepAccess), gives a new B-rep leaf of that cell, updated; a feature (a B-rep leaf, a
  // constructed geometry ...) is its own. E_INVALIDARG for a null argument; E_FAIL for anything else, a
  // cell of a part without a TTRS set, or a cell that its part cannot name.
  virtual HRESULT GetAssociativeElement(QEXBaseUnknown* iSelected, QEXBaseUnknown** oElement) = 0;
  // The same, for data of the current level. Faces of this host are named one way, so that both give the
  // same element.
  virtual HRESULT GetStableElement(QEXBaseUnknown* iSelected, QEXBaseUnknown** oElement) = 0;
  // Whether features delegated under that contract are elements these services make (B-rep leaves), which
  // the one who selected them may remove when nothing owns them, or an import link that holds (not
  // broken: its target face is there). false for null.
  virtual bool IsAssociativeContract(QEXBaseUnknown* iContract) = 0;
  // A new B-rep leaf of the cell that the access designates (a cell of a part's current solid, or a
  // selection of one), with a reference for the caller. As GetAssociativeElement, but a feature is
  // refused: E_FAIL.
  virtual HRESULT CreateDynamicBRep(QEXBaseUnknown* iBRepAccess, QEXBaseUnknown** oBRep) = 0;
};
QEX_IID(QEXIRGEAssociativityServices);
using QEXIRGEAssociativityServices_var = QEX_var<QEXIRGEAssociativityServices>;

// The services, with a reference for the caller. S_OK; E_INVALIDARG for a null output.
QEX_HOST_API HRESULT CreateQEXIRGEAssociativityServices(QEXIRGEAssociativityServices** oServices);
