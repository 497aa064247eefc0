#pragma once

// Kinds of a feature's attributes, as the attribute enumeration reports them. The link, external-link
// and list codes are those stored by documents; the scalar codes are this modeler's own.
enum class QEXAttrKind {
  None = 0,
  Boolean = 1,
  Integer = 2,
  Double = 3,
  String = 4,
  Component = 22,  // an owned feature: its father is the owner, and it goes with it
  Link = 23,
  ExternalLink = 24,
  List = 25,
};

// Kinds of the items of a typed data bloc.
enum class QEXItemKind { Integer, Boolean, Double, String, Object, Owned };
inline constexpr int kItemKindCount = 6;

// How a link into another document is resolved: loading the target's document, or only among the
// documents already loaded.
enum class QEXLinkResolution { Load = 0, LoadedOnly = 2 };

// The attribute kind of an item kind, and the reverse (None for a kind that no item has).
constexpr QEXAttrKind QEXAttrKindOf(QEXItemKind iKind) {
  switch (iKind) {
    case QEXItemKind::Integer:
      return QEXAttrKind::Integer;
    case QEXItemKind::Boolean:
      return QEXAttrKind::Boolean;
    case QEXItemKind::Double:
      return QEXAttrKind::Double;
    case QEXItemKind::String:
      return QEXAttrKind::String;
    case QEXItemKind::Object:
      return QEXAttrKind::Link;
    case QEXItemKind::Owned:
      return QEXAttrKind::Component;
  }
  return QEXAttrKind::None;
}
inline constexpr QEXItemKind kAllItemKinds[] = {QEXItemKind::Integer, QEXItemKind::Boolean,
                                                QEXItemKind::Double,  QEXItemKind::String,
                                                QEXItemKind::Object,  QEXItemKind::Owned};
// false when no item kind has that attribute kind.
constexpr bool QEXItemKindOf(QEXAttrKind iKind, QEXItemKind& oKind) {
  for (QEXItemKind kind : kAllItemKinds)
    if (QEXAttrKindOf(kind) == iKind) {
      oKind = kind;
      return true;
    }
  return false;
}
