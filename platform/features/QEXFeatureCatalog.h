#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "features/QEXFeatureTypes.h"
#include "runtime/QEXExport.h"

// One named item of a bloc layout or of a feature type. Items of one kind are indexed from 1 in
// declaration order: scalars first, then at most one list; by-name-only items take no index. A link is
// one the feature stands on, unless it is declared a reference: a feature it finds its way to, but
// builds nothing from. A reference takes no part in the feature's update, and edits of the feature it
// refers to do not reach it.
struct QEXItemDecl {
  QEXItemKind Kind;
  std::string_view Name;
  bool IsList = false;
  bool ByNameOnly = false;
  bool Reference = false;
};

// A bloc type: the layout shared by every bloc of that type.
struct QEXBlocTypeDecl {
  std::string_view Type;
  std::span<const QEXItemDecl> Items;
};

// A feature type: its late type, its super-types, and the attributes every feature of it declares.
// A feature builds into its owner, whose result is made from its children, unless its type says
// otherwise: an annotation set hangs in its part, which is not built from it. The owner's update
// leaves such a child out, and an edit under the child is no edit of the owner: it stops at the child
// rather than reach, through the owner, everything that stands on the owner.
struct QEXFeatureTypeDecl {
  std::string_view LateType;
  std::span<const std::string_view> SuperTypes;
  std::span<const QEXItemDecl> Attributes;
  bool BuildsIntoOwner = true;
};

// The feature catalogs of the modeler: the library declares its own when it is loaded; an
// application may add its own types. Declarations are copied. A type is declared once: features point
// to its layout, so a second declaration of a name is reported and changes nothing.
class QEX_HOST_API QEXFeatureCatalog {
 public:
  static void DeclareBlocType(const QEXBlocTypeDecl& iDecl);
  static void DeclareFeatureType(const QEXFeatureTypeDecl& iDecl);
  // A start-up: a feature type without blocs whose features accept added attributes.
  static void DeclareStartUp(const QEXFeatureTypeDecl& iDecl);
  // A named catalog of start-ups ("Types.feat"), which a container opens (QEXICatalogManager) before
  // it makes them as extensions of an object (QEXIOsmExtendable). A name is declared once.
  static void DeclareNamedCatalog(std::string_view iName, std::span<const std::string_view> iStartUps);
  static bool KnowsBlocType(std::string_view iType);
  static bool KnowsFeatureType(std::string_view iLateType);

  // The bloc types declared so far, in name order, and the items of one in declaration order (none
  // for a type the catalog does not know). The names stay valid until the type is declared again.
  static std::vector<std::string_view> BlocTypes();
  static std::vector<QEXItemDecl> BlocItems(std::string_view iType);
};
