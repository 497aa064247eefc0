/*
 * Reads, compares and changes the current standard of a document's drafting container. A provider
 * made from a container carries a standard's name to another document's manager, which looks the
 * name up in the compiled standards and makes that one current. The mediator does the same
 * straight from a source container, without the name. Both ways of setting a standard create the
 * drafting container when the document has none.
 */
#include <cstdlib>

#include "QEXDraftingStandards.h"
#include "documents/QEXApplicativeContainer.h"
#include "documents/QEXDocument.h"
#include "drafting/QEXIDftGlobalStandardManager.h"
#include "drafting/QEXIDftStandardMediator.h"
#include "drafting/QEXIDftStandardProvider.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXExtension.h"

namespace {
// The standard of a drafting container as it was when the provider was made.
class QEXEmbeddedStandardProvider final : public QEXObjectWith<QEXIDftStandardProvider> {
 public:
  explicit QEXEmbeddedStandardProvider(const QEXCompiledStandard& iStandard)
      : QEXObjectWith(QEXLateType::Declare("QEXEmbeddedStandardProvider")), _standard(iStandard) {}

  HRESULT GetStandardName(wchar_t** oName) override {
    if (!oName) return E_INVALIDARG;
    *oName = QEXUnicodeString(_standard.Name).NewWideCopy();
    return S_OK;
  }

 private:
  const QEXCompiledStandard& _standard;
};

class QEXDocumentStandardManager final : public QEXExtension<QEXIDftGlobalStandardManager> {
 public:
  HRESULT SetStandardFromProvider(QEXIDftStandardProvider* iProvider, int) override {
    wchar_t* name = nullptr;
    if (!iProvider || FAILED(iProvider->GetStandardName(&name))) return E_INVALIDARG;
    // The standard found lies in the compiled table and does not refer to the name, so the copy
    // can be freed before the result is tested.
    const QEXCompiledStandard* standard = QEXFindStandard(QEXUnicodeString(name).ConvertToChar());
    std::free(name);
    if (!standard) return E_INVALIDARG;
    QEXDocument* document = QEXDocument::Of(&Object());
    QEXFeatureContainer* drafting = QEXDraftingContainerOf(&Object());
    // The container is created only once the standard is known, so an unknown name leaves the
    // document without a new one.
    if (document && !drafting) drafting = document->CreateApplicative(kQEXDraftingContainerKind);
    if (!drafting) return E_FAIL;
    QEXMakeStandardCurrent(*drafting, *standard);
    return S_OK;
  }
};
}  // namespace

QEXIDftStandardProvider* QEXDftStdProviderFactory::CreateEmbededStdProvider(
    QEXBaseUnknown* iDraftingContainer) {
  QEXFeatureContainer* container = QEXFeatureContainer::From(iDraftingContainer);
  // The object must be the drafting container itself. Another object of the same document also
  // leads to that container, but differs from it and gets null.
  if (!container || container != QEXDraftingContainerOf(iDraftingContainer)) return nullptr;
  const QEXCompiledStandard* standard = QEXCurrentStandard(*container);
  return standard ? new QEXEmbeddedStandardProvider(*standard) : nullptr;
}

namespace {
// The current standard of a drafting container given as a source; null for anything else.
const QEXCompiledStandard* SourceStandard(QEXBaseUnknown* iSource) {
  QEXFeatureContainer* container = QEXFeatureContainer::From(iSource);
  if (!container || container != QEXDraftingContainerOf(iSource)) return nullptr;
  return QEXCurrentStandard(*container);
}

class QEXDocumentStandardMediator final : public QEXExtension<QEXIDftStandardMediator> {
 public:
  int CompareStandard(QEXBaseUnknown* iSource) override {
    const QEXCompiledStandard* source = SourceStandard(iSource);
    if (!source) return kNoSource;
    QEXFeatureContainer* own = QEXDraftingContainerOf(&Object());
    // Comparing addresses is enough when both standards are entries of the one compiled table. A
    // document without a drafting container counts as different, not as an error.
    return own && QEXCurrentStandard(*own) == source ? kSame : kOther;
  }
  int ImportStandard(QEXBaseUnknown* iSource) override {
    const QEXCompiledStandard* source = SourceStandard(iSource);
    QEXDocument* document = QEXDocument::Of(&Object());
    // Both ends are checked before a container is created, so a source without a standard changes
    // nothing.
    if (!source || !document) return kNotImported;
    QEXFeatureContainer* own = QEXDraftingContainerOf(&Object());
    if (!own) own = document->CreateApplicative(kQEXDraftingContainerKind);
    if (!own) return kNotImported;
    QEXMakeStandardCurrent(*own, *source);
    return kImported;
  }

 private:
  static constexpr int kSame = 1;
  static constexpr int kOther = 0;
  static constexpr int kNoSource = -1;
  // Here 0 is success, whereas 0 from CompareStandard means that the standards differ.
  static constexpr int kImported = 0;
  static constexpr int kNotImported = 1;
};
}  // namespace

QEX_TIE(QEXDocumentStandardManager, QEXIDftGlobalStandardManager, kQEXDocumentLateType);
QEX_TIE(QEXDocumentStandardMediator, QEXIDftStandardMediator, kQEXDocumentLateType);
