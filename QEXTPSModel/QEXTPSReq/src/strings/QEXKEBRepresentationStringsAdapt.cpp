/*
 * Assembles the full listing of an annotation from the label and lines its derived kind supplies,
 * and answers those kinds' questions about the drafting standard. An annotation that can list
 * complementary features gets numbered headers, with its own lines under #0 and the members' lines
 * after them; any other gives its bare lines.
 */
#include "strings/QEXKEBRepresentationStringsAdapt.h"

#include <string>

#include "drafting/QEXIDftAnnDataFromStd.h"
#include "drafting/QEXIDrwAnnotation.h"
#include "tolerancing/QEXIKEBPrincipalFeature.h"
#include "tolerancing/QEXKEBBaseComponent0.h"
#include "tolerancing/QEXTolerancingComponents.h"

namespace {
// "#n (label)": the header of the annotation (0) or of its n-th complementary annotation.
QEXUnicodeString Header(int iNumber, const QEXUnicodeString& iLabel) {
  // Number 0 with the label "Dimension" gives "#0 (Dimension)".
  std::string header = "#";
  header.append(std::to_string(iNumber));
  header.append(" (");
  QEXUnicodeString text(header.c_str());
  text.Append(iLabel);
  text.Append(")");
  return text;
}
}  // namespace

HRESULT QEXKEBRepresentationStringsAdapt::GetRepresentationStrings(QEXListValQEXUnicodeString& oStrings) {
  oStrings.RemoveAll();
  const QEXIKEBPrincipalFeature_var principal(&Object());
  if (!principal || !principal->CanListComplementaryFeatures()) {
    // The kinds return S_OK even with nothing to show, so success is judged by the list.
    GetKindStrings(oStrings);
    return oStrings.Size() > 0 ? S_OK : E_FAIL;
  }

  // Gathered apart, so that a failure to list the members leaves oStrings empty.
  QEXListValQEXUnicodeString lines;
  lines.Append(Header(0, GetTypeLabel()));
  QEXListValQEXUnicodeString own;
  GetKindStrings(own);
  lines.Append(own);
  QEXListValQEXBaseUnknown_var complementary;
  if (FAILED(principal->GetComplementaryFeatures(complementary))) return E_FAIL;
  // A member without strings is left out, and its number with it.
  for (int number = 1; number <= complementary.Size(); ++number) {
    // With three members of which the second lacks the interface, the headers are #1 and #3.
    const QEXIKEBRepresentationStrings_var member(complementary[number].Get());
    if (!member) continue;
    QEXListValQEXUnicodeString theirs;
    member->GetRepresentationStrings(theirs);
    lines.Append(Header(number, member->GetTypeLabel()));
    lines.Append(theirs);
  }
  oStrings.Append(lines);
  return S_OK;
}

// The early failures leave oText as it was, which callers rely on when they ignore the result.
HRESULT QEXKEBRepresentationStringsAdapt::ConvertTagToText(QEXUnicodeString iTag, QEXUnicodeString& oText) {
  if (iTag.IsEmpty()) return E_FAIL;
  const QEX_var<QEXIDrwAnnotation> annotation(&Object());
  if (!annotation) return E_FAIL;
  QEXBaseUnknown_var data;
  if (FAILED(annotation->GetStandardData(data.Out())) || !data) return E_FAIL;
  const QEX_var<QEXIDftAnnDataFromStd> standard(data.Get());
  if (!standard) return E_FAIL;
  QEXUnicodeString scratch;
  return standard->TranslateTag(iTag, scratch, oText);
}

bool QEXKEBRepresentationStringsAdapt::FollowsISO() {
  bool newerModifiers = false;
  bool iso = false;
  int level = 0;
  QEX_var<QEXKEBBaseComponent0> standard;
  // Without the query component the answer is false, which selects the older wording for surface
  // texture.
  if (FAILED(QEXInstantiate(QEXKEBBaseComponentNumber::StandardQuery, standard.Out())) || !standard)
    return false;
  standard->GetStandardInfo(&Object(), &newerModifiers, &iso, &level);
  return iso;
}
