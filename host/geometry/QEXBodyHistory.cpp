/*
 * Finds where a result's face comes from, and the reverse by scanning every face's origins, as
 * only that direction is stored.
 */
#include "QEXBodyHistory.h"

const std::vector<QEXBodyHistory::Origin>& QEXBodyHistory::Origins(int iFace) const {
  // Static, since callers get a reference that must outlive the call.
  static const std::vector<Origin> kNone;
  return iFace >= 1 && iFace <= FaceCount() ? _origins[static_cast<std::size_t>(iFace - 1)] : kNone;
}

std::vector<int> QEXBodyHistory::Images(int iArgument, int iFace) const {
  const Origin continued{QEXFaceOrigin::Modified, {iArgument, 2, iFace}};
  std::vector<int> images;
  for (int face = 1; face <= FaceCount(); ++face)
    for (const Origin& origin : Origins(face))
      if (origin == continued) images.push_back(face);
  return images;
}
