#pragma once

#include <span>
#include <string_view>

#include "features/QEXFeatureCatalog.h"
#include "knowledge/QEXCkeType.h"
#include "knowledge/QEXICkeParm.h"

// Every parameter type is also of this late type, so that one registration serves all parameters.
inline constexpr std::string_view kQEXCkeParmLateType = "QEXCkeParm";

// A kind of parameter: the feature type that stores it and what its value is.
struct QEXCkeParmKindEntry {
  QEXCkeParmKind Kind;
  const char* LateType;
  const QEXCkeType* (*Type)();
  // For the real-valued kinds, the stored value from the real value and back; null for the others.
  double (*ToStored)(double iValue);
  double (*FromStored)(double iValue);
  // The stored value is kept beside the real value, each as written (the kinds with units).
  bool KeepsStoredValue;
  std::span<const QEXItemDecl> Attributes;
};

// Null for a kind or a late type that is no parameter's.
const QEXCkeParmKindEntry* QEXFindParmKind(QEXCkeParmKind iKind);
const QEXCkeParmKindEntry* QEXFindParmKind(std::string_view iLateType);
