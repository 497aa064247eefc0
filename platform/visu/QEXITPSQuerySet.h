#pragma once

#include <vector>

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXIID.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

// The lists of an annotation set that a query searches, as bits that add up.
enum class QEXTPSQuerySubjects : int {
  Views = 1,        // the active view, then the other views
  Annotations = 2,  // the annotations, in set order
  Captures = 4,
};

// Which objects of those lists a query answers.
enum class QEXTPSQueryRule : int {
  Every = 1,           // all of them
  AnyInterface = 2,    // those that answer at least one of the query's interfaces
  EveryInterface = 4,  // those that answer each of the query's interfaces
};

// A question put to an annotation set: which of its objects, by the interfaces they answer.
struct QEXTPSQuery {
  int Subjects = 0;  // a sum of QEXTPSQuerySubjects
  int Rule = 0;      // a QEXTPSQueryRule
  std::vector<QEXIID> Interfaces;
};

// The search of an annotation set's objects.
class QEXITPSQuerySet : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSQuerySet, "6E3B1D50-2A47-4C8E-9F13-5D0A7B2C4E04");

  // Appends to oAnswer the set's objects that the query selects, the lists in the order of
  // QEXTPSQuerySubjects, each object once. S_OK when it found some, S_FALSE when none. E_INVALIDARG
  // for no subjects, subjects or a rule of other values, or a rule by interfaces without one; E_FAIL
  // on a removed set.
  virtual HRESULT Query(const QEXTPSQuery& iQuery, QEXListValQEXBaseUnknown_var& oAnswer) = 0;
};
QEX_IID(QEXITPSQuerySet);
using QEXITPSQuerySet_var = QEX_var<QEXITPSQuerySet>;
