/*
 * Keeps an annotation and its leaders in step with the geometry they are linked to. Update lends
 * the computed geometry to a positioning context found through the annotation's TTRS, brings the
 * links of the drafting annotation and then of its leaders up to date, and clears the context
 * again. BeginPositioning and EndPositioning hold a context open over nested calls, through
 * _levels and _context, and the SetContext methods use that one or open their own for a single
 * call. The remaining methods walk the same links to find a markup target or to handle
 * subscriptions.
 */
#include "presentation/QEXETPSAssociativeVisu.h"

#include <cmath>

#include "drafting/QEXIAnn3DLeader.h"
#include "drafting/QEXIDftAnnotation.h"
#include "drafting/QEXIDftView.h"
#include "drafting/QEXIDrwAnnotation.h"
#include "drafting/QEXIDrwEltWithLeader.h"
#include "drafting/QEXIDrwLeader.h"
#include "drafting/QEXIDrwMarkupable.h"
#include "drafting/QEXIKEBDrwAnnEltWithLeader.h"
#include "drafting/QEXIKEBDrwAnnLeader.h"
#include "tolerancing/QEXIKEBDrawable.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSDefaultAnnotation.h"
#include "tolerancing/QEXITPSSubscriber.h"
#include "tolerancing/QEXTPSComponent28.h"
#include "tolerancing/QEXTPSComponent5.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXITTRSList.h"

namespace {
// A point of a link that moved by no more than this, in millimetres along either view axis, has not
// moved.
constexpr double kMoveTolerance = 0.001;

// What an update needs of the annotation's drafting side.
struct DraftingSide {
  QEXIDftAnnotation_var Annotation;
  QEXIDftView_var View;
  double Z = 0.0;
};

// The annotation and its view are both required. On false oSide may be half filled, so callers
// must not use it.
bool ReadDraftingSide(QEXBaseUnknown& iObject, DraftingSide& oSide) {
  const QEXIKEBDrawable_var drawable(&iObject);
  if (!drawable || FAILED(drawable->GetAnnotation(oSide.Annotation.Out())) || !oSide.Annotation) return false;
  if (FAILED(drawable->GetDftView(oSide.View.Out())) || !oSide.View) return false;
  // An unreadable Z does not stop the update; it is put back to 0 whatever the failed call left
  // there.
  if (FAILED(drawable->GetZ(&oSide.Z))) oSide.Z = 0.0;
  return true;
}

// The drafting feature behind a drafting object is told that it changed: it brings itself in step.
void NotifyChange(QEXBaseUnknown* iObject) {
  if (const QEXISpecObject_var feature(iObject); feature) feature->Update();
}

// Recomputes the position from its geometry; true when the second read succeeded, with ioMoved raised
// for a move beyond the tolerance.
bool Recompute(QEXIDrwAssociativePosition& iPosition, bool& ioMoved) {
  QEXMathPoint2D before;
  QEXMathPoint2D after;
  iPosition.GetPoint(before);
  iPosition.Compute();
  if (FAILED(iPosition.GetPoint(after))) return false;
  // Each axis is tested on its own: X going from 10 to 10.0005 is no move, to 10.002 it is.
  // ioMoved is only ever raised, so one flag can gather the moves of several links.
  if (std::abs(before.X - after.X) > kMoveTolerance || std::abs(before.Y - after.Y) > kMoveTolerance)
    ioMoved = true;
  return true;
}

// The leader's links follow the update's mode; the leader is told when they changed.
template <class Leader, class Point>
void UpdateLeader(Leader& iLeader, bool iRecompute, bool& ioMoved) {
  QEXIDrwAssociativePosition_var position;
  // A position link comes first, and a leader that has one returns without its orientation link
  // being looked at.
  if (iLeader.GetAssociativePosition(position.Out()) == S_OK && position) {
    bool changed = false;
    if (iRecompute) {
      // The leader counts as changed whenever the new point could be read, even if it lies within
      // the tolerance; only ioMoved depends on the distance.
      changed = Recompute(*position, ioMoved);
    } else if (Point anchor; SUCCEEDED(iLeader.GetPoint(1, anchor))) {
      // Point 1 of the leader is pushed into the link as its anchor. The choice is made at compile
      // time because 2D and 3D leaders use different point types, and only the setter that fits
      // the type is instantiated.
      if constexpr (std::is_same_v<Point, QEXMathPoint>)
        changed = SUCCEEDED(position->Set3DPoint(anchor, true));
      else
        changed = SUCCEEDED(position->SetPoint(anchor, true));
    }
    if (changed) NotifyChange(&iLeader);
    return;
  }
  QEXIDrwAssociativeOrientation_var orientation;
  // No point is at stake for an orientation link, so the leader is told in both modes.
  if (iLeader.GetAssociativeOrientation(orientation.Out()) == S_OK && orientation) NotifyChange(&iLeader);
}

// The drafting element a link points to when it is one that annotations mark (not a TTRS).
QEXIDrwMarkupable_var MarkupOf(QEXBaseUnknown* iLink) {
  QEXBaseUnknown_var element;
  if (const QEXIDrwAssociativePosition_var position(iLink); position)
    position->GetElement(element.Out());
  else if (const QEXIDrwAssociativeOrientation_var orientation(iLink); orientation)
    orientation->GetElement(element.Out());
  // A link without an element and one that points to a TTRS both give a null handle, which callers
  // read as no markup.
  if (!element || QEX_var<QEXITTRS>(element.Get())) return QEXIDrwMarkupable_var();
  return QEXIDrwMarkupable_var(element.Get());
}

// The links of the drafting annotation, then those of each of the annotation's leaders, in order.
QEXListValQEXBaseUnknown_var LinksOf(QEXBaseUnknown& iAnnotation, QEXIDrwAnnotation* iDrafting) {
  QEXListValQEXBaseUnknown_var links;
  if (iDrafting) {
    QEXIDrwAssociativePosition_var position;
    if (iDrafting->GetAssociativePosition(position.Out()) == S_OK && position)
      links.Append(QEXBaseUnknown_var(position.Get()));
    QEXIDrwAssociativeOrientation_var orientation;
    if (iDrafting->GetAssociativeOrientation(orientation.Out()) == S_OK && orientation)
      links.Append(QEXBaseUnknown_var(orientation.Get()));
  }
  const QEXIKEBDrwAnnEltWithLeader_var element(&iAnnotation);
  if (!element) return links;
  QEXListValQEXBaseUnknown_var leaders;
  // This list includes leaders that hang from other leaders, so their links are visited as well.
  element->GetLeaders(leaders);
  for (const QEXBaseUnknown_var& item : leaders) {
    const QEXIKEBDrwAnnLeader_var leader(item.Get());
    if (!leader) continue;
    if (const QEXIDrwAssociativePosition_var position = leader->GetAssociativePosition(); position)
      links.Append(QEXBaseUnknown_var(position.Get()));
    if (const QEXIDrwAssociativeOrientation_var orientation = leader->GetAssociativeOrientation();
        orientation)
      links.Append(QEXBaseUnknown_var(orientation.Get()));
  }
  return links;
}
}  // namespace

QEXETPSAssociativeVisu::~QEXETPSAssociativeVisu() {
  // However many levels are still open, the context is left clear and let go.
  DropContext();
}

void QEXETPSAssociativeVisu::ReleaseCaches() {
  DropContext();
}

void QEXETPSAssociativeVisu::DropContext() {
  // The context belongs to the TTRS side and can outlive this object, so the view and leader flag
  // are reset before the handle is let go. With no context held this does nothing, so repeated
  // calls do no harm. The levels are left alone, and pending EndPositioning calls still balance.
  if (!_context) return;
  _context->SetView(nullptr);
  _context->SetLeaderFlag(false);
  _context = nullptr;
}

HRESULT QEXETPSAssociativeVisu::AnnotationContext(QEXIPositioningContext_var& oContext) const {
  const QEX_var<QEXITPS> annotation(&Object());
  QEX_var<QEXITTRSList> list;
  if (!annotation || FAILED(annotation->GetTTRS(list.Out())) || !list) return E_FAIL;
  QEX_var<QEXITTRS> first;
  if (FAILED(list->GetItem(0, first.Out())) || !first) return E_FAIL;
  // A default annotation is positioned through its whole TTRS list, any other through the first
  // TTRS. The first one must be readable in both cases.
  const bool isDefault = !QEX_var<QEXITPSDefaultAnnotation>(&Object()).IsNull();
  oContext = isDefault ? QEXIPositioningContext_var(list.Get()) : QEXIPositioningContext_var(first.Get());
  return oContext ? S_OK : E_FAIL;
}

HRESULT QEXETPSAssociativeVisu::BeginPositioning(QEXBaseUnknown* iContext) {
  // The level counts whatever follows: every call is balanced by one EndPositioning.
  ++_levels;
  // Only the outermost call sets up a context; a nested call keeps the open one and its own
  // iContext is ignored.
  if (_levels > 1) return S_OK;
  _context = nullptr;
  if (iContext)
    _context = QEXIPositioningContext_var(iContext);
  else
    AnnotationContext(_context);
  if (!_context) return E_FAIL;
  DraftingSide side;
  // Failing here leaves _context set without its view and Z, and the level raised, so the caller
  // still owes an EndPositioning.
  if (!ReadDraftingSide(Object(), side)) return E_FAIL;
  _context->SetView(side.View.Get());
  _context->SetZ(side.Z);
  const QEXIKEBDrwAnnEltWithLeader_var leaders(&Object());
  // An annotation that does not answer the common leader interface counts as not having only 3D
  // leaders.
  _context->SetLeaderFlag(leaders ? leaders->HasOnly3DLeaders() : false);
  return S_OK;
}

HRESULT QEXETPSAssociativeVisu::EndPositioning() {
  // The floor at 0 absorbs a surplus call. From -1, an outer and a nested BeginPositioning would
  // reach 0 and 1, and both would set up a context.
  _levels = std::max(_levels - 1, 0);
  if (_levels == 0) DropContext();
  return S_OK;
}

template <class Call>
HRESULT QEXETPSAssociativeVisu::ThroughContext(Call iCall) {
  // Inside an open positioning the held context takes the call directly and stays open afterwards.
  if (_context) return iCall(*_context);
  BeginPositioning(nullptr);
  // The context is tested rather than the result of BeginPositioning, so one that was found
  // without a drafting side still takes the call.
  const HRESULT result = _context ? iCall(*_context) : E_FAIL;
  // This must follow even when BeginPositioning failed, since the level was counted. It resets the
  // view and leader flag, not the object or flag the call has just set.
  EndPositioning();
  return result;
}

HRESULT QEXETPSAssociativeVisu::SetContextObject(IUnknown* iObject) {
  return ThroughContext(
      [iObject](QEXIPositioningContext& iContext) { return iContext.SetContextObject(iObject); });
}

HRESULT QEXETPSAssociativeVisu::SetContextFlag(bool iRaised) {
  return ThroughContext(
      [iRaised](QEXIPositioningContext& iContext) { return iContext.SetContextFlag(iRaised); });
}

HRESULT QEXETPSAssociativeVisu::UpdatePosition(int iCompute) {
  // Reanchoring never raises the flag, so there is no result to pass on.
  bool moved = false;
  return Update(iCompute, Mode::Reanchor, moved);
}

HRESULT QEXETPSAssociativeVisu::UpdatePositionWithResult(int iCompute, bool& ioMoved) {
  // The flag is raised but never lowered, so the caller has to clear it first to learn about this
  // update alone.
  return Update(iCompute, Mode::Recompute, ioMoved);
}

HRESULT QEXETPSAssociativeVisu::Update(int iCompute, Mode iMode, bool& ioMoved) {
  const QEX_var<QEXITPS> annotation(&Object());
  DraftingSide side;
  if (!annotation || !ReadDraftingSide(Object(), side)) return E_FAIL;
  const QEXIDrwEltWithLeader_var element(side.Annotation.Get());
  // Tested before the context is touched, so an annotation that cannot carry leaders leaves with
  // nothing changed.
  if (!element) return E_FAIL;
  QEXIPositioningContext_var context;
  // The update looks up its own context and does not use _context, so it needs no BeginPositioning
  // around it.
  if (FAILED(AnnotationContext(context))) return E_FAIL;
  // The context is handed the annotation's geometry for the update's length, and cleared in every case
  // before the geometry goes.
  QEXTPSComponent5_var geometry;
  // Locals are destroyed in reverse order, so this guard runs before geometry and context go, on
  // the early returns too. It must stay declared after both.
  struct ClearOnExit {
    QEXIPositioningContext& Context;
    ~ClearOnExit() { Context.SetContextObject(nullptr); }
  } clear{*context};
  // With iCompute 0 the context is given no geometry, view or Z, but the links are still gone
  // through.
  if (iCompute != 0) {
    QEXBaseUnknown_var result;
    if (FAILED(QEXInstantiate(QEXTPSComponentNumber::Geometry, geometry.Out())) || !geometry) return E_FAIL;
    if (FAILED(geometry->SetElement(annotation.Get())) || FAILED(geometry->Run())) return E_FAIL;
    // Failing to set up or run the computation ends the update, while a run that yields no result
    // does not: the links are then handled without new geometry.
    if (geometry->GetResult(result.Out()) == S_OK && result) {
      context->SetContextObject(result.Get());
      context->SetView(side.View.Get());
      context->SetZ(side.Z);
    }
  }
  // The modes work in opposite directions. Recompute lets a link find its point from the geometry,
  // and reanchoring writes the point where the annotation or leader now stands into the link.
  const bool recompute = iMode == Mode::Recompute;
  if (const QEXIDrwAnnotation_var drafting(side.Annotation.Get()); drafting) {
    QEXIDrwAssociativePosition_var position;
    if (drafting->GetAssociativePosition(position.Out()) == S_OK && position) {
      double x = 0.0;
      double y = 0.0;
      if (recompute)
        Recompute(*position, ioMoved);
      else if (SUCCEEDED(drafting->GetPosition(x, y)))
        position->SetPoint(QEXMathPoint2D{x, y}, true);
    }
    QEXIDrwAssociativeOrientation_var orientation;
    if (drafting->GetAssociativeOrientation(orientation.Out()) == S_OK && orientation) {
      // The orientation is computed in both modes, and the drafting annotation is told even if
      // nothing turned.
      orientation->Compute();
      NotifyChange(drafting.Get());
    }
  }
  QEXTPSComponent28_var leaderServices;
  if (FAILED(QEXInstantiate(QEXTPSComponentNumber::Leaders, leaderServices.Out())) || !leaderServices)
    return E_FAIL;
  QEXListValQEXBaseUnknown_var leaders;
  leaderServices->GetLeaders(element.Get(), leaders);
  // The flag is up only while leaders are being updated. No return lies between here and the line
  // that lowers it, and a new one would leave it raised.
  if (leaders.Size() > 0) context->SetContextFlag(true);
  for (const QEXBaseUnknown_var& item : leaders) {
    if (const QEXIDrwLeader_var leader(item.Get()); leader)
      UpdateLeader<QEXIDrwLeader, QEXMathPoint2D>(*leader, recompute, ioMoved);
    if (const QEXIAnn3DLeader_var leader(item.Get()); leader)
      UpdateLeader<QEXIAnn3DLeader, QEXMathPoint>(*leader, recompute, ioMoved);
  }
  context->SetContextFlag(false);
  return S_OK;
}

HRESULT QEXETPSAssociativeVisu::GetMarkupTarget(QEXIDrwMarkupable** oTarget, bool* oOnAnnotation,
                                                bool* oOnLeader) {
  // All three outputs are required, and they are cleared before the search so that a failure
  // leaves no stale answer.
  if (!oTarget || !oOnAnnotation || !oOnLeader) return E_FAIL;
  *oTarget = nullptr;
  *oOnAnnotation = false;
  *oOnLeader = false;
  QEXIDrwMarkupable_var target;
  const QEXIKEBDrawable_var drawable(&Object());
  QEXIDftAnnotation_var annotation;
  if (drawable && SUCCEEDED(drawable->GetAnnotation(annotation.Out())))
    if (const QEXIDrwAnnotation_var drafting(annotation.Get()); drafting) {
      QEXIDrwAssociativePosition_var position;
      if (drafting->GetAssociativePosition(position.Out()) == S_OK && position)
        target = MarkupOf(position.Get());
      QEXIDrwAssociativeOrientation_var orientation;
      // The annotation's orientation link is asked only when its position link led to no markup.
      if (!target && drafting->GetAssociativeOrientation(orientation.Out()) == S_OK && orientation)
        target = MarkupOf(orientation.Get());
      *oOnAnnotation = !target.IsNull();
    }
  // The leaders are searched even when the annotation already gave a target, because oOnLeader
  // needs its own answer. If the annotation points to A and a leader to B, the target is A and
  // both flags are true.
  if (const QEXIKEBDrwAnnEltWithLeader_var element(&Object()); element) {
    QEXListValQEXBaseUnknown_var leaders;
    element->GetLeaders(leaders);
    for (const QEXBaseUnknown_var& item : leaders) {
      const QEXIKEBDrwAnnLeader_var leader(item.Get());
      if (!leader) continue;
      QEXIDrwMarkupable_var markup;
      // A leader that has a position link is judged by it alone; its orientation link counts only
      // when there is no position link.
      if (const QEXIDrwAssociativePosition_var position = leader->GetAssociativePosition(); position)
        markup = MarkupOf(position.Get());
      else if (const QEXIDrwAssociativeOrientation_var orientation = leader->GetAssociativeOrientation();
               orientation)
        markup = MarkupOf(orientation.Get());
      if (!markup) continue;
      *oOnLeader = true;
      if (!target) target = markup;
      // The first leader with a markup settles both the flag and, if still open, the target.
      break;
    }
  }
  // On success the reference held by target passes to the caller, who has to release it.
  if (!target) return E_FAIL;
  *oTarget = target.Detach();
  return S_OK;
}

bool QEXETPSAssociativeVisu::HasDraftingLinks() const {
  DraftingSide side;
  // These are the drafting conditions Update also asks for. True means that links can be looked
  // for, not that there are any.
  return !QEX_var<QEXITPS>(&Object()).IsNull() && ReadDraftingSide(Object(), side) &&
         !QEXIDrwEltWithLeader_var(side.Annotation.Get()).IsNull();
}

HRESULT QEXETPSAssociativeVisu::VisitLinks(bool iSubscribe) {
  // This check has already obtained the drawable and its annotation, so the calls below use them
  // without testing again.
  if (!HasDraftingLinks()) return E_FAIL;
  const QEXIKEBDrawable_var drawable(&Object());
  QEXIDftAnnotation_var annotation;
  drawable->GetAnnotation(annotation.Out());
  const QEXIDrwAnnotation_var drafting(annotation.Get());
  // The drafting handle may be null, in which case LinksOf returns the leaders' links only.
  for (const QEXBaseUnknown_var& link : LinksOf(Object(), drafting.Get())) {
    const QEXITPSSubscriber_var subscriber(link.Get());
    // A link that takes no subscriptions is passed over, and the visit succeeds even if none takes
    // them.
    if (!subscriber) continue;
    if (iSubscribe)
      subscriber->Subscribe();
    else
      subscriber->Unsubscribe();
  }
  return S_OK;
}

HRESULT QEXETPSAssociativeVisu::SubscribeLinks() {
  return VisitLinks(true);
}

HRESULT QEXETPSAssociativeVisu::UnsubscribeLinks(int iMode) {
  // Only mode 0 lets the links go; the others are left to the links' owners.
  if (iMode != 0) return S_OK;
  return VisitLinks(false);
}
