/*
 * Lists what a TTRS is made of at a chosen level, and builds on that listing to get its cells and
 * a body made of them. A recursive walk goes down through composites to the RGEs of elementary
 * TTRSs, and a shared append step keeps each object once in the result. Other functions release an
 * unused TTRS, find the RGE on a cell, and measure distances in a geometry container that can be a
 * temporary one.
 */
#include "QEXTTRSElements.h"

#include "features/LifeCycleObject.h"
#include "features/QEXISpecAttrAccess.h"
#include "features/QEXISpecObject.h"
#include "geometry/QEXTolerance.h"
#include "tolerancing/QEXTTRSElementLevel.h"
#include "ttrs/QEXIRGE.h"
#include "ttrs/QEXITTRSSetManagementServices.h"

namespace {
// Guards the cast to the enum and relies on Components and ReferenceElements being its lowest and
// highest values; a level added outside them would be refused.
bool IsLevel(int iLevel) {
  return iLevel >= static_cast<int>(QEXTTRSElementLevel::Components) &&
         iLevel <= static_cast<int>(QEXTTRSElementLevel::ReferenceElements);
}

// A TTRS's own members: the TTRS of a composite, the RGEs of an elementary one. A removed TTRS has none.
HRESULT MembersOf(QEXITTRS& iTTRS, QEXListValQEXBaseUnknown_var& oMembers) {
  if (QEXISpecObject_var(&iTTRS).IsNull()) return E_FAIL;
  return iTTRS.GetComponents(oMembers);
}

// Every TTRS below the TTRS (a composite before its members) or every RGE below it, each once.
HRESULT Collect(QEXITTRS& iTTRS, QEXTTRSElementLevel iLevel, QEXIUnknownList& ioList) {
  QEXListValQEXBaseUnknown_var members;
  if (FAILED(MembersOf(iTTRS, members))) return E_FAIL;
  // For a composite of A (r1, r2) and B (r2, r3), AllComponents yields A, B and the other levels
  // yield r1, r2, r3. Member lists count from 1, unlike QEXIUnknownList, which counts from 0.
  const bool composite = iTTRS.IsComposite() == QEXTTRSComposition::Composite;
  for (int position = 1; position <= members.Size(); ++position) {
    const QEX_var<QEXITTRS> member(members[position].Get());
    if (!composite) {
      if (iLevel != QEXTTRSElementLevel::AllComponents) QEXAppendOnce(ioList, members[position].Get());
      continue;
    }
    if (member.IsNull()) continue;
    if (iLevel == QEXTTRSElementLevel::AllComponents) QEXAppendOnce(ioList, members[position].Get());
    QEX_TRY(Collect(*member, iLevel, ioList));
  }
  return S_OK;
}

// What an RGE stands for: the object it was made to represent, else its face, edge or vertex.
QEXBaseUnknown_var RepresentedBy(QEXIRGE& iRGE) {
  // The related object wins only on S_OK with a non-null result; any other outcome falls back to
  // the geometry. The result can be null, which QEXAppendOnce ignores.
  QEXBaseUnknown_var represented;
  if (iRGE.GetRelatedObject(represented) == S_OK && !represented.IsNull()) return represented;
  QEXBaseUnknown_var geometry;
  if (FAILED(iRGE.GetGeometry(geometry))) return {};
  return geometry;
}
}  // namespace

QEXIUnknownList_var QEXListToFill(QEXIUnknownList** ioList) {
  // A list the caller passes in is kept with its contents, so results are added to it. A new one
  // is left in *ioList for the caller to release.
  if (!*ioList) *ioList = QEXCreateQEXIUnknownList();
  return QEXIUnknownList_var(*ioList);
}

void QEXAppendOnce(QEXIUnknownList& ioList, QEXBaseUnknown* iObject) {
  if (!iObject) return;
  // The scan covers the whole list for each append, so filling a list takes time that grows with
  // the square of its length.
  for (unsigned position = 0; position < ioList.GetCount(); ++position) {
    QEXBaseUnknown_var item;
    if (SUCCEEDED(ioList.GetItem(position, item.Out())) && QEXComCmp(item.Get(), iObject)) return;
  }
  ioList.InsertItem(ioList.GetCount(), iObject);
}

HRESULT QEXListTTRSElements(QEXITTRS* iTTRS, int iLevel, QEXIUnknownList** ioList) {
  if (!iTTRS || !ioList || !IsLevel(iLevel)) return E_INVALIDARG;
  const auto level = static_cast<QEXTTRSElementLevel>(iLevel);
  QEXListValQEXBaseUnknown_var members;
  // Read before the list is made, so a removed TTRS fails without creating one. A failure further
  // down can still leave a partly filled list in *ioList.
  if (FAILED(MembersOf(*iTTRS, members))) return E_FAIL;
  const QEXIUnknownList_var list = QEXListToFill(ioList);
  switch (level) {
    case QEXTTRSElementLevel::Components:
      // The members of an elementary TTRS are RGEs, not components, so it adds nothing and still
      // succeeds.
      if (iTTRS->IsComposite() == QEXTTRSComposition::Composite)
        for (int position = 1; position <= members.Size(); ++position)
          QEXAppendOnce(*list, members[position].Get());
      return S_OK;
    case QEXTTRSElementLevel::AllComponents:
    case QEXTTRSElementLevel::ReferenceElements:
      return Collect(*iTTRS, level, *list);
    case QEXTTRSElementLevel::Represented:
      break;
  }
  // The RGEs go into a temporary list so that the caller's list receives only what they represent.
  // Two RGEs standing for the same object give one entry.
  const QEXIUnknownList_var rges = QEXIUnknownList_var::Adopt(QEXCreateQEXIUnknownList());
  QEX_TRY(Collect(*iTTRS, QEXTTRSElementLevel::ReferenceElements, *rges));
  for (unsigned position = 0; position < rges->GetCount(); ++position) {
    QEXBaseUnknown_var item;
    rges->GetItem(position, item.Out());
    if (const QEX_var<QEXIRGE> rge(item.Get()); !rge.IsNull())
      QEXAppendOnce(*list, RepresentedBy(*rge).Get());
  }
  return S_OK;
}

HRESULT QEXReleaseTTRS(QEXITTRS* iTTRS) {
  if (!iTTRS) return E_INVALIDARG;
  const QEX_var<QEXISpecAttrAccess> access(iTTRS);
  const QEX_var<LifeCycleObject> removal(iTTRS);
  // S_FALSE means the TTRS was left in place, because it lacks an interface or something still
  // points at it. It passes a FAILED test, so callers must compare with S_OK to know that it was
  // removed.
  if (access.IsNull() || removal.IsNull()) return S_FALSE;
  const auto users = access->ListPointingObjects(QEXBaseUnknown::kIID);
  if (users && users->Size() > 0) return S_FALSE;
  removal->remove(0);
  return S_OK;
}

QEX_var<QEXIRGE> QEXRGEOnCell(QEXBaseUnknown* iObject) {
  QEXITTRSSetManagementServices_var services;
  if (FAILED(CreateQEXITTRSSetManagementServices(services.Out()))) return {};
  QEXITTRSSet_var set;
  // Compares with S_OK because a success code such as S_FALSE would not promise a set to use.
  if (services->GetTTRSSet(iObject, QEXITTRSSetManagementServices::FindOnly, set.Out(), nullptr) != S_OK)
    return {};
  QEX_var<QEXIRGE> rge;
  if (set->FindRGE(iObject, rge.Out()) != S_OK) return {};
  return rge;
}

QEXListPtrQEXCell QEXCellsOfTTRS(QEXITTRS& iTTRS) {
  QEXListPtrQEXCell cells;
  QEXIUnknownList* rges = nullptr;
  const HRESULT listed =
      QEXListTTRSElements(&iTTRS, static_cast<int>(QEXTTRSElementLevel::ReferenceElements), &rges);
  // Adopted before the result is tested, so that a list left by a failed listing is released too.
  // The handle can be null only after a failure, which the next line returns on.
  const QEXIUnknownList_var held = QEXIUnknownList_var::Adopt(rges);
  if (FAILED(listed)) return cells;
  for (unsigned position = 0; position < held->GetCount(); ++position) {
    QEXBaseUnknown_var item;
    held->GetItem(position, item.Out());
    const QEX_var<QEXIRGE> rge(item.Get());
    QEXBaseUnknown_var geometry;
    if (rge.IsNull() || FAILED(rge->GetGeometry(geometry))) continue;
    if (const QEXCell_var cell(geometry.Get()); !cell.IsNull()) cells.Append(cell);
  }
  return cells;
}

QEXBody_var QEXBodyOfTTRS(QEXGeoFactory& iContainer, QEXITTRS& iTTRS) {
  const QEXListPtrQEXCell cells = QEXCellsOfTTRS(iTTRS);
  QEXBody_var body;
  // Without cells the container is not asked for a body.
  if (cells.Size() == 0 || iContainer.CreateBodyFromCells(cells, body.Out()) != S_OK) return QEXBody_var();
  return body;
}

std::optional<QEXNearestPoint> QEXNearestOnBody(QEXGeoFactory& iContainer, QEXBody& iBody,
                                                const QEXMathPoint& iPoint) {
  QEXBody_var vertex;
  if (iContainer.CreateVertex(iPoint, vertex.Out()) != S_OK) return std::nullopt;
  QEXNearestPoint nearest;
  QEXMathPoint onVertex;
  const HRESULT measured = iBody.GetDistance(vertex.Get(), nearest.Distance, nearest.Point, onVertex);
  // The vertex exists only to measure from, so it is removed before the result is tested and does
  // not stay in the container after a failed measurement.
  iContainer.Remove(vertex.Get());
  if (measured != S_OK) return std::nullopt;
  return nearest;
}

void QEXScratchContainerCloser::operator()(QEXGeoFactory* iContainer) const {
  // Closing comes first because it needs a live container, and Release may drop the last
  // reference. The unique_ptr does not call this for a null pointer.
  QEXCloseCGMContainer(iContainer);
  iContainer->Release();
}

QEXScratchContainer QEXMakeScratchContainer() {
  // The result must outlive the use of the bodies made in it, since closing the container takes
  // them along.
  return QEXScratchContainer(QEXCreateCGMContainer(QEXGetDefaultTolerance().Resolution));
}
