#pragma once

#include <optional>
#include <string>
#include <string_view>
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

  // The name of a Text(); none for a text that is no name.
  static std::optional<QEXFaceName> Parse(std::string_view iText) {
    const std::size_t slash = iText.rfind('/');
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == iText.size()) return std::nullopt;
    QEXFaceName name{std::string(iText.substr(0, slash)), std::string(iText.substr(slash + 1))};
    if (const std::size_t hash = name.Role.rfind('#'); hash != std::string::npos) {
      const std::string piece = name.Role.substr(hash + 1);
      if (hash == 0 || piece.empty() || piece.size() > 6 ||
          piece.find_first_not_of("0123456789") != std::string::npos || piece.front() == '0')
        return std::nullopt;
      name.Piece = std::stoi(piece);
      name.Role.resize(hash);
    }
    return name;
  }
};

// The name of a cell of a part's solid: a face by its name; an edge by the names of the two faces it
// bounds; a vertex by the names of the faces that meet at it (three at least, in the solid's order), so
// that it is found again wherever an edit moves it. A vertex where fewer faces meet has no name.
using QEXCellName = std::vector<QEXFaceName>;

// Its text: the faces' texts joined by "|"; and back, none for a text that names no face or edge.
inline std::string QEXCellNameText(const QEXCellName& iName) {
  std::string text;
  for (const QEXFaceName& face : iName) {
    if (!text.empty()) text.append("|");
    text.append(face.Text());
  }
  return text;
}
inline std::optional<QEXCellName> QEXParseCellName(std::string_view iText) {
  QEXCellName name;
  while (true) {
    const std::size_t bar = iText.find('|');
    std::optional<QEXFaceName> face = QEXFaceName::Parse(iText.substr(0, bar));
    if (!face) return std::nullopt;
    name.push_back(std::move(*face));
    if (bar == std::string_view::npos) break;
    iText.remove_prefix(bar + 1);
  }
  return name;
}
