#pragma once

#include "drafting/QEXIView.h"

// The operations of QEXIView that only keep the table's places, as every view answers them: null
// handles, empty lists and 0, the handles given ignored. Base derives from QEXIView.
template <class Base>
class QEXViewTableSlots : public Base {
 public:
  QEXBaseUnknown_var GetSheet() override { return {}; }
  QEXBaseUnknown_var GetDressUp() override { return {}; }
  QEXBaseUnknown_var GetLinkableObject() override { return {}; }
  void Reserved22() override {}
  void SetDressUp(QEXBaseUnknown*) override {}
  void SetLinkableObject(QEXBaseUnknown*) override {}
  QEXListValQEXISpecObject_var GetEmptySpecList() override { return {}; }
  void IgnoreSpec(const QEXISpecObject_var&) override {}
  void IgnoreView(QEXBaseUnknown*) override {}
  int IgnoreObject(QEXBaseUnknown*) override { return 0; }
  void IgnoreSpec34(const QEXISpecObject_var&) override {}
  void IgnoreSpec35(const QEXISpecObject_var&) override {}
  void Reserved36() override {}
  int ReturnZero37() override { return 0; }
  void IgnoreSpec38(const QEXISpecObject_var&) override {}
  void IgnoreSpec39(const QEXISpecObject_var&) override {}
  QEXListValQEXISpecObject_var GetEmptySpecList40() override { return {}; }
  int ReturnZero41() override { return 0; }
  int ReturnZero42() override { return 0; }
  QEXListValQEXISpecObject_var GetEmptySpecList44() override { return {}; }
};
