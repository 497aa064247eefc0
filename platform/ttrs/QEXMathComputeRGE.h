#pragma once

#include <memory>

#include "runtime/QEXExport.h"
#include "runtime/QEXResult.h"
#include "ttrs/QEXMathRGE.h"

// Composes two reference elements (math RGEs): how they stand, and what the second, a datum, fixes of
// the first, a toleranced element. An element's type is taken as its class: a point is spherical, a
// line cylindrical, a plane planar, a plane with a line prismatic, a line with a point of revolution,
// a frame complex; a type outside these is unknown (relation 0).
class QEX_HOST_API QEXMathComputeRGE {
 public:
  // E_INVALIDARG, with nothing written, when either element is null. Otherwise S_OK and:
  // - oRelation: their configuration code (QEXTTRSConfiguration::Code), 233 for an axis normal to a plane;
  // - oFixedTranslations, oFixedRotations: how many of the translations and of the rotations that move
  //   the toleranced element the datum fixes: 1 translation for a point and a plane datum, 2 for a line
  //   datum, 3 for a point datum; 0 translations and 2 rotations for an axis and a plane normal to it,
  //   1 and 1 for a plane along it, 2 and 2 for two parallel axes;
  // - oFreeTranslations, oFreeRotations: how many independent translations and rotations keep both
  //   elements (a choice of this host: what the composition leaves free);
  // - oComposed: a new element, for the caller, of what both keep; null when only the identity keeps
  //   both: skew axes, or a frame on either side (whose relation to any element is x70, 770 to a
  //   frame: a frame stands in no particular way to anything).
  static HRESULT ComputeRGE(const QEXMathRGE* iToleranced, const QEXMathRGE* iReference, int& oRelation,
                            int& oFixedTranslations, int& oFixedRotations, int& oFreeTranslations,
                            int& oFreeRotations, std::unique_ptr<QEXMathRGE>& oComposed);
};
