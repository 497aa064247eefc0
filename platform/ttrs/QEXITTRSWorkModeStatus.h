#pragma once

#include "runtime/QEXBaseUnknown.h"

// The work mode of a TTRS, which the objects built on it (annotations, constructed geometry) cache
// and pass on. On a TTRS: a mode it is given stays until another is given, and a composite's update
// makes it Visualisation when a member is, Design otherwise. A change of mode asks every object that
// points to the TTRS and answers this interface (a composite holding it, an annotation) to update its
// own. A plain interface: it derives from the interface-query base alone. Every operation answers
// E_FAIL on a removed TTRS, and those with an output E_FAIL for a null one.
class QEXITTRSWorkModeStatus : public IUnknown {
  QEX_INTERFACE(QEXITTRSWorkModeStatus, "2F73846C-0E01-4A53-AE92-4952FA6D5F55");
  // Stores the mode; E_INVALIDARG for a mode that a TTRS does not take (IsWorkModeAllowed).
  virtual HRESULT SetWorkMode(int iMode) = 0;
  virtual HRESULT GetWorkMode(int* oMode) = 0;
  // Recomputes the mode from what the object stands on: on an elementary TTRS, nothing to do.
  virtual HRESULT UpdateWorkMode() = 0;
  // Whether the object can take the mode: on a TTRS, the modes of QEXTTRSWorkMode.
  virtual HRESULT IsWorkModeAllowed(int iMode, bool* oAllowed) = 0;
  // Gives the object the mode: on a TTRS as SetWorkMode, passed to the members of a composite.
  virtual HRESULT ApplyWorkMode(int iMode) = 0;
};
QEX_IID(QEXITTRSWorkModeStatus);

// The work modes of a TTRS.
enum class QEXTTRSWorkMode : int {
  // Computed from its faces: the mode of a new TTRS.
  Design = 1,
  // Shown from a representation of its part, which it does not compute from; its status word says
  // VisualisationMode.
  Visualisation = 4,
};
