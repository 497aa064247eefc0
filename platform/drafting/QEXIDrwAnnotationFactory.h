#pragma once

#include "documents/QEXReservedSlot.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

class QEXICkeParm;

// What title a view-name text is.
enum class QEXDrwViewTitle { View = 0, SectionView = 3, SectionCut = 4 };

// The creation of drafting elements in a drafting view. Coordinates are the view's, in millimetres.
// Callers count its operations by position; E_NOTIMPL at a reserved position.
class QEXIDrwAnnotationFactory : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDrwAnnotationFactory, "9898754D-FC0D-436A-B60E-5E90C5121980");

  QEX_RESERVED_SLOT(1)
  QEX_RESERVED_SLOT(2)
  QEX_RESERVED_SLOT(3)
  QEX_RESERVED_SLOT(4)
  QEX_RESERVED_SLOT(5)
  QEX_RESERVED_SLOT(6)
  QEX_RESERVED_SLOT(7)
  QEX_RESERVED_SLOT(8)
  // 9: a new drafting text of the view showing the string, its position at the point, with a reference
  // for the caller. E_INVALIDARG for a null output; E_FAIL for a removed view.
  virtual HRESULT CreateText(QEXBaseUnknown** oText, const QEXUnicodeString& iString, double iX,
                             double iY) = 0;
  // 10: a new drafting text of the view that shows a view's name: linked to the parameter that holds the
  // name (QEXIDrwSubString), at the view's origin, keeping the kind of title it is (QEXDrwViewTitle);
  // iReserved is null. It becomes the view's view text (QEXIDrwViewTextAccess) while the view has none.
  // E_INVALIDARG for a null name or output.
  virtual HRESULT CreateViewNameText(int iKind, QEXICkeParm* iName, QEXBaseUnknown* iReserved,
                                     QEXBaseUnknown** oText) = 0;
};
QEX_IID(QEXIDrwAnnotationFactory);
using QEXIDrwAnnotationFactory_var = QEX_var<QEXIDrwAnnotationFactory>;
