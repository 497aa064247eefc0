#pragma once

#include <span>
#include <string_view>

#include "features/QEXISpecObject.h"
#include "math/QEXMath2D.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXUnicodeString.h"

// Declares, once, the element kinds of drafting symbols and dimensions (QEXDrwGDTKinds.h), each with
// the extent of its box. Declaring them again changes nothing.
QEX_HOST_API void QEXDeclareDrwSymbolKinds();

// A new drafting symbol or dimension of one of those kinds in the drafting view, its box's first
// corner at the point (view coordinates, millimetres), empty: a frame without rows, a dimension without
// geometry. E_INVALIDARG for a kind that is none of them, and as QEXCreateDrwElement.
QEX_HOST_API HRESULT QEXCreateDrwSymbol(QEXBaseUnknown* iView, std::string_view iKind,
                                        const QEXUnicodeString& iName, const QEXMathPoint2D& iPosition,
                                        QEXISpecObject_var& oElement);

// A new drafting dimension in the view on the geometric elements, in order (see
// QEXIDrwDimDimensionMdl::SetGeometry), updated. E_INVALIDARG for no element or more than
// kQEXDimensionMaxElements, or one of another kind, and then no dimension is made; otherwise as
// QEXCreateDrwSymbol.
QEX_HOST_API HRESULT QEXCreateDrwDimension(QEXBaseUnknown* iView, std::span<QEXBaseUnknown* const> iElements,
                                           const QEXMathPoint2D& iPosition, QEXISpecObject_var& oElement);
