#pragma once

#include <memory>
#include <vector>

#include "drafting/QEXIDftElementWithStandard.h"
#include "drafting/QEXIDrwPattern.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXResult.h"
#include "runtime/QEXUnicodeString.h"

// An area-fill pattern as a drafting standard defines it.
struct QEXDftStdPattern {
  QEXUnicodeString Name;
  // Its kind code (QEXDrwPatternKind).
  int Kind = 0;
  std::vector<QEXDrwLineFamily> Lines;
};

class QEX_HOST_API QEXDftPatternToolBox {
 public:
  // The pattern of that name ("STD 5", compared exactly) in the standard the element is drawn under,
  // as a new object that the caller owns. E_INVALIDARG for a null element; E_FAIL, and nothing given,
  // when the element has no standard or its standard defines no pattern of that name.
  static HRESULT GetStdPattern(const QEXUnicodeString& iName, std::unique_ptr<QEXDftStdPattern>& oPattern,
                               QEXIDftElementWithStandard* iElement);
};
