#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

class QEXISketch;

// A 2D detail: drafting elements drawn once, in a drafting view of their own, and shown wherever a
// ditto instantiates them. Every drafting view is one. E_FAIL once its view is removed.
class QEXI2DDetail : public QEXBaseUnknown {
  QEX_INTERFACE(QEXI2DDetail, "2B7D0E53-9A14-4C6F-8E25-3D1F6A0C7B81");

  // Appends the elements it draws, in the order they were made.
  virtual HRESULT GetDetailElements(QEXListValQEXBaseUnknown_var& ioElements) = 0;
};
QEX_IID(QEXI2DDetail);
using QEXI2DDetail_var = QEX_var<QEXI2DDetail>;

// A ditto: an instance of a 2D detail placed in a sketch, showing the detail's elements as they stand.
// A feature of the sketch's container (QEXDfsDittoServices::CreateDitto). E_FAIL once it is removed.
class QEXI2DDitto : public QEXBaseUnknown {
  QEX_INTERFACE(QEXI2DDitto, "2B7D0E53-9A14-4C6F-8E25-3D1F6A0C7B82");

  // What it instantiates and where, with a reference for the caller; E_FAIL and null once that is
  // gone.
  virtual HRESULT GetDetail(QEXI2DDetail** oDetail) = 0;
  virtual HRESULT GetSketch(QEXISketch** oSketch) = 0;
};
QEX_IID(QEXI2DDitto);
using QEXI2DDitto_var = QEX_var<QEXI2DDitto>;
