#pragma once

#include <string>

// The name that a face of a part's solid keeps while the part is edited: the name of the feature that
// made it and the face's role in that feature ("Top", "Side", "Round.1" ...). A face that a later feature
// splits leaves several faces of one name; a face that an edit removes leaves none.
struct QEXFaceName {
  std::string Feature;
  std::string Role;

  std::string Text() const { return Feature + "/" + Role; }
  friend bool operator==(const QEXFaceName&, const QEXFaceName&) = default;
};
