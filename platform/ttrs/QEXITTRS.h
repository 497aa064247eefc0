#pragma once

#include <memory>

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "ttrs/QEXMathRGE.h"
#include "ttrs/QEXTTRSCodes.h"

class QEXIRGE;

// A TTRS: elementary, standing on RGEs, or composite, made of other TTRS. Its codes are those of its
// last update, which reclassifies it from its faces' current geometry. Every operation answers E_FAIL
// on a removed TTRS.
class QEXITTRS : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITTRS, "15BFA504-1263-4E35-8DB2-39B8CC8B0B54");
  // Its class; Unset before its first classification.
  virtual HRESULT GetClass(QEXTTRSClass& oClass) = 0;
  // Whether it is made of TTRS; Elementary for a removed TTRS.
  virtual QEXTTRSComposition IsComposite() = 0;
  // A composite's TTRS, an elementary one's RGEs, in order; a removed member leaves no item.
  virtual HRESULT GetComponents(QEXListValQEXBaseUnknown_var& oComponents) = 0;
  // A new reference element for the caller; a frame (QEXMathRGEType::Complex) for a complex class.
  // E_FAIL for an unset class, and for a complex one that stands on curves of no canonical form only.
  virtual HRESULT GetMathRGE(std::unique_ptr<QEXMathRGE>& oRGE) = 0;
  // The status word, bits of QEXTTRSStatus: NotBuilt before the first update. NotPresent is never set
  // here: it belongs to whoever finds a TTRS missing.
  virtual HRESULT GetStatus(unsigned& oStatus) = 0;
  // The bits of the status word that call for re-pointing the TTRS at new geometry: NotBuilt,
  // ComponentDestroyed and ComponentInvalid.
  virtual HRESULT GetTypeMask(unsigned& oMask) = 0;
  // The object that the TTRS was made to represent, such as a constructed geometry, or another TTRS,
  // which is then its related TTRS (asked for QEXITTRS): S_OK with it, S_FALSE and null when it
  // represents none (a TTRS of faces).
  virtual HRESULT GetRelatedObject(QEXBaseUnknown_var& oObject) = 0;
  // Adds an RGE after the components of an elementary TTRS, or takes one away. The codes follow at the
  // next update. E_INVALIDARG for a null RGE or one of another host; E_FAIL on a composite TTRS, for an
  // RGE it holds already (adding) or does not hold (removing).
  virtual HRESULT AddReferenceElement(QEXIRGE* iRGE) = 0;
  virtual HRESULT RemoveReferenceElement(QEXIRGE* iRGE) = 0;
  // Takes the place of the object in every composite TTRS that holds it as a member, at its position:
  // S_OK, also when none holds it. E_INVALIDARG for null or this TTRS itself.
  virtual HRESULT Replace(QEXBaseUnknown* iReplaced) = 0;
  // Whether another TTRS has taken this one's place: false until it is flagged.
  virtual HRESULT SetReplaced(bool iReplaced) = 0;
  virtual HRESULT IsReplaced(bool& oReplaced) = 0;
};
QEX_IID(QEXITTRS);
