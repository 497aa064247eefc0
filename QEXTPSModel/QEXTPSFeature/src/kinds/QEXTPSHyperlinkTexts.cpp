/*
 * Lists, reads and adds the hyperlinks of a note through the manager that the note itself answers
 * for. Count, Text and Add check their arguments first, then get the manager from ManagerOf and
 * stop with E_UNEXPECTED without one. Count and Text take a new listing on every call, so an index
 * is good only while the note's hyperlinks stay as they are.
 */
#include "kinds/QEXTPSHyperlinkTexts.h"

#include <vector>

#include "runtime/QEXList.h"
#include "tolerancing/QEXIKEBHyperlinksManager.h"

namespace {
// Position 0 of the manager: a new hyperlink goes after those the note has.
constexpr int kAppended = 0;

// The hyperlinks a manager lists, released with the listing.
struct Listing {
  HRESULT Result = E_FAIL;
  std::vector<QEXIKEBHyperlink_var> Hyperlinks;
};

Listing List(QEXIKEBHyperlinksManager& iManager) {
  QEXRawCollPV listed;
  Listing listing;
  listing.Result = iManager.GetHyperlinks(listed);
  // The pointers are adopted whatever the status says, so that what a failed listing still gave is
  // released with it.
  for (void* hyperlink : listed)
    listing.Hyperlinks.push_back(QEXIKEBHyperlink_var::Adopt(static_cast<QEXIKEBHyperlink*>(hyperlink)));
  return listing;
}

QEXIKEBHyperlinksManager_var ManagerOf(QEXBaseUnknown& iNote, check::Place iCaller) {
  QEXIKEBHyperlinksManager_var manager(&iNote);
  check::Handle(manager, iCaller);
  return manager;
}
}  // namespace

namespace hyperlink_texts {
HRESULT Count(QEXBaseUnknown& iNote, int* oCount, check::Place iCaller) {
  if (!oCount) return E_FAIL;
  const QEXIKEBHyperlinksManager_var manager = ManagerOf(iNote, iCaller);
  if (!manager) return E_UNEXPECTED;
  // The count is written whatever the listing's status, so a caller must test the status before
  // using it.
  const Listing listing = List(*manager);
  *oCount = static_cast<int>(listing.Hyperlinks.size());
  return listing.Result;
}

HRESULT Text(QEXBaseUnknown& iNote, int iIndex, wchar_t** oText, check::Place iCaller) {
  if (!oText || iIndex < 1) return E_FAIL;
  const QEXIKEBHyperlinksManager_var manager = ManagerOf(iNote, iCaller);
  if (!manager) return E_UNEXPECTED;
  const Listing listing = List(*manager);
  const auto index = static_cast<std::size_t>(iIndex);
  // Indexes start at 1: with three hyperlinks, index 3 takes element 2 and index 4 is refused
  // here.
  if (FAILED(listing.Result) || index > listing.Hyperlinks.size()) return E_FAIL;
  const QEXIKEBHyperlink_var& hyperlink = listing.Hyperlinks[index - 1];
  if (!hyperlink) return E_FAIL;
  wchar_t* text = hyperlink->GetName().NewWideCopy();
  if (!text) return E_FAIL;
  *oText = text;
  return S_OK;
}

HRESULT Add(QEXBaseUnknown& iNote, const wchar_t* iText, check::Place iCaller) {
  if (!iText) return E_FAIL;
  const QEXIKEBHyperlinksManager_var manager = ManagerOf(iNote, iCaller);
  if (!manager) return E_UNEXPECTED;
  const QEXIKEBHyperlink_var hyperlink =
      QEXIKEBHyperlink_var::Adopt(manager->CreateHyperlink(QEXUnicodeString(iText), QEXUnicodeString()));
  if (!hyperlink) return E_FAIL;
  return manager->AddHyperlink(hyperlink.Get(), kAppended);
}
}  // namespace hyperlink_texts
