#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"

// What the viewer was asked to do, in order, for whoever checks a display without a screen.
enum class QEXVisuEventKind {
  // The visualisation operations that change a representation or its state, one kind each.
  Prepare,
  Refresh,
  SetMode,
  RefreshVisu,
  SetContext,
  Rebuild,
  Update,
  RedrawAll,
  SetVisuMode,
  // A model object's redraw events: the viewer and the specification tree redraw what shows it (its
  // node and its representation), its node alone, its representation alone, or all it holds.
  Redraw,
  RedrawNode,
  RedrawRepresentation,
  RedrawContainer,
  // A model event (its flag of children as the argument), a child attached, a child sent.
  ModelModified,
  ChildAttached,
  ChildSent,
  // A graphic property set (its property type as the argument).
  GraphicProperty,
  // A viewer's drawing with a temporary representation (the number of its points as the argument).
  TemporaryDraw,
};

struct QEXVisuEvent {
  // The sender's identity, only to compare with (QEXComCmp's object); never dereferenced. A tree node
  // sends its events for the object it shows.
  const void* Sender = nullptr;
  // The sender's name when it is a feature, else empty.
  std::string SenderName;
  QEXVisuEventKind Kind = QEXVisuEventKind::Redraw;
  // The operation's integer argument (a mode, a code, a flag), else 0.
  int Argument = 0;
};

// The events since the last clearing, oldest first: the last kKeptVisuEvents of them, so that a long
// session keeps a bounded record.
inline constexpr std::size_t kKeptVisuEvents = 10000;
QEX_HOST_API const std::deque<QEXVisuEvent>& QEXVisuJournal();
QEX_HOST_API void QEXClearVisuJournal();
// Records an event sent by the object.
QEX_HOST_API void QEXRecordVisuEvent(QEXBaseUnknown* iSender, QEXVisuEventKind iKind, int iArgument = 0);
// The identity recorded for an object: the one every interface of it shares.
QEX_HOST_API const void* QEXVisuIdentity(QEXBaseUnknown* iObject);
