#pragma once

#include "documents/QEXReservedSlot.h"
#include "math/QEXMath2D.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

class QEXIDrwMarkupable;

// The leader services of the annotation model (component QEXTPSComponentNumber::Leaders): the
// leaders of a drafting element or annotation, the markups and associative links of drafting
// annotations. Callers reach its operations by position.
class QEXTPSComponent28 : public QEXBaseUnknown {
  QEX_INTERFACE(QEXTPSComponent28, "6B1E0D47-93A2-4C58-8F1D-2E7A9C3B5D28");

  // Points an associative position, an associative orientation, or both (either may be null), at
  // another element: a position is anchored at that element's point nearest to its anchor. The mode
  // is reserved: pass 0. E_INVALIDARG for a null element or no link.
  virtual HRESULT ChangeAssociativeElement(QEXBaseUnknown* iPosition, QEXBaseUnknown* iOrientation,
                                           QEXBaseUnknown* iElement, int iMode) = 0;
  // Attaches the last 2D leader of an element (an annotation, through its drawable, or a drafting
  // element) to the target's drafting element: its anchor moves to the point (millimetres in the
  // element's view) and takes the symbol (a QEXDrwLeaderSymbol, kept as given) and the attachment code;
  // with iPositioned not 0 the anchor follows the target (an associative position), with iOriented the
  // leader takes its direction from the target (an associative orientation). The reserved integer is
  // passed as 0. E_INVALIDARG for a null element or target; E_FAIL for an element without leaders, or
  // when a link cannot be made (what was done before stays).
  virtual HRESULT AttachLastLeader(QEXBaseUnknown* iElement, const QEXMathPoint2D& iAnchor, int iSymbol,
                                   QEXIDrwMarkupable* iTarget, int iAttachment, int iReserved,
                                   int iPositioned, bool iOriented) = 0;
  // Copies the markups of the source onto the target annotation: the associative links that point to
  // the source's drafting element point to the target's. The integers and the flag are kept as given.
  virtual HRESULT CopyMarkups(QEXBaseUnknown* iTarget, int iFirst, int iSecond, int iThird,
                              QEXIDrwMarkupable* iSource, QEXBaseUnknown* iReserved, int* ioFourth,
                              int* ioFifth, bool iFlag) = 0;
  QEX_RESERVED_SLOT(4)
  // Attaches the text's last 2D leader (the text itself when it has none) to the target's drafting
  // element. Each argument is an annotation (through its drawable) or a drafting element.
  virtual HRESULT AttachToMarkup(QEXBaseUnknown* iText, QEXBaseUnknown* iTarget) = 0;
  QEX_RESERVED_SLOT(6)
  // Appends the leaders of an annotation (QEXIKEBDrwAnnEltWithLeader) or of a drafting element with
  // leaders: each 2D leader followed by those that hang from it, then each 3D leader the same way.
  // E_INVALIDARG for null.
  virtual HRESULT GetLeaders(QEXBaseUnknown* iElement, QEXListValQEXBaseUnknown_var& ioLeaders) = 0;
  QEX_RESERVED_SLOT(8)
  QEX_RESERVED_SLOT(9)
  QEX_RESERVED_SLOT(10)
  QEX_RESERVED_SLOT(11)
  QEX_RESERVED_SLOT(12)
  QEX_RESERVED_SLOT(13)
  QEX_RESERVED_SLOT(14)
  QEX_RESERVED_SLOT(15)
  QEX_RESERVED_SLOT(16)
  QEX_RESERVED_SLOT(17)
  QEX_RESERVED_SLOT(18)
  QEX_RESERVED_SLOT(19)
  QEX_RESERVED_SLOT(20)
  // Links an annotation with the one it was made from; the host takes note of it
  // (QEXComponentJournal).
  virtual HRESULT LinkAnnotations(QEXBaseUnknown_var iAnnotation, QEXBaseUnknown_var iSource) = 0;
};
QEX_IID(QEXTPSComponent28);
using QEXTPSComponent28_var = QEX_var<QEXTPSComponent28>;
