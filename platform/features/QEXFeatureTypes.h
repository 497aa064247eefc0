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
