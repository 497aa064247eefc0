#pragma once

// The symbol at a leader's anchor, as stored on the leader. Codes the callers pass are kept as given.
enum class QEXDrwLeaderSymbol {
  None = 0,
  Arrow = 1,
  // A filled dot, for a leader that ends on a surface's inside.
  FilledDot = 14,
  // An open arrow, for a leader that ends on a surface's contour.
  Contour = 20,
};

// Where an element's leaders mark it as a weld: on the leader's bend, a flag, a circle, or both.
enum class QEXDrwLeaderIndicator { Plain = 1, FieldWeld = 2, AllAround = 3, FieldWeldAllAround = 4 };
