#pragma once

#include "drafting/QEXIPositioningContext.h"
#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXITPSAssociativeVisu.h"

class QEXIDrwAssociativePosition;

// The associativity of an annotation's drafting representation. It keeps the positioning scope the
// annotation's callers open: the context of the outermost level and the number of levels open.
class QEXETPSAssociativeVisu final : public QEXFeatureExtension<QEXITPSAssociativeVisu> {
 public:
  ~QEXETPSAssociativeVisu() override;

  HRESULT BeginPositioning(QEXBaseUnknown* iContext) override;
  HRESULT EndPositioning() override;
  HRESULT SetContextObject(IUnknown* iObject) override;
  HRESULT SetContextFlag(bool iRaised) override;
  HRESULT UpdatePosition(int iCompute) override;
  HRESULT UpdatePositionWithResult(int iCompute, bool& ioMoved) override;
  HRESULT GetMarkupTarget(QEXIDrwMarkupable** oTarget, bool* oOnAnnotation, bool* oOnLeader) override;
  HRESULT SubscribeLinks() override;
  HRESULT UnsubscribeLinks(int iMode) override;

  // The document closes: the scope lets its context go.
  void ReleaseCaches() override;

 private:
  // Re-anchor: the links take the points where their owners stand; recompute: they follow their
  // geometry, and a move is reported.
  enum class Mode { Reanchor, Recompute };

  // The positioning context of the annotation's geometry: that of its TTRS list for a default
  // annotation, of its first TTRS otherwise.
  HRESULT AnnotationContext(QEXIPositioningContext_var& oContext) const;
  HRESULT Update(int iCompute, Mode iMode, bool& ioMoved);
  // Runs the call on the open context, or within a level of its own.
  template <class Call>
  HRESULT ThroughContext(Call iCall);
  // Clears the context's view and leader mode and lets it go.
  void DropContext();
  // Whether the annotation has a drafting annotation with leaders in a view: what the links need.
  bool HasDraftingLinks() const;
  // Calls Subscribe or Unsubscribe on every associative link of the drafting annotation and its leaders.
  HRESULT VisitLinks(bool iSubscribe);

  QEXIPositioningContext_var _context;
  int _levels = 0;
};
