#pragma once

#include "documents/QEXReservedSlot.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

// What a node of the specification tree stands for. The nodes that gather the annotations of a set
// by kind have the kinds the reordering of those annotations goes by.
enum class QEXTreeNodeKind : int {
  Set = 1,
  View = 2,
  Datums = 3,
  ReferenceFrames = 4,
  Tolerances = 5,
  Dimensions = 6,
  Roughnesses = 7,
  Welds = 8,
  Texts = 9,
  RestrictedAreas = 10,
  Capture = 11,
  // One annotation or constructed geometry, under the node of its kind.
  Annotation = 12,
  ConstructedGeometries = 13,
};

// The nodes of the specification tree below an object that owns some (an annotation set). Callers
// reach the operations by their position, so the order below is fixed. Nodes answer
// QEXITreeNodeKind and QEXIRedrawEvent; they stay the same objects while what they show stays in the
// set. Every operation answers E_FAIL on a removed owner.
class QEXITreeNodeAccess : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITreeNodeAccess, "B3F77E4C-697A-11D6-BE57-0002B33BD2CE");

  QEX_RESERVED_SLOT(1)
  // 2. Appends the owner's own node's children, in tree order, each with a reference held by the list.
  virtual HRESULT GetChildNodes(QEXListValQEXBaseUnknown_var& oNodes) = 0;
  // 3. The node that shows the object (the owner itself, or what the tree holds below it), with a
  // reference for the caller; S_FALSE and null when the tree shows it nowhere. E_INVALIDARG for a null
  // argument.
  virtual HRESULT GetNodeOf(QEXBaseUnknown* iObject, QEXBaseUnknown** oNode) = 0;
};
QEX_IID(QEXITreeNodeAccess);
using QEXITreeNodeAccess_var = QEX_var<QEXITreeNodeAccess>;

// A node of the specification tree.
class QEXITreeNodeKind : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITreeNodeKind, "B3F77E4D-697A-11D6-BE57-0002B33BD2CE");

  QEX_RESERVED_SLOT(1)
  QEX_RESERVED_SLOT(2)
  QEX_RESERVED_SLOT(3)
  // 4. A QEXTreeNodeKind; E_INVALIDARG for a null output.
  virtual HRESULT GetKind(int* oKind) = 0;
  // 5. The object the node shows, with a reference for the caller; null for a node that gathers
  // others by kind.
  virtual QEXBaseUnknown* GetNodeObject() = 0;
  // 6. Appends the node's children, in tree order.
  virtual HRESULT GetChildren(QEXListValQEXBaseUnknown_var& oNodes) = 0;
};
QEX_IID(QEXITreeNodeKind);
using QEXITreeNodeKind_var = QEX_var<QEXITreeNodeKind>;
