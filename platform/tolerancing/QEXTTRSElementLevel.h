#pragma once

// Which elements of a TTRS a listing gives.
enum class QEXTTRSElementLevel : int {
  // The TTRS a composite is made of, in order; none for an elementary TTRS.
  Components = 0,
  // What its reference elements stand for, at any depth, each once: the object an RGE was made to
  // represent (a constructed geometry, an axis system), else the face, edge or vertex it stands on.
  Represented = 1,
  // Every TTRS below it, at any depth, each once, a composite before its own components.
  AllComponents = 2,
  // Its reference elements (RGEs) at any depth, each once, in order.
  ReferenceElements = 3,
};
