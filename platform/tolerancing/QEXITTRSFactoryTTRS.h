#pragma once

#include "documents/QEXPathElement.h"
#include "documents/QEXSO.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"
#include "ttrs/QEXITTRS.h"

// Turns what a user selected (selection paths from the root down to a face, an edge, a point, a
// feature, a constructed geometry or an axis system) into a TTRS of the part's TTRS set. The component
// "QEXETTRSFactoryTTRS", created by name, answers it. It serves one request at a time; the part, its
// TTRS factory, set and creation context are held for one request only, while the last processed
// selection path and the last TTRS made outlive it.
class QEXITTRSFactoryTTRS : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITTRSFactoryTTRS, "C2E47A19-5B3D-4F80-9A6C-1D8E2F7B4A51");

  // The bits of a request's creation flags; other bits are carried and not read.
  enum CreationFlag : int {
    // A one-dimensional result made of more than one element (a chain of edges) is refused.
    kRefuseChains = 0x2,
    // A selection of several elements is split into one path an element even where the standard's
    // advice is against it.
    kSplitAgainstAdvice = 0x4,
    // Axis systems and leaves that carry TTRS geometry are accepted, and the advice on splitting is
    // asked for.
    kAcceptGeometryLeaves = 0x8,
  };
  // Where a creation stopped, in *oFailedStep.
  enum FailedStep : int {
    kNoContext = 1,         // the part's TTRS factory and set could not be found
    kRefusedSelection = 2,  // the selection is empty or one of its members is refused
    kNothingResolved = 3,   // no member gave a reference element
    kNotCreated = 4,        // the TTRS factory made no TTRS
  };

  // The TTRS of the selection paths of the list (its non-null members, in order), with a reference
  // for the caller in *oTTRS. The context object (may be null) is a part, anything of a part, or a
  // creation context; without it and without a context path, the TTRS set of the first path's leaf is
  // taken. iUnused is not read. With oThreadTTRS or oThreadCount given (both may be null), the threads
  // of the selected paths are looked for; *oThreadCount receives their number when every path has one,
  // and is left as it was otherwise. With a non-zero thread mode, oThreadTTRS given and a thread for
  // every path, a constructed thread is made on each path's TTRS, and *oThreadTTRS receives, with a
  // reference for the caller, the TTRS of its cylinder (of several, one TTRS grouping them); it is left
  // as it was when no thread could be made, which does not fail the request. E_FAIL for an empty list
  // and as CreateTTRSFromSelection.
  virtual HRESULT CreateTTRSFromObjects(const QEXListValQEXBaseUnknown_var& iObjects, QEXITTRS** oTTRS,
                                        QEXBaseUnknown* iContext, int iFlags, int iThreadMode, int iUnused,
                                        QEXPathElement* iContextPath, bool iDimensionMode,
                                        QEXITTRS** oThreadTTRS, int* oThreadCount) = 0;
  // The TTRS of the selection, with a reference for the caller in *oTTRS. The context path (may be
  // null) leads from the root to the part; without it and without a context object, the current
  // editor's UI-active path is taken. A non-zero thread mode makes one TTRS a path and groups them.
  // In dimension mode only paths through a dimension on a feature are taken, cut at it. S_OK when a TTRS
  // was made or found; E_FAIL otherwise, with the step that failed in *oFailedStep (a FailedStep, not
  // written on success or when oFailedStep is null). E_UNEXPECTED for a null selection or output.
  virtual HRESULT CreateTTRSFromSelection(QEXSO* iSelection, QEXITTRS** oTTRS, int* oFailedStep,
                                          QEXBaseUnknown* iContext, int iFlags, int iThreadMode,
                                          QEXPathElement* iContextPath, bool iDimensionMode) = 0;
  // A set holding one path, the last processed selection path followed by the last TTRS made (or the
  // TTRS alone), borrowed from the component: the same set each time, refilled at each call.
  // E_UNEXPECTED for a null output or before any TTRS was made.
  virtual HRESULT GetTTRSPaths(QEXSO** oPaths) = 0;
  // A copy of the last processed selection path, with a reference for the caller. E_FAIL and null
  // before any path was processed; E_UNEXPECTED for a null output.
  virtual HRESULT GetLastSelectedPath(QEXPathElement** oPath) = 0;
  // The number of sub-elements the selection's accepted paths are split into, in *oCount: a path whose
  // leaf stands whole counts nothing, so a selection of three face paths counts 0, while a path to a
  // leaf made of three faces counts 3. Nothing is made, but a path from another part's context may get
  // its import link. Arguments as CreateTTRSFromSelection; one of the context object and path is needed.
  // S_OK; E_FAIL, with 0, without context, when the part's TTRS set cannot be found or a member is refused;
  // E_UNEXPECTED for a null selection, E_INVALIDARG for a null count.
  virtual HRESULT CountSubElements(QEXSO* iSelection, int* oCount, int iFlags, QEXBaseUnknown* iContext,
                                   int iThreadMode, QEXPathElement* iContextPath, bool iDimensionMode) = 0;
};
QEX_IID(QEXITTRSFactoryTTRS);
using QEXITTRSFactoryTTRS_var = QEX_var<QEXITTRSFactoryTTRS>;
