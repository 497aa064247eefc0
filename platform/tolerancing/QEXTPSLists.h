#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"
#include "tolerancing/QEXIKEBCapture.h"
#include "tolerancing/QEXITPSCapture.h"
#include "tolerancing/QEXITPSComponent.h"
#include "tolerancing/QEXITPSGeometry.h"
#include "tolerancing/QEXITPSView.h"

// The lists that annotation-model objects hand to one another. Positions run from 0; each item holds
// one reference. Only a list of annotations holds empty entries, and only where one was inserted as
// such.
template <class Item>
class QEXITPSListOf : public QEXBaseUnknown {
 public:
  virtual int GetCount() = 0;
  // The item at a position, with a reference for the caller: E_INVALIDARG for a null out-argument,
  // E_FAIL and null outside the list, S_OK and null at an empty entry.
  virtual HRESULT GetItem(int iPosition, Item** oItem) = 0;
  // Inserts at a position from 0 to the count (the count appends): E_INVALIDARG for a null item or a
  // position outside that range.
  virtual HRESULT InsertItem(int iPosition, Item* iItem) = 0;
};

// Annotations and the other components of a set (constructed geometries among them); views;
// captures, in their two interfaces; constructed geometries.
class QEXITPSList : public QEXITPSListOf<QEXITPSComponent> {
  QEX_INTERFACE(QEXITPSList, "A3F1C8D2-4E6B-47A9-8C15-0B9E2D7F6A31");

  // Inserts an empty entry, counted like an item, where a list keeps the positions of another one (a
  // reference frame's datums, one entry an item of its frame data): at a position from 0 to the
  // count, E_INVALIDARG outside that range.
  virtual HRESULT InsertEmptyItem(int iPosition) = 0;
};
class QEXITPSViewList : public QEXITPSListOf<QEXITPSView> {
  QEX_INTERFACE(QEXITPSViewList, "A3F1C8D2-4E6B-47A9-8C15-0B9E2D7F6A32");
};
class QEXITPSCaptureList : public QEXITPSListOf<QEXITPSCapture> {
  QEX_INTERFACE(QEXITPSCaptureList, "A3F1C8D2-4E6B-47A9-8C15-0B9E2D7F6A33");
};
class QEXIKEBCaptureList : public QEXITPSListOf<QEXIKEBCapture> {
  QEX_INTERFACE(QEXIKEBCaptureList, "A3F1C8D2-4E6B-47A9-8C15-0B9E2D7F6A34");
};
class QEXITPSGeometryList : public QEXITPSListOf<QEXITPSGeometry> {
  QEX_INTERFACE(QEXITPSGeometryList, "A3F1C8D2-4E6B-47A9-8C15-0B9E2D7F6A35");
};
QEX_IID(QEXITPSList);
QEX_IID(QEXITPSViewList);
QEX_IID(QEXITPSCaptureList);
QEX_IID(QEXIKEBCaptureList);
QEX_IID(QEXITPSGeometryList);
using QEXITPSList_var = QEX_var<QEXITPSList>;
using QEXITPSViewList_var = QEX_var<QEXITPSViewList>;
using QEXITPSCaptureList_var = QEX_var<QEXITPSCaptureList>;
using QEXIKEBCaptureList_var = QEX_var<QEXIKEBCaptureList>;
using QEXITPSGeometryList_var = QEX_var<QEXITPSGeometryList>;

// A new list with a reference for the caller: empty, or holding the items of iCopied in its order.
QEX_HOST_API QEXITPSList* QEXCreateQEXITPSList(QEXITPSList* iCopied = nullptr);
QEX_HOST_API QEXITPSViewList* QEXCreateQEXITPSViewList(QEXITPSViewList* iCopied = nullptr);
QEX_HOST_API QEXITPSCaptureList* QEXCreateQEXITPSCaptureList(QEXITPSCaptureList* iCopied = nullptr);
QEX_HOST_API QEXIKEBCaptureList* QEXCreateQEXIKEBCaptureList(QEXIKEBCaptureList* iCopied = nullptr);
QEX_HOST_API QEXITPSGeometryList* QEXCreateQEXITPSGeometryList(QEXITPSGeometryList* iCopied = nullptr);
