#pragma once

#include <vector>

#include "runtime/QEXExport.h"

// A cell of an operation's argument: the argument's position from 1 in the operation's call, and the
// cell's dimension and position from 1 among the cells of that dimension of its body (the body's stable
// order, QEXBody::GetCells).
struct QEXCellReference {
  int Argument = 0;
  int Dimension = 0;
  int Position = 0;

  friend bool operator==(const QEXCellReference&, const QEXCellReference&) = default;
};

// How a face of an operation's result comes from a cell of an argument.
enum class QEXFaceOrigin {
  // It continues the argument's face: the same face, unchanged, trimmed or split.
  Modified,
  // The operation made it from the argument's cell: a fillet's face from an edge.
  Generated,
};

// The geometric kernel's record of an operation, in the bodies' terms: where each face of the result
// comes from. The faces of the result are numbered from 1 in its stable order. A face that the
// operation made from nothing, such as every face of a primitive solid, has no origin: a primitive lists
// its faces in the same order whatever its sizes.
class QEX_HOST_API QEXBodyHistory {
 public:
  struct Origin {
    QEXFaceOrigin How;
    QEXCellReference From;

    friend bool operator==(const Origin&, const Origin&) = default;
  };

  QEXBodyHistory() = default;
  // The origins of each face of the result, in order.
  explicit QEXBodyHistory(std::vector<std::vector<Origin>> iOrigins) : _origins(std::move(iOrigins)) {}

  int FaceCount() const { return static_cast<int>(_origins.size()); }
  // The origins of a face of the result, in the order of the arguments; none outside the result.
  const std::vector<Origin>& Origins(int iFace) const;
  // The faces of the result that continue face iFace of argument iArgument, in order.
  std::vector<int> Images(int iArgument, int iFace) const;
  // Whether no face of the result continues that face of the argument: the operation removed it.
  bool IsDeleted(int iArgument, int iFace) const { return Images(iArgument, iFace).empty(); }

 private:
  std::vector<std::vector<Origin>> _origins;
};
