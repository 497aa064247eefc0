#pragma once

#include "runtime/QEXBaseUnknown.h"

class QEXIKEBSet;
class QEXISpecObject;
class QEXITPSSet;

// The factory of annotation sets, answered by the containers that hold them: a part document's part
// container and the TTRS container of other documents. Every set it makes lives in that container and
// becomes the container's current set; the part's sets observers hear of it. Standard names are those
// of drafting standards ("ISO", "ASME" ...). A creation that fails after the set feature was made
// leaves the feature in place.
class QEXITPSSetFactory : public IUnknown {
  QEX_INTERFACE(QEXITPSSetFactory, "5E386D4C-4349-11D3-A92D-006094B99C4B");

  // A set that takes its standard version and its data level from the father (a set or an
  // annotation); its document's drafting structure is made when missing. E_UNEXPECTED for a null
  // father or output.
  virtual HRESULT CreateSetUnder(QEXBaseUnknown* iFather, QEXIKEBSet** oSet) = 0;
  // A set of that standard, as QEXITPSSet. E_FAIL for a null standard.
  virtual HRESULT CreateSetIn(const wchar_t* iStandard, QEXITPSSet** oSet) = 0;
  // A set of that standard; its document's drafting structure is made and the standard imported when
  // the document has no standard yet. E_FAIL for a null argument.
  virtual HRESULT CreateSet(const wchar_t* iStandard, QEXIKEBSet** oSet) = 0;
  // A new set of the part container's part, without drafting, made at every call and tied to the part.
  virtual HRESULT GetOrCreatePartSet(QEXIKEBSet** oSet) = 0;
  // A result set holding the light-set text. E_FAIL, and null, when none could be made.
  virtual HRESULT CreateResultSet(const wchar_t* iLightSetText, QEXISpecObject** oSet) = 0;
};
QEX_IID(QEXITPSSetFactory);
