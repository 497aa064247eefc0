#pragma once

#include <memory>

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// The semantic rules of an annotation or a constructed geometry, checked on demand: what its
// characteristic asks of the features it stands on and of its datums. A plain interface: it derives
// from the interface-query base alone, and the operations keep their places in this order.
//
// Statuses: 1 when every rule checked holds, 2 when one at least is violated, 0 when a run could not
// decide (the object is removed or its TTRS cannot be read). Rule keys:
//   "TPSRuleToleranceTypeUnknown"    a tolerance has no type code, so no characteristic to check;
//   "TPSRuleFlatnessNotOnPlane"      a flatness stands on a feature that is not one plane;
//   "TPSRuleCylindricityNotOnCylinder" a cylindricity stands on a feature that is not one cylinder;
//   "TPSRuleOrientationWithoutDatum" an orientation tolerance has no reference frame;
//   "TPSRuleGeometryTTRSUnclassified" a constructed geometry stands on a TTRS of no class.
class QEXITPSSemanticRuleCheck : public IUnknown {
  QEX_INTERFACE(QEXITPSSemanticRuleCheck, "541358FE-2DBA-11D5-90A7-0004AC96DF1D");

  // 1: limits the next run to one TTRS (the checker keeps a reference until then); null lifts the
  // limit. E_INVALIDARG for an object that is no TTRS, the limit as it was.
  virtual HRESULT SetTTRS(QEXBaseUnknown* iTTRS) = 0;
  // 2: checks the rules that stand on the features: those of the TTRS limited to, else of every TTRS
  // of the annotation (a geometry without a limit has none to check). The limit is lifted. E_FAIL
  // when the object is removed or its TTRS cannot be read: the run's status is then 0.
  virtual HRESULT Run() = 0;
  // 3: a new list of the keys of the rules the last run found violated, each once, in the order of
  // the key table above; null when it found none or no run was made. S_OK.
  virtual HRESULT GetFailedRules(std::unique_ptr<QEXListValQEXString>& oRules) = 0;
  // 4: the status of the last run. E_FAIL, the status as it was, before any run.
  virtual HRESULT GetStatus(int& ioStatus) = 0;
  // 5: what must hold before any other check: status 1, or 2 with the keys of the rules violated in
  // a new list (null when none is). E_FAIL, both untouched, on a removed object.
  virtual HRESULT CheckPreconditions(std::unique_ptr<QEXListValQEXString>& oRules, int& ioStatus) = 0;
  // 6: the rules of the annotation as a whole (its datums): a violated rule sets the status to 2 and
  // appends its key to the text, a blank between it and any text before. Nothing changes when every
  // rule holds. E_FAIL, both untouched, on a removed object.
  virtual HRESULT CheckPostconditions(QEXUnicodeString& ioKeys, int& ioStatus) = 0;
  // 7: the complementary rules; the annotations of this model have none, so the keys and the status
  // stay as they are. E_FAIL on a removed object, else S_OK.
  virtual HRESULT CheckComplements(QEXUnicodeString& ioKeys, int& ioStatus) = 0;
};
QEX_IID(QEXITPSSemanticRuleCheck);
