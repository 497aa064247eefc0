/*
 * Logs each notification an observer receives, together with the drafting standard in force at
 * that moment. The standard is looked up anew for each entry, through the feature's document and
 * its standard manager, so the entries before and after a change can be compared.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include "documents/QEXApplicativeContainer.h"
#include "documents/QEXILinkableObject.h"
#include "drafting/QEXIDftStandardManager.h"
#include "drafting/QEXIDftStdModifObserver.h"
#include "features/QEXISpecObject.h"
#include "runtime/QEXDictionary.h"

namespace {
std::vector<std::string> gHeard;

// The current drafting standard of the feature's document as the observer sees it; "none" without one.
std::string CurrentStandard(QEXBaseUnknown* iFeature) {
  QEX_var<QEXILinkableObject> linkable(iFeature);
  QEXIDftStandardManager_var manager;
  // The null test must come first, since the next operand calls through linkable.
  if (linkable.IsNull() ||
      FAILED(QEXGetApplicativeContainer(manager.OutVoid(), linkable->GetDocument(),
                                        IID_QEXIDftStandardManager, kQEXDraftingContainerKind)))
    return "none";
  wchar_t* name = nullptr;
  if (FAILED(manager->GetCurrentStandardName(&name))) return "none";
  const std::string text = QEXUnicodeString(name).ConvertToChar();
  // Freed only after the text has been copied into the string; the early return above leaves
  // without freeing.
  std::free(name);
  return text;
}

// Records what it is told: "<feature name> before|after <the standard current then>".
class QEXETestStdObserver final : public QEXExtension<QEXIDftStdModifObserver> {
 public:
  void BeforeStandardModification() override { Record("before"); }
  void AfterStandardModification() override { Record("after"); }
  void Notification3() override { Record("notification 3"); }
  void Notification4() override { Record("notification 4"); }

 private:
  void Record(const std::string& iWhat) {
    QEX_var<QEXISpecObject> feature(static_cast<QEXIDftStdModifObserver*>(this));
    // A feature "A" told of a change from "S1" to "S2" can leave "A before S1" and then "A after
    // S2".
    gHeard.push_back(feature->GetName().ConvertToChar() + " " + iWhat + " " + CurrentStandard(feature.Get()));
  }
};
}  // namespace

extern "C" QEX_LIBRARY_API std::vector<std::string>* QEXTestStandardObservations() {
  return &gHeard;
}

QEX_TIE(QEXETestStdObserver, QEXIDftStdModifObserver, "TestStdObserver");
