/*
 * Keeps on an annotation an ordered list of the annotations that complete it, in an attribute
 * whose bloc is added when missing. Writing and validating share one check, which compares the
 * TTRS of both sides; when writing, it also hands this annotation's TTRS to a candidate that has
 * none. Reading walks the stored positions and skips empty ones. A write or read that ends with no
 * member answers E_FAIL, and the query on listing rests on that.
 */
#include "behaviours/QEXETPSPrincipalFeature.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "features/QEXIEarlySpec.h"
#include "support/QEXTPSAttributeNames.h"
#include "tolerancing/QEXIKEBComplementaryFeature.h"
#include "tolerancing/QEXITPS.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXITTRSList.h"

namespace {
constexpr const char* kGroupBloc = "QEXTPSPrincipalTPSDataBloc";
constexpr const char* kGroupBlocType = "QEXTPSPrincipalTPSData";

// The TTRS of an annotation, in order; none when it is no annotation or they cannot be read.
std::optional<std::vector<QEXBaseUnknown_var>> TTRSOf(QEXBaseUnknown* iAnnotation) {
  const QEX_var<QEXITPS> annotation(iAnnotation);
  QEX_var<QEXITTRSList> list;
  if (!annotation || FAILED(annotation->GetTTRS(list.Out())) || !list) return std::nullopt;
  std::vector<QEXBaseUnknown_var> members;
  for (int index = 0; index < list->GetCount(); ++index) {
    QEX_var<QEXITTRS> member;
    list->GetItem(index, member.Out());
    // A null member is kept, so the size stays that of the list; SameTTRS matches a null with
    // nothing.
    members.push_back(QEXBaseUnknown_var(member.Get()));
  }
  return members;
}

// Whether each of the candidate's TTRS is one of the annotation's, each of the annotation's taken once.
bool SameTTRS(std::vector<QEXBaseUnknown_var> iAnnotation,
              const std::vector<QEXBaseUnknown_var>& iCandidate) {
  for (const QEXBaseUnknown_var& member : iCandidate) {
    // A matched entry is cleared so that it cannot serve twice: with {A, B} against {A, A}, the
    // second A finds no partner. The vector is a copy, so the caller's is untouched.
    const auto found = std::ranges::find_if(iAnnotation, [&](const QEXBaseUnknown_var& each) {
      return each && member && QEXComCmp(each.Get(), member.Get());
    });
    if (found == iAnnotation.end()) return false;
    *found = nullptr;
  }
  return true;
}
}  // namespace

HRESULT QEXETPSPrincipalFeature::SetComplementaryFeatures(const QEXListValQEXBaseUnknown_var& iFeatures) {
  QEXAttributes attributes = Attributes();
  if (!attributes.IsBound()) return E_FAIL;
  if (const QEX_var<QEXIEarlySpec> blocs(&Target()); blocs && !blocs->HasBloc(kGroupBloc))
    blocs->AddBloc(kGroupBlocType, kGroupBloc, 1024, 0, 1);
  if (!attributes.Declares(attr::ComplementaryTPSs)) return E_FAIL;
  // The old list goes before any candidate is checked, so a call that accepts none still drops it.
  attributes.Unset(attr::ComplementaryTPSs);

  bool written = false;
  for (int position = 1; position <= iFeatures.Size(); ++position) {
    if (!IsValidComplementary(iFeatures[position].Get(), true)) continue;
    const QEXISpecObject_var feature(iFeatures[position].Get());
    // The index is that of the input: if the second of three is refused, the writes go to 1 and 3.
    // One successful write is enough for S_OK.
    written = SUCCEEDED(attributes.Write(attr::ComplementaryTPSs, feature, position)) || written;
  }
  return written ? S_OK : E_FAIL;
}

HRESULT QEXETPSPrincipalFeature::GetComplementaryFeatures(QEXListValQEXBaseUnknown_var& ioFeatures) {
  const QEXAttributes attributes = Attributes();
  if (!attributes.Declares(attr::ComplementaryTPSs)) return E_FAIL;
  bool appended = false;
  for (int position = 1; position <= attributes.Size(attr::ComplementaryTPSs); ++position) {
    QEXISpecObject_var member;
    attributes.Read(attr::ComplementaryTPSs, member, position);
    if (!member) continue;
    ioFeatures.Append(QEXBaseUnknown_var(member->GetImpl()));
    appended = true;
  }
  return appended ? S_OK : E_FAIL;
}

bool QEXETPSPrincipalFeature::IsValidComplementaryFeature(const QEXBaseUnknown_var& iCandidate) {
  return IsValidComplementary(iCandidate.Get(), false);
}

bool QEXETPSPrincipalFeature::IsValidComplementary(QEXBaseUnknown* iCandidate, bool iTakeTTRS) {
  if (!iCandidate || QEXComCmp(iCandidate, &Object())) return false;
  const QEXIKEBComplementaryFeature_var candidate(iCandidate);
  QEXIKEBPrincipalFeature_var principal;
  if (!candidate || SUCCEEDED(candidate->GetPrincipalFeature(principal)) || !candidate->IsStandalone())
    return false;

  const auto own = TTRSOf(&Object());
  const auto theirs = TTRSOf(iCandidate);
  if (!own || !theirs) return false;
  // Equal counts must match member by member, in any order. Otherwise the candidate must have
  // none: 2 against 0 passes, 2 against 1 does not.
  if (own->size() == theirs->size()) return SameTTRS(*own, *theirs);
  if (!theirs->empty()) return false;
  if (iTakeTTRS) {
    QEX_var<QEXITTRSList> list;
    // TTRSOf has already shown that both objects answer QEXITPS, so the handles are not tested
    // again.
    if (SUCCEEDED(QEX_var<QEXITPS>(&Object())->GetTTRS(list.Out())) && list)
      QEX_var<QEXITPS>(iCandidate)->SetTTRS(list.Get());
  }
  return true;
}

bool QEXETPSPrincipalFeature::IsNotComplementary() {
  const QEXIKEBComplementaryFeature_var complementary(&Object());
  QEXIKEBPrincipalFeature_var principal;
  return !complementary || FAILED(complementary->GetPrincipalFeature(principal));
}

bool QEXETPSPrincipalFeature::CanListComplementaryFeatures() {
  // The list is read into a temporary, so an empty one gives false.
  QEXListValQEXBaseUnknown_var features;
  return SUCCEEDED(GetComplementaryFeatures(features));
}
