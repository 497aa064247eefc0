#pragma once

#include <memory>

#include "drafting/QEXDrwSTDValue.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// The annotation standard of a drafting container: the tables of its current drafting standard that
// annotations are written by. Reached through the container's QEXIDrwAccessContainer.
class QEXIAnnotationStandard : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIAnnotationStandard, "00500748-7BFF-4B37-92E1-B5F4E50020C4");

  // Makes the annotation standard of a new drafting container ready: no standard is current until one
  // is imported (QEXDbiStandardSwitchToolbox). S_OK; E_FAIL on a container that holds a standard
  // already, which stays as it is.
  virtual HRESULT Initialize() = 0;
  // The row of an entry of one of the current standard's tables, owned by the caller; null when no
  // standard is current, for a table or an entry the standard does not have. Table "TOLERANCE": one
  // row a tolerance format (its name, without the blanks that pad it), whose columns "TolSepar_1",
  // "TolSepar_2", "TolSepTo_1", "TolSepTo_2", "TolSepTo_3" and "TolFractLine" hold separator codes
  // (0 none, 1 "/", 2 ":", 3 "(", 4 ")", 5 '"', 6 ",", 7 "<", 8 ">", 9 "X", 10 "*", 11 ".", 12 ";",
  // 13 "+", 14 "[", 15 "]", 16 "-", 17 "_", 18 a blank).
  virtual std::unique_ptr<QEXDrwSTDRow> GetTableRow(const char* iTable, const QEXUnicodeString& iEntry) = 0;
};
QEX_IID(QEXIAnnotationStandard);
using QEXIAnnotationStandard_var = QEX_var<QEXIAnnotationStandard>;
