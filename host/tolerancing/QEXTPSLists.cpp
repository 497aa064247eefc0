#include "tolerancing/QEXTPSLists.h"

#include "runtime/QEXHostInterfaceList.h"

QEXITPSList* QEXCreateQEXITPSList(QEXITPSList* iCopied) {
  using Implementation = QEXHostInterfaceList<QEXITPSList, QEXITPSComponent>;
  return QEXCreateHostList<Implementation, QEXITPSList, QEXITPSComponent>(iCopied);
}
