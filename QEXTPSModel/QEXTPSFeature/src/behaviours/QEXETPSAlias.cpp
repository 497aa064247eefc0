/*
 * Builds the displayed name of a feature by swapping the type code at the front of its stored name
 * for a catalog message, leaving the rest of the name alone. Datums and reference frames first
 * decide between their own message keys and the general ones, from the journal, an environment
 * variable and the software level that made the feature. Whenever a lookup finds nothing, the
 * stored name is shown as it is. Renaming compares against the displayed name before it writes the
 * stored one.
 */
#include "behaviours/QEXETPSAlias.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "drafting/QEXIDftComplexText.h"
#include "features/QEXISpecObject.h"
#include "messages/QEXMsgCatalog.h"
#include "runtime/QEXEnvironment.h"
#include "runtime/QEXJournal.h"
#include "support/QEXTPSAttributeNames.h"
#include "tolerancing/QEXIKEBCapture.h"
#include "tolerancing/QEXIKEBSet.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXKEBComponent0.h"
#include "tolerancing/QEXTPSObservables.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXITTRSVersionningServices.h"
#include "visu/QEXITPSVisuUpdate.h"

namespace {
constexpr std::string_view kCatalog = "QEXTPS";
// The lengths of a type code: the type's identifier in hexadecimal, followed for views by a code of
// their kind.
constexpr int kTypeCodeLength = 32;
constexpr int kViewTypeCodeLength = 40;
constexpr std::string_view kAnnotationKey = "QEXTPS.";
constexpr std::string_view kDatumKey = "QEXTPS.NewDatum.";
constexpr std::string_view kISOFrameKey = "QEXTPS.ReferenceFrameISO.";
constexpr std::string_view kASMEFrameKey = "QEXTPS.ReferenceFrameASME.";
constexpr std::string_view kDatumJournalLevel = "QEX_KEB_New_Datum_Alias";
constexpr std::string_view kFrameJournalLevel = "QEX_KEB_New_DRF_Alias";
constexpr int kDatumNamingLevel = 1;
constexpr int kFrameNamingLevel = 2;
// Datums are named by their own messages from this fix level of the software on.
constexpr int kDatumNamingFixLevel = 11;

// The message of the key, or empty: a missing message translates nothing.
std::wstring Message(std::string_view iKeyPrefix, const std::wstring& iCode) {
  std::string key(iKeyPrefix);
  key.append(QEXUnicodeString(iCode).ConvertToChar());
  return QEXMsgCatalog::BuildMessage(kCatalog, key, {}, QEXUnicodeString()).Wide();
}

// The software level that made the feature: version, release, service pack and fix level.
struct FeatureLevel {
  int Version = 0;
  int Release = 0;
  int ServicePack = 0;
  int FixLevel = 0;
};

// The level of the feature; none when the versioning services cannot be had or cannot tell.
std::optional<FeatureLevel> LevelOf(QEXBaseUnknown& iFeature) {
  QEXITTRSVersionningServices_var services;
  if (FAILED(CreateQEXITTRSVersionningServices(services.Out())) || !services) return std::nullopt;
  FeatureLevel level;
  if (FAILED(services->GetFeatureLevel(&iFeature, &level.Version, &level.Release, &level.ServicePack,
                                       &level.FixLevel)))
    return std::nullopt;
  return level;
}
}  // namespace

QEXUnicodeString QEXETPSAlias::Name() const {
  QEXISpecObject_var feature(&Object());
  return feature ? feature->GetName() : QEXUnicodeString();
}

// Only the position of the first point is tested, not whether the text before it is hexadecimal.
// With length 32 allowed, a name of 32 characters followed by ".2" becomes the message followed by
// ".2", while "Datum.2" has its point at 5 and comes back unchanged.
QEXUnicodeString QEXETPSAlias::Translated(const QEXUnicodeString& iName, std::string_view iKeyPrefix,
                                          std::initializer_list<int> iCodeLengths) {
  std::wstring name = iName.Wide();
  const std::size_t point = name.find(L'.');
  if (point == std::wstring::npos) return iName;
  if (std::ranges::find(iCodeLengths, static_cast<int>(point)) == iCodeLengths.end()) return iName;
  const std::wstring message = Message(iKeyPrefix, name.substr(0, point));
  if (message.empty()) return iName;
  return QEXUnicodeString(name.replace(0, point, message));
}

bool QEXETPSAlias::NewNamingForced() {
  return QEXGetEnv("KEB_DATUM_FEATURE_NAME") != nullptr;
}

QEXUnicodeString QEXETPSAlias::TypeCodeTranslated(const QEXUnicodeString& iName) {
  return Translated(iName, kAnnotationKey, {kTypeCodeLength, kViewTypeCodeLength});
}

QEXUnicodeString QEXETPSAlias::GetAlias() {
  return TypeCodeTranslated(Name());
}

void QEXETPSAlias::SetAlias(const QEXUnicodeString& iAlias) {
  // GetAlias is virtual, so this compares with what the user sees. Without the test, handing back
  // an unchanged alias would overwrite the type code with its translation, and the name could no
  // longer be translated.
  if (iAlias == GetAlias()) return;
  if (QEXISpecObject_var feature(&Object()); feature) feature->SetName(iAlias);
}

void QEXETPSAliasCapture::SetAlias(const QEXUnicodeString& iAlias) {
  QEXETPSAlias::SetAlias(iAlias);
  // These steps run even when the alias was unchanged and the base call wrote nothing, so
  // observers are notified in that case too.
  if (QEXIDftComplexText_var text(&Object()); text) text->SetText(iAlias.ConvertToWChar());
  if (QEXITPSVisuUpdate_var visu(&Object()); visu) visu->IsVisuUpdatable();
  QEX_var<QEXIKEBCapture> capture(&Object());
  QEX_var<QEXIKEBSet> set;
  if (!capture || FAILED(capture->GetSet(set.Out()))) return;
  if (QEX_var<QEXIKEBCapturesObservable> observable(set.Get()); observable)
    observable->FireCaptureRenamed(QEXBaseUnknown_var(&Object()));
}

bool QEXETPSAliasDatum::FollowsNewNaming() {
  if (QEXJournal::Mode() == QEXJournalMode::Recording)
    QEXJournal::RecordLevel(kDatumJournalLevel, kDatumNamingLevel);
  // Tested before the environment variable, so a replayed journal below level 1 keeps the general
  // naming even when the new one is forced.
  if (QEXJournal::Mode() == QEXJournalMode::Replaying &&
      QEXJournal::ReplayedLevel(kDatumJournalLevel) < kDatumNamingLevel)
    return false;
  if (NewNamingForced() || !QEX_var<QEXITPS>(&Object())) return true;
  const std::optional<FeatureLevel> level = LevelOf(Object());
  // An unknown level counts as new. Only the fix level is compared: 10 keeps the general messages,
  // 11 takes the datum ones.
  return !level || level->FixLevel >= kDatumNamingFixLevel;
}

QEXUnicodeString QEXETPSAliasDatum::GetAlias() {
  if (!FollowsNewNaming()) return QEXETPSAlias::GetAlias();
  // There is no second try with the general key: a datum code without its own message shows the
  // raw name.
  return Translated(Name(), kDatumKey, {kTypeCodeLength});
}

int QEXETPSAliasReferenceFrame::JournalLevel() {
  if (QEXJournal::Mode() == QEXJournalMode::Recording)
    QEXJournal::RecordLevel(kFrameJournalLevel, kFrameNamingLevel);
  if (QEXJournal::Mode() != QEXJournalMode::Replaying) return kFrameNamingLevel;
  // The journal answers 0 for a level it did not record: an older journal keeps the current naming.
  const int replayed = QEXJournal::ReplayedLevel(kFrameJournalLevel);
  return replayed == 0 ? kFrameNamingLevel : replayed;
}

bool QEXETPSAliasReferenceFrame::FollowsNewNaming(int iJournalLevel) {
  if (NewNamingForced() || !QEX_var<QEXITPS>(&Object())) return true;
  const std::optional<FeatureLevel> level = LevelOf(Object());
  if (!level) return true;
  const auto [version, release, servicePack, fixLevel] = *level;
  // For version 5, release 24 needs service pack 3 or more, and release 25 passes with any service
  // pack.
  if (version == 5) return (release == 24 && servicePack >= 3) || release >= 25;
  // Version 6 release 417 passes at any journal level. Version 8 release 219 passes only at
  // journal level 2, and version 7 release 219 fails both tests.
  return (version >= 6 && release >= 417) || (version >= 8 && release >= 219 && iJournalLevel >= 2);
}

QEXUnicodeString QEXETPSAliasReferenceFrame::GetAlias() {
  const int journalLevel = JournalLevel();
  if (journalLevel < 1 || !FollowsNewNaming(journalLevel)) return QEXETPSAlias::GetAlias();
  bool newerModifiers = false;
  // Stays false when the standard query component cannot be had, so the ASME messages are then
  // used.
  bool iso = false;
  int standardLevel = 0;
  QEX_var<QEXKEBComponent0> standard;
  if (SUCCEEDED(QEXInstantiate(QEXKEBComponentNumber::StandardQuery, standard.Out())))
    standard->GetStandardInfo(&Object(), &newerModifiers, &iso, &standardLevel);
  return Translated(Name(), iso ? kISOFrameKey : kASMEFrameKey, {kTypeCodeLength});
}

QEXUnicodeString QEXETPSAliasResultSet::GetAlias() {
  QEXUnicodeString stored;
  Attributes().Read(attr::Name, stored);
  std::wstring name = stored.Wide();
  const std::size_t point = name.find(L'.');
  // A name without a point gives npos, which matches neither length, so it is returned here before
  // the position is used.
  if (point != kTypeCodeLength && point != kViewTypeCodeLength) return stored;
  const std::size_t second = name.find(L'.', point + 1);
  // Without a second point the code runs to the end of the name. With points at 32 and 36, the
  // three characters from 33 form the key, and positions 0 to 35 give way to the message, keeping
  // the second point and what follows.
  const std::size_t end = second == std::wstring::npos ? name.size() : second;
  const std::wstring message = Message(kAnnotationKey, name.substr(point + 1, end - point - 1));
  if (message.empty()) return stored;
  return QEXUnicodeString(name.replace(0, end, message));
}

void QEXETPSAliasResultSet::SetAlias(const QEXUnicodeString& iAlias) {
  // Keeps an unchanged displayed alias from replacing the stored codes, which GetAlias needs in
  // order to translate.
  if (iAlias == GetAlias()) return;
  Attributes().Write(attr::Name, iAlias);
}
