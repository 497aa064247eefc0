/*
 * Answers a search over an annotation set's objects. The query is checked first, then the kinds of
 * member it names are gathered from QEXSetMembers, and each one that Selects accepts is appended
 * to the caller's list.
 */
#include <algorithm>
#include <vector>

#include "QEXSetMembers.h"
#include "documents/QEXAnswers.h"
#include "features/QEXISpecObject.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXExtension.h"
#include "visu/QEXITPSQuerySet.h"

namespace {
using Members = std::vector<QEXISpecObject_var>;

bool Selects(QEXBaseUnknown* iObject, const QEXTPSQuery& iQuery) {
  const auto answers = [iObject](const QEXIID& iIID) { return QEXAnswers(iObject, iIID); };
  switch (static_cast<QEXTPSQueryRule>(iQuery.Rule)) {
    case QEXTPSQueryRule::Every:
      return true;
    case QEXTPSQueryRule::AnyInterface:
      return std::any_of(iQuery.Interfaces.begin(), iQuery.Interfaces.end(), answers);
    case QEXTPSQueryRule::EveryInterface:
      return std::all_of(iQuery.Interfaces.begin(), iQuery.Interfaces.end(), answers);
  }
  // Reached only for a rule outside the enumeration, which CheckQuery has already refused in
  // Query.
  return false;
}

HRESULT CheckQuery(const QEXTPSQuery& iQuery) {
  constexpr int kAllSubjects = static_cast<int>(QEXTPSQuerySubjects::Views) |
                               static_cast<int>(QEXTPSQuerySubjects::Annotations) |
                               static_cast<int>(QEXTPSQuerySubjects::Captures);
  // At least one kind must be asked for, and no bit outside the three known kinds may be set.
  if (iQuery.Subjects <= 0 || (iQuery.Subjects & ~kAllSubjects) != 0) return E_INVALIDARG;
  switch (static_cast<QEXTPSQueryRule>(iQuery.Rule)) {
    case QEXTPSQueryRule::Every:
      return S_OK;
    case QEXTPSQueryRule::AnyInterface:
    case QEXTPSQueryRule::EveryInterface:
      // An empty list would make any_of match nothing and all_of match every object, so both rules
      // need at least one interface.
      return iQuery.Interfaces.empty() ? E_INVALIDARG : S_OK;
  }
  return E_INVALIDARG;
}

// The search of an annotation set's objects by the interfaces they answer.
class QEXSetQuery final : public QEXExtension<QEXITPSQuerySet> {
 public:
  HRESULT Query(const QEXTPSQuery& iQuery, QEXListValQEXBaseUnknown_var& oAnswer) override {
    const QEXISpecObject_var set(&Target());
    if (set.IsNull()) return E_FAIL;
    // A refused query returns here, before the answer list is touched.
    QEX_TRY(CheckQuery(iQuery));
    const QEXSetMembers members = QEXSetMembers::Of(set.Get());
    Members candidates;
    const auto take = [&candidates](QEXTPSQuerySubjects iSubject, int iSubjects, const Members& iList) {
      if (iSubjects & static_cast<int>(iSubject))
        candidates.insert(candidates.end(), iList.begin(), iList.end());
    };
    // The order of these calls fixes the order of the answer, whatever the order of the bits in
    // Subjects.
    take(QEXTPSQuerySubjects::Views, iQuery.Subjects, members.Views);
    take(QEXTPSQuerySubjects::Annotations, iQuery.Subjects, members.Annotations);
    take(QEXTPSQuerySubjects::Captures, iQuery.Subjects, members.Captures);
    bool found = false;
    for (const QEXISpecObject_var& candidate : candidates) {
      if (!Selects(candidate.Get(), iQuery)) continue;
      // Appended without clearing the list, so objects the caller already had in it stay; S_FALSE
      // speaks of this search alone.
      oAnswer.Append(QEXBaseUnknown_var(candidate.Get()));
      found = true;
    }
    return found ? S_OK : S_FALSE;
  }
};
}  // namespace

// Tied to annotation sets only, since a result set lists no members to search.
QEX_TIE(QEXSetQuery, QEXITPSQuerySet, kQEXTPSSetLateType);
