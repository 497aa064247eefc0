/*
 * Holds which standard is current in a document's drafting container and answers annotations from
 * it. QEXDraftingContainerStandard keeps that state, and tolerance rows, symbol texts and the
 * mapping table depend on it; until a standard is set they answer null or E_FAIL. The free
 * functions reach the class through Of, and QEXMakeStandardCurrent changes the standard between
 * two rounds of observer calls. QEXDraftingStructure finds the container or creates it.
 */
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "QEXDraftingStandards.h"
#include "documents/QEXApplicativeContainer.h"
#include "documents/QEXDocument.h"
#include "drafting/QEXIAnnotationStandard.h"
#include "drafting/QEXIDftAnnDataFromStd.h"
#include "drafting/QEXIDftStandardManager.h"
#include "drafting/QEXIDftStdModifObserver.h"
#include "drafting/QEXIDrwAccessContainer.h"
#include "drafting/QEXIDrwCreateDraftingStructure.h"
#include "drafting/QEXIDrwMappingTable.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXExtension.h"

namespace {
// The columns of a row of the table "TOLERANCE", in the order of a tolerance format's separators.
constexpr std::string_view kToleranceTable = "TOLERANCE";
constexpr std::array<std::string_view, 6> kSeparatorColumns = {"TolSepar_1", "TolSepar_2", "TolSepTo_1",
                                                               "TolSepTo_2", "TolSepTo_3", "TolFractLine"};

// The drafting standard of a drafting container: which standard is current (none on a new container),
// and what annotations read of it. The state lives with the container, in memory.
class QEXDraftingContainerStandard final
    : public QEXExtension<QEXIDftStandardManager, QEXIDrwAccessContainer, QEXIAnnotationStandard,
                          QEXIDftAnnDataFromStd, QEXIDrwMappingTable> {
 public:
  // Asks the container for an interface this class is tied to, then casts down to reach the state.
  // The result is null when the container gives no such extension, so callers test it, and it
  // carries no reference of its own.
  static QEXDraftingContainerStandard* Of(QEXFeatureContainer& iContainer) {
    QEXIDftStandardManager_var manager(static_cast<QEXObject*>(&iContainer));
    return dynamic_cast<QEXDraftingContainerStandard*>(manager.Get());
  }

  const QEXCompiledStandard* Current() const { return _current; }
  // Keeps the address, not a copy, so the standard must outlive the container. Standards are also
  // compared by address in IsValid and QEXMakeStandardCurrent, so a copy of an entry would count
  // as another standard.
  void SetCurrent(const QEXCompiledStandard& iStandard) { _current = &iStandard; }
  const QEXGeneralToleranceRows& GeneralTolerances() const { return _generalTolerances; }
  void SetGeneralTolerances(QEXGeneralToleranceRows iRows) { _generalTolerances = std::move(iRows); }

  // QEXIDftStandardManager
  HRESULT GetCurrentStandardName(wchar_t** oName) override {
    if (!oName) return E_INVALIDARG;
    *oName = nullptr;
    if (!_current) return E_FAIL;
    *oName = QEXUnicodeString(_current->Name).NewWideCopy();
    return S_OK;
  }
  // Finds a standard by name, whether or not it is the current one.
  HRESULT GetStandard(const wchar_t* iName, QEXIDrwStandard** oStandard) override {
    if (!oStandard) return E_INVALIDARG;
    *oStandard = nullptr;
    const QEXCompiledStandard* standard =
        iName ? QEXFindStandard(QEXUnicodeString(iName).ConvertToChar()) : nullptr;
    if (!standard) return E_FAIL;
    *oStandard = QEXStandardObject(*standard);
    return S_OK;
  }

  // QEXIDrwAccessContainer
  HRESULT GetInterface(const QEXIID& iIID, void** oInterface) override {
    if (!oInterface) return E_INVALIDARG;
    *oInterface = nullptr;
    // Only these three are given out here: QEXIDftStandardManager, for one, answers E_NOINTERFACE
    // although the class implements it.
    if (iIID != IID_QEXIAnnotationStandard && iIID != IID_QEXIDftAnnDataFromStd &&
        iIID != IID_QEXIDrwMappingTable)
      return E_NOINTERFACE;
    return QueryInterface(iIID, oInterface);
  }

  // QEXIAnnotationStandard
  HRESULT Initialize() override { return _current ? E_FAIL : S_OK; }
  std::unique_ptr<QEXDrwSTDRow> GetTableRow(const char* iTable, const QEXUnicodeString& iEntry) override {
    // The null test must precede the comparison, which builds a string_view from the pointer and
    // compares characters, not addresses.
    if (!_current || !iTable || iTable != kToleranceTable) return nullptr;
    const QEXCompiledToleranceFormat* format = QEXFindToleranceFormat(*_current, iEntry.ConvertToChar());
    if (!format) return nullptr;
    auto row = std::make_unique<QEXDrwSTDRow>();
    // Each code is stored as decimal text under its column: a first separator of 3 becomes "3"
    // under TolSepar_1.
    for (std::size_t column = 0; column < kSeparatorColumns.size(); ++column)
      row->Add(std::string(kSeparatorColumns[column]),
               QEXDrwSTDValue(std::to_string(format->Separators[column])));
    return row;
  }

  // QEXIDftAnnDataFromStd
  HRESULT TranslateTag(const QEXUnicodeString& iTag, QEXUnicodeString&, QEXUnicodeString& oText) override {
    // The tag must keep its brackets, as in "<FLATNESS>", since the symbols are stored that way.
    // The second argument is left as it came.
    const QEXCompiledSymbol* symbol = _current ? QEXFindSymbol(*_current, iTag.ConvertToChar()) : nullptr;
    if (!symbol) return E_FAIL;
    oText = QEXUnicodeString(symbol->Text);
    return S_OK;
  }

  // QEXIDrwMappingTable
  HRESULT IsValid() override { return _current && _mapped == _current ? S_OK : E_FAIL; }
  // Records the current standard as the mapped one, which is what IsValid compares. After a Reset
  // under one standard, a change to another makes IsValid fail until the next Reset; changing back
  // makes it succeed again without one.
  HRESULT Reset(int iMode) override {
    if (iMode != kRebuild) return E_INVALIDARG;
    if (!_current) return E_FAIL;
    _mapped = _current;
    return S_OK;
  }

 private:
  // The one mode of Reset: build the table again.
  static constexpr int kRebuild = 1;

  const QEXCompiledStandard* _current = nullptr;
  // The standard the mapping table was last built for.
  const QEXCompiledStandard* _mapped = nullptr;
  // Independent of the current standard: changing that leaves these rows as they are.
  QEXGeneralToleranceRows _generalTolerances;
};

// The document's drafting structure, made through its compound container.
class QEXDraftingStructure final : public QEXExtension<QEXIDrwCreateDraftingStructure> {
 public:
  // Answers 1 when it made the container, 0 when the document already had one, and -1, with a
  // non-null output set to null, when there is none to give.
  int CreateDraftingStructure(QEXIContainer** oContainer) override {
    if (!oContainer) return -1;
    *oContainer = nullptr;
    QEXDocument* document = QEXDocument::Of(&Object());
    if (!document) return -1;
    QEXFeatureContainer* container = document->FindContainer(kQEXDraftingContainerKind);
    const bool made = !container;
    if (made) container = document->CreateApplicative(kQEXDraftingContainerKind);
    if (!container) return -1;
    // The caller gets a reference of its own.
    container->AddRef();
    *oContainer = container;
    return made ? 1 : 0;
  }
};

// Every feature of the document that observes its drafting standard, in the order of the document's
// containers and of their members.
std::vector<QEXIDftStdModifObserver_var> ObserversOf(QEXDocument& iDocument) {
  std::vector<QEXIDftStdModifObserver_var> observers;
  for (const QEXRef<QEXFeatureContainer>& container : iDocument.Containers()) {
    QEXListValQEXBaseUnknown_var members;
    // A container that cannot list its members is passed over, so that observers in the others are
    // still told.
    if (FAILED(container->ListMembersOfType(QEXIDftStdModifObserver::kInterfaceName, members))) continue;
    for (int member = 1; member <= members.Size(); ++member)
      if (QEXIDftStdModifObserver_var observer(members[member]); !observer.IsNull())
        observers.push_back(observer);
  }
  return observers;
}
}  // namespace

// Only looks the container up and never creates it: null when there is no document or the document
// has no drafting container.
QEXFeatureContainer* QEXDraftingContainerOf(QEXBaseUnknown* iTarget) {
  QEXDocument* document = QEXDocument::Of(iTarget);
  return document ? document->FindContainer(kQEXDraftingContainerKind) : nullptr;
}

const QEXCompiledStandard* QEXCurrentStandard(QEXFeatureContainer& iDraftingContainer) {
  const QEXDraftingContainerStandard* standard = QEXDraftingContainerStandard::Of(iDraftingContainer);
  return standard ? standard->Current() : nullptr;
}

void QEXMakeStandardCurrent(QEXFeatureContainer& iDraftingContainer, const QEXCompiledStandard& iStandard) {
  QEXDraftingContainerStandard* standard = QEXDraftingContainerStandard::Of(iDraftingContainer);
  // Setting the same standard again returns here, so observers are not called when nothing
  // changes.
  if (!standard || standard->Current() == &iStandard) return;
  QEXDocument* document = QEXDocument::Of(static_cast<QEXObject*>(&iDraftingContainer));
  // Collected once, before the first call, so the same observers get both calls in the same order,
  // even if one of them adds or removes features in between.
  const std::vector<QEXIDftStdModifObserver_var> observers =
      document ? ObserversOf(*document) : std::vector<QEXIDftStdModifObserver_var>();
  for (const QEXIDftStdModifObserver_var& observer : observers) observer->BeforeStandardModification();
  // Must stay between the two loops: in the first, observers still read the old standard, in the
  // second the new one.
  standard->SetCurrent(iStandard);
  for (const QEXIDftStdModifObserver_var& observer : observers) observer->AfterStandardModification();
}

// Replaces the whole sheet; the rows are dropped when the container has no standard extension.
void QEXSetGeneralToleranceSheet(QEXFeatureContainer& iDraftingContainer, QEXGeneralToleranceRows iRows) {
  if (QEXDraftingContainerStandard* standard = QEXDraftingContainerStandard::Of(iDraftingContainer))
    standard->SetGeneralTolerances(std::move(iRows));
}

const QEXGeneralToleranceRows& QEXGeneralToleranceSheet(QEXFeatureContainer& iDraftingContainer) {
  // The function returns a reference, so the empty answer has to be an object that outlives the
  // call.
  static const QEXGeneralToleranceRows kNoSheet;
  const QEXDraftingContainerStandard* standard = QEXDraftingContainerStandard::Of(iDraftingContainer);
  return standard ? standard->GeneralTolerances() : kNoSheet;
}

QEX_TIE(QEXDraftingContainerStandard, QEXIDftStandardManager, kQEXDraftingContainerKind);
QEX_TIE(QEXDraftingContainerStandard, QEXIDrwAccessContainer, kQEXDraftingContainerKind);
QEX_TIE(QEXDraftingContainerStandard, QEXIAnnotationStandard, kQEXDraftingContainerKind);
QEX_TIE(QEXDraftingContainerStandard, QEXIDftAnnDataFromStd, kQEXDraftingContainerKind);
QEX_TIE(QEXDraftingContainerStandard, QEXIDrwMappingTable, kQEXDraftingContainerKind);
// Tied to the compound container, not the drafting one, as it has to answer before a drafting
// container exists.
QEX_TIE(QEXDraftingStructure, QEXIDrwCreateDraftingStructure, kQEXCompoundContainerLateType);
