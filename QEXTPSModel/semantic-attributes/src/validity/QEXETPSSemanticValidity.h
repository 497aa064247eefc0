#pragma once

#include "validity/QEXETPSSemanticValidityAdapt.h"
#include "validity/QEXTPSRuleKeys.h"

class QEXITTRS;
class QEXITTRSList;
class QEXMathPlane;
class QEXTPSComponent31;

// The semantic validity of annotations: a fixed series of checks of the TTRS they stand on, their
// plane, their leaders, a restricted area's support, the standard of their set, and the rules of the
// external rule checker. Each check works on the status handed in and the keys gathered so far, and
// says by its result whether the computation may go on. It keeps nothing between calls but the
// cache of its base.
class QEXETPSSemanticValidity final : public QEXETPSSemanticValidityAdapt {
 public:
  HRESULT ComputeSemanticStatus(wchar_t** ioKeys, int* oStatus, QEXBaseUnknown* iTTRS) override;

  // The external rule checker of the object run on the TTRS given, or on all of the object's: its
  // status into ioStatus and its keys appended. E_FAIL when the object has no checker; S_OK otherwise,
  // whatever the run found. Constructed geometry is judged by it too.
  static HRESULT RunRuleCheckOnTTRS(QEXBaseUnknown& iObject, QEXTPSRuleKeys& ioKeys, int& ioStatus,
                                    QEXITTRS* iTTRS);

 private:
  // The computation, without handing the keys out.
  HRESULT Compute(QEXTPSRuleKeys& ioKeys, int& ioStatus, QEXBaseUnknown* iTTRS);
  // Assembly-level proxies: broken links, or the status of the annotation the proxy stands for. S_OK
  // when it decided.
  HRESULT CheckProxy(QEXTPSRuleKeys& ioKeys, int& ioStatus);
  // Restricted areas and default annotations: each TTRS in turn, or the one given.
  HRESULT CheckEachTTRS(QEXTPSRuleKeys& ioKeys, int& ioStatus, QEXITTRSList& iList, QEXBaseUnknown* iTTRS);
  // Every other annotation: the chain of checks on the annotation as a whole.
  HRESULT CheckInChain(QEXTPSRuleKeys& ioKeys, int& ioStatus);
  // The rule checker's closing rules, once every other check found the annotation valid.
  HRESULT CheckClosingRules(QEXTPSRuleKeys& ioKeys, int& ioStatus);

  // Whether the annotation's drafting annotation lies in the drafting view of its annotation view.
  HRESULT CheckViewPlane(QEXTPSRuleKeys& ioKeys, int& ioStatus);
  // Whether the drafting dimension behind the annotation is seen at its true size in its view.
  HRESULT CheckDimensionPlane(QEXTPSRuleKeys& ioKeys, int& ioStatus);
  // Whether every leader attached to the TTRS given, or to the annotation's first, ends on it.
  HRESULT CheckLeaders(QEXTPSRuleKeys& ioKeys, int& ioStatus, QEXITTRS* iTTRS);
  // Whether the leader's first point lies on the TTRS (a 2D leader's taken in the plane); never
  // without the connection component.
  bool IsLeaderOnTTRS(QEXBaseUnknown& iLeader, const QEXMathPlane& iPlane, QEXTPSComponent31* iConnection,
                      QEXITTRS& iTTRS);
  // The diagnosis of the TTRS given, or of the annotation's first (a restricted area's or a datum
  // target's only when it has its two); the missing-TTRS rule when there is none.
  HRESULT CheckTTRSState(QEXTPSRuleKeys& ioKeys, int& ioStatus, QEXITTRS* iTTRS);
  // Whether a restricted area lies on its support.
  HRESULT CheckRestrictedArea(QEXTPSRuleKeys& ioKeys, int& ioStatus);
  // A proxy of another annotation: that one's status, and whether both sets follow one standard.
  void CheckGeneratedAnnotation(QEXTPSRuleKeys& ioKeys, int& ioStatus);
  // A switch of the set's drafting standard the annotation was not yet adapted to.
  void CheckStandardSwitch(QEXTPSRuleKeys& ioKeys, int& ioStatus);

  // The external rule checker's steps. E_FAIL when the annotation has no checker (the complements
  // then succeed).
  HRESULT RunRuleCheckPreconditions(QEXTPSRuleKeys& ioKeys, int& ioStatus);
  HRESULT RunRuleCheckPostconditions(QEXTPSRuleKeys& ioKeys, int& ioStatus);
  HRESULT RunRuleCheckComplements(QEXTPSRuleKeys& ioKeys, int& ioStatus);

  bool IsSemantic() const;
  bool IsRestrictedArea() const;
  bool IsDefaultAnnotation() const;
  bool IsDatumTarget();
};
