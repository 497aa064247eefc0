// TTRS described by the faces they stand on, and found again among others by that description.
#include <algorithm>
#include <vector>

#include "QEXTTRSElements.h"
#include "runtime/QEXObject.h"
#include "tolerancing/QEXIUnknownList.h"
#include "tolerancing/QEXTPSTTRSMatcher.h"

namespace {
using Faces = std::vector<QEXBaseUnknown_var>;

void AddOnce(Faces& ioFaces, QEXBaseUnknown* iFace) {
  if (!iFace) return;
  if (std::ranges::none_of(ioFaces,
                           [&](const QEXBaseUnknown_var& held) { return QEXComCmp(held.Get(), iFace); }))
    ioFaces.emplace_back(iFace);
}

Faces FacesOf(QEXITTRS& iTTRS) {
  Faces faces;
  for (const QEXCell_var& cell : QEXCellsOfTTRS(iTTRS)) AddOnce(faces, cell.Get());
  return faces;
}

Faces FacesOf(QEXIUnknownList& iDescription) {
  Faces faces;
  for (unsigned position = 0; position < iDescription.GetCount(); ++position) {
    QEXBaseUnknown_var face;
    iDescription.GetItem(position, face.Out());
    AddOnce(faces, face.Get());
  }
  return faces;
}

// The same faces, each once, in any order.
bool SameFaces(const Faces& iFirst, const Faces& iSecond) {
  return iFirst.size() == iSecond.size() && std::ranges::all_of(iFirst, [&](const QEXBaseUnknown_var& face) {
           return std::ranges::any_of(
               iSecond, [&](const QEXBaseUnknown_var& other) { return QEXComCmp(face.Get(), other.Get()); });
         });
}

class QEXTTRSMatcher final : public QEXObjectWith<QEXTPSTTRSMatcher> {
 public:
  explicit QEXTTRSMatcher(Faces iFaces)
      : QEXObjectWith(QEXLateType::Declare("QEXTTRSMatcher")), _faces(std::move(iFaces)) {}

  HRESULT FindMatch(const QEXListValQEXBaseUnknown_var& iCandidates, int, QEXBaseUnknown** oMatch) override {
    if (!oMatch) return E_INVALIDARG;
    *oMatch = nullptr;
    for (const QEXBaseUnknown_var& candidate : iCandidates) {
      const QEX_var<QEXITTRS> ttrs(candidate.Get());
      if (ttrs.IsNull() || !SameFaces(FacesOf(*ttrs), _faces)) continue;
      *oMatch = QEXBaseUnknown_var(candidate).Detach();
      return S_OK;
    }
    return S_FALSE;
  }

 private:
  ~QEXTTRSMatcher() override = default;

  const Faces _faces;
};
}  // namespace

HRESULT QEXCreateTTRSMatcher(QEXBaseUnknown* iDescription, QEXTPSTTRSMatcher** oMatcher) {
  if (!oMatcher) return E_INVALIDARG;
  *oMatcher = nullptr;
  const QEXIUnknownList_var description(iDescription);
  if (description.IsNull()) return E_INVALIDARG;
  Faces faces = FacesOf(*description);
  if (faces.empty()) return E_FAIL;
  *oMatcher = new QEXTTRSMatcher(std::move(faces));
  return S_OK;
}

HRESULT QEXDescribeTTRS(QEXITTRS* iTTRS, QEXBaseUnknown** oDescription) {
  if (!oDescription) return E_INVALIDARG;
  *oDescription = nullptr;
  if (!iTTRS) return E_INVALIDARG;
  const Faces faces = FacesOf(*iTTRS);
  if (faces.empty()) return E_FAIL;
  const QEXIUnknownList_var description = QEXIUnknownList_var::Adopt(QEXCreateQEXIUnknownList());
  for (const QEXBaseUnknown_var& face : faces)
    QEX_TRY(description->InsertItem(description->GetCount(), face.Get()));
  *oDescription = QEXBaseUnknown_var(description.Get()).Detach();
  return S_OK;
}
