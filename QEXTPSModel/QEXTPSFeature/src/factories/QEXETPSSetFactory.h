#pragma once

#include <optional>

#include "features/QEXISpecObject.h"
#include "runtime/QEXExtension.h"
#include "tolerancing/QEXIKEBEngineeringIntent.h"
#include "tolerancing/QEXITPSSetFactory.h"

class QEXIContainer;
class QEXIEarlySpec;

// The factory of annotation sets, result sets and engineering intents of a container (a part container
// or a TTRS container): every feature it makes lives in that container. It keeps nothing between calls.
class QEXETPSSetFactory final : public QEXExtension<QEXITPSSetFactory, QEXIKEBEngineeringIntentFactory> {
 public:
  HRESULT CreateSetUnder(QEXBaseUnknown* iFather, QEXIKEBSet** oSet) override;
  HRESULT CreateSetIn(const wchar_t* iStandard, QEXITPSSet** oSet) override;
  HRESULT CreateSet(const wchar_t* iStandard, QEXIKEBSet** oSet) override;
  HRESULT GetOrCreatePartSet(QEXIKEBSet** oSet) override;
  HRESULT CreateResultSet(const wchar_t* iLightSetText, QEXISpecObject** oSet) override;

  HRESULT CreateEngineeringIntent(QEXIKEBEngineeringIntent** oIntent) override;

 private:
  // A new set of the standard (or none) under the father (or none), with its blocs and defaults; with
  // iDrafting, the document's drafting structure is set up first.
  HRESULT Create(const wchar_t* iStandard, QEXBaseUnknown* iFather, QEXIKEBSet** oSet, bool iDrafting);
  // Makes the new set the container's current one; the number of regular sets, the new one included,
  // whether or not each already has its set bloc. None without a container.
  std::optional<int> MakeCurrent(QEXIEarlySpec& ioSet);
  HRESULT SetUpDrafting(const wchar_t* iStandard, QEXBaseUnknown* iFather, int iSetCount,
                        QEXIEarlySpec& ioSet);
  HRESULT AttachToPart(QEXIKEBSet* iSet);
  void WriteDisplayRatio(QEXBaseUnknown* iSet);
  static void WriteSpecificationBlocs(QEXBaseUnknown* iSet, const wchar_t* iStandard);
};
