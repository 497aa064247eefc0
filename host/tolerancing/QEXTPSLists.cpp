#include "tolerancing/QEXTPSLists.h"

#include "runtime/QEXHostInterfaceList.h"

namespace {
template <class List, class Item>
List* Create(List* iCopied) {
  return QEXCreateHostList<QEXHostInterfaceList<List, Item>, List, Item>(iCopied);
}
}  // namespace

QEXITPSList* QEXCreateQEXITPSList(QEXITPSList* iCopied) {
  return Create<QEXITPSList, QEXITPSComponent>(iCopied);
}
QEXITPSViewList* QEXCreateQEXITPSViewList(QEXITPSViewList* iCopied) {
  return Create<QEXITPSViewList, QEXITPSView>(iCopied);
}
QEXITPSCaptureList* QEXCreateQEXITPSCaptureList(QEXITPSCaptureList* iCopied) {
  return Create<QEXITPSCaptureList, QEXITPSCapture>(iCopied);
}
QEXIKEBCaptureList* QEXCreateQEXIKEBCaptureList(QEXIKEBCaptureList* iCopied) {
  return Create<QEXIKEBCaptureList, QEXIKEBCapture>(iCopied);
}
QEXITPSGeometryList* QEXCreateQEXITPSGeometryList(QEXITPSGeometryList* iCopied) {
  return Create<QEXITPSGeometryList, QEXITPSGeometry>(iCopied);
}
