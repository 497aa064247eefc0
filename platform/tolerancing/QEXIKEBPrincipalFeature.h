#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

// An annotation that other annotations complete (a text or a flag note attached to a tolerance): its
// complementary annotations share its TTRS. Answered by every annotation kind but reference frames
// and restricted areas.
class QEXIKEBPrincipalFeature : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBPrincipalFeature, "3E5A9C21-7D4B-4F60-8B13-6C2E0A9F5D31");

  // Replaces the complementary annotations: item i is kept at position i when it may complete this
  // one (see IsValidComplementaryFeature), and one without TTRS takes this annotation's; an invalid
  // item leaves its position empty. S_OK when one was kept; E_FAIL for an empty list or when none
  // was (the group is then empty), or when the annotation keeps no such list.
  virtual HRESULT SetComplementaryFeatures(const QEXListValQEXBaseUnknown_var& iFeatures) = 0;
  // Appends the complementary annotations (their implementations), in order, empty positions left
  // out; the list is not emptied first. S_OK when one was appended; E_FAIL otherwise.
  virtual HRESULT GetComplementaryFeatures(QEXListValQEXBaseUnknown_var& ioFeatures) = 0;
  // Whether the candidate may complete this annotation: another annotation that can be complementary,
  // is in no group, and has this annotation's TTRS (the same ones) or none.
  virtual bool IsValidComplementaryFeature(const QEXBaseUnknown_var& iCandidate) = 0;
  // false only when the annotation completes a principal one.
  virtual bool IsNotComplementary() = 0;
  // Whether the annotation has at least one complementary annotation.
  virtual bool CanListComplementaryFeatures() = 0;
};
QEX_IID(QEXIKEBPrincipalFeature);
using QEXIKEBPrincipalFeature_var = QEX_var<QEXIKEBPrincipalFeature>;

// The same first two operations, as the older interface spells them.
class QEXITPSPrincipalFeature : public IUnknown {
  QEX_INTERFACE(QEXITPSPrincipalFeature, "3E5A9C21-7D4B-4F60-8B13-6C2E0A9F5D32");

  virtual HRESULT SetComplementaryFeatures(const QEXListValQEXBaseUnknown_var& iFeatures) = 0;
  virtual HRESULT GetComplementaryFeatures(QEXListValQEXBaseUnknown_var& ioFeatures) = 0;
};
QEX_IID(QEXITPSPrincipalFeature);
