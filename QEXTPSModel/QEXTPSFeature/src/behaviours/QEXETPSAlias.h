#pragma once

#include <initializer_list>
#include <string_view>

#include "features/QEXIAlias.h"
#include "support/QEXFeatureExtension.h"

// The alias of the annotation model's features: their name, a default name's type code replaced by
// the message of catalog "QEXTPS" for "QEXTPS." and the code. Renaming through the alias renames the
// feature. The base of the other aliases, views' among them: SetAlias compares with the GetAlias of
// the class that serves the object.
class QEXETPSAlias : public QEXFeatureExtension<QEXIAlias> {
 public:
  void SetAlias(const QEXUnicodeString& iAlias) override;
  QEXUnicodeString GetAlias() override;

 protected:
  // The feature's name; empty for an object that is no feature.
  QEXUnicodeString Name() const;
  // The name with the code before its first "." replaced by the message of the key made of the prefix
  // and the code, when that "." stands after one of the code lengths and the message is not empty.
  static QEXUnicodeString Translated(const QEXUnicodeString& iName, std::string_view iKeyPrefix,
                                     std::initializer_list<int> iCodeLengths);
  // The name with an annotation's or a view's type code translated, as GetAlias shows it.
  static QEXUnicodeString TypeCodeTranslated(const QEXUnicodeString& iName);
  // Whether the names of datums and reference frames are to be translated whatever their data level.
  static bool NewNamingForced();
};

// A capture's alias: a rename also goes to its drafting text and to the observers of its set.
class QEXETPSAliasCapture final : public QEXETPSAlias {
 public:
  void SetAlias(const QEXUnicodeString& iAlias) override;
};

// A datum's alias: its own messages, for data of the current fix level on.
class QEXETPSAliasDatum final : public QEXETPSAlias {
 public:
  QEXUnicodeString GetAlias() override;

 private:
  bool FollowsNewNaming();
};

// A reference frame's alias: messages of its standard's family, for data of the levels that have them.
class QEXETPSAliasReferenceFrame final : public QEXETPSAlias {
 public:
  QEXUnicodeString GetAlias() override;

 private:
  // The level of the naming a journal follows: 2 for the current one.
  static int JournalLevel();
  bool FollowsNewNaming(int iJournalLevel);
};

// A result set's alias: its "Name" attribute, the part between its first two "." translated. A
// rename writes the attribute itself, not through the feature.
class QEXETPSAliasResultSet : public QEXFeatureExtension<QEXIAlias> {
 public:
  void SetAlias(const QEXUnicodeString& iAlias) override;
  QEXUnicodeString GetAlias() override;
};
