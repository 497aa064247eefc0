#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "features/QEXICatalogManager.h"
#include "features/QEXIContainer.h"
#include "runtime/QEXObject.h"
#include "runtime/QEXRef.h"

class QEXFeature;
struct QEXFeatureType;

// A container of features: it holds its members until they are removed or it closes, and the
// start-ups it was asked for until it closes. It keeps the names of the catalogs opened in it.
class QEX_HOST_API QEXFeatureContainer final : public QEXObjectWith<QEXIContainer, QEXICatalogManager> {
 public:
  explicit QEXFeatureContainer(std::string iClassName);

  // The modeler's container behind an interface pointer; null for anything else.
  static QEXFeatureContainer* From(QEXBaseUnknown* iObject);

  const char* ClassName() override { return _className.c_str(); }
  HRESULT CreateFeature(const char* iLateType, const QEXUnicodeString& iName,
                        QEXISpecObject** oFeature) override;
  HRESULT ListMembersOfType(const char* iInterfaceName, QEXListValQEXBaseUnknown_var& ioMembers) override;
  // The first member made that answers the interface, as that interface; null when none does.
  QEXBaseUnknown_var FirstMemberOfType(const QEXIID& iIID);

  // QEXICatalogManager
  HRESULT OpenCatalog(const QEXUnicodeString& iName, const char* iClientInterface,
                      QEXBaseUnknown** oCatalog) override;
  bool IsCatalogOpen(const QEXUnicodeString& iName) override;

  // The start-up of a catalog type, made on first demand; null for a type that is no start-up.
  QEXFeature* StartUp(std::string_view iLateType);
  // A new member of a start-up's type, its creation hook run; null when the type is no start-up.
  QEXRef<QEXFeature> Instantiate(const QEXFeatureType& iStartUpType, const QEXUnicodeString& iName);

  // Breaks every cycle through caches, the container's own and its features', then empties the links
  // and lets every feature go: here, or else into ioClosed, whose holder lets them go later (a document
  // lets the features of all its containers go together).
  void Close(std::vector<QEXRef<QEXFeature>>* ioClosed = nullptr);
  // A removed feature leaves the container.
  void Forget(QEXFeature* iFeature);
  // The container closes, now or with the other containers of its document (iTogether, the document):
  // from now on its features lose their links without counting it an edit, and tell no one.
  void MarkClosing(const void* iTogether = nullptr) {
    if (!_closingWith) _closingWith = iTogether ? iTogether : this;
  }
  bool IsClosing() const { return _closingWith != nullptr; }
  // Whether both containers close together, so that the features of each live until both are closed.
  bool ClosesWith(const QEXFeatureContainer& iOther) const {
    return _closingWith && _closingWith == iOther._closingWith;
  }
  // The features that closing lets go, start-ups included.
  std::size_t FeatureCount() const { return _members.size() + _startUps.size(); }

 private:
  ~QEXFeatureContainer() override;
  QEXRef<QEXFeature> Create(const QEXFeatureType& iType, const QEXUnicodeString& iName);
  void CloseFeatures(std::vector<QEXRef<QEXFeature>>* ioClosed);

  std::string _className;
  std::vector<QEXRef<QEXFeature>> _members;  // in creation order
  std::vector<QEXRef<QEXFeature>> _startUps;
  std::vector<std::string> _openCatalogs;
  // Since it began to close: itself, or what it closes together with.
  const void* _closingWith = nullptr;
};

// A new, empty container.
QEX_HOST_API QEXRef<QEXFeatureContainer> QEXCreateFeatureContainer(std::string_view iClassName);
