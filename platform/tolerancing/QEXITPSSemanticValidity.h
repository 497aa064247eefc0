#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The semantic status of an annotation, view, capture or constructed geometry: whether it still
// specifies the part correctly. Stored in the integer attribute "Status" (0 when never stored).
enum class QEXTPSSemanticStatus : int {
  // Not computed, or the computation stopped before a check decided; also what the status read
  // answers for a valid object flagged as a major version.
  None = 0,
  Valid = 1,
  // A TTRS is destroyed, invalid or missing, or a restricted area does not lie on its support.
  TTRSInvalid = 2,
  // A TTRS is not built, unresolved or in visualisation mode (also every TTRS in work mode 4 or 8).
  TTRSNotReady = 3,
  // A generated annotation whose set follows another drafting standard than its source's set.
  GeneratedStandard = 4,
  // A leader attached to the annotation's TTRS does not end on it.
  LeaderNotConnected = 6,
  // The annotation is not in its annotation plane.
  OutOfPlane = 7,
  // An extraction view whose extraction cannot be computed.
  ExtractionFailed = 8,
  // An assembly-level proxy whose links to its twin are broken.
  ProxyLinksBroken = 100,
  // The drafting standard was switched from the ASME family to ISO, the annotation not yet adapted.
  SwitchedAsmeToIso = 4096,
  // The same, from ISO to the ASME family.
  SwitchedIsoToAsme = 8192,
};

// The semantic validity of an object of the annotation model: its status and the keys of the rules
// found violated. A plain interface: it derives from the interface-query base alone, and the
// operations keep their places in this order. Any other status value is the external rule checker's.
class QEXITPSSemanticValidity : public IUnknown {
  QEX_INTERFACE(QEXITPSSemanticValidity, "F4A2D397-3DDC-11D3-A929-006094B99C4B");

  // The identifier of the object's own type interface, and of its family's (a static identifier, not
  // to be freed). E_FAIL for a null output, or when the object tells neither.
  virtual HRESULT GetTypeIID(const QEXIID** oIID) = 0;
  virtual HRESULT GetBaseTypeIID(const QEXIID** oIID) = 0;
  // The same as GetSemanticInterfaces.
  virtual HRESULT ListSemanticInterfaces(int* oCount, const QEXIID*** oInterfaces) = 0;
  // A new array, freed by the caller with free, of the identifiers that say what the object is
  // semantically: its type (null when unknown), its family (null when unknown), then each semantic
  // attribute interface it answers (tolerance zone, limits, reference frame, material condition ...).
  // The identifiers are static. E_FAIL, nothing allocated, when either output is null, and always for
  // a constructed geometry.
  virtual HRESULT GetSemanticInterfaces(int* oCount, const QEXIID*** oInterfaces) = 0;
  // Computes the status now, without reading or filling the cached status. ioKeys, when given, holds
  // null or a string an earlier call handed out: when rules are found violated, that string is freed
  // and replaced by a new one (freed by the caller with free) of their keys; otherwise it is left as
  // it is, unless the computation fails, when it is freed and set to null. The TTRS, when given,
  // limits the checks of restricted areas and default annotations to it; other annotations then
  // fail. E_FAIL, with a status of 0, when the object is no annotation or its TTRS cannot be read.
  // A constructed geometry is judged on the TTRS it is built on (the TTRS argument is not used): the
  // first TTRS's status, lowered by a later smaller one other than 0; ioKeys receives the keys gathered
  // up to the TTRS whose status it takes, even none. S_OK, status 0, for a geometry built on no TTRS.
  virtual HRESULT ComputeSemanticStatus(wchar_t** ioKeys, int* oStatus, QEXBaseUnknown* iTTRS) = 0;
  // The status, as cheaply as it can be had: 3 for TTRS in work mode 4 or 8, else the cached status
  // while the object is unchanged, else the stored "Status" while the object is up to date (for
  // tolerances, only on data of the present rules), else computed, and cached. A valid major version
  // reads 0. E_FAIL for a null output. A constructed geometry has no work-mode or major-version test,
  // and answers E_FAIL, status untouched, when it is up to date with no stored "Status".
  virtual HRESULT GetSemanticStatus(int* oStatus) = 0;
};
QEX_IID(QEXITPSSemanticValidity);
using QEXITPSSemanticValidity_var = QEX_var<QEXITPSSemanticValidity>;
