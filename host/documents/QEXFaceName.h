#pragma once

#include <string>
#include <vector>

// The name that a face of a part's solid keeps while the part is edited: the name of the feature that
// made it and the face's role in that feature ("Top", "Side", "Round.1" ...). A face that a later feature
// splits leaves several faces of one name, its pieces, numbered from 1 in the solid's order; piece 0
// names them all. A face that an edit removes leaves none.
struct QEXFaceName {
  std::string Feature;
  std::string Role;
  int Piece = 0;

  // The name of the face whole, whichever piece this names.
  QEXFaceName Whole() const { return {Feature, Role}; }
  // "Block.1/Top", its second piece "Block.1/Top#2".
  std::string Text() const { return Feature + "/" + Reference(); }
  // The name within its feature: "Top", "Top#2".
  std::string Reference() const { return Piece == 0 ? Role : Role + "#" + std::to_string(Piece); }
  friend bool operator==(const QEXFaceName&, const QEXFaceName&) = default;
};

// The name of a cell of a part's solid: a face by its name; an edge by the names of the two faces it
// bounds, so that it is found again wherever an edit moves it.
using QEXCellName = std::vector<QEXFaceName>;
