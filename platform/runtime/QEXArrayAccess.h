#pragma once

#include <algorithm>
#include <cstddef>

// The accessors of a container whose elements lie in one array, from its data() and size(), and the
// erasure of the elements that match, through its erase(first, last): the container derives from it,
// and names itself (Derived) and its elements (T).
template <class Derived, class T>
class QEXArrayAccess {
 public:
  bool empty() const { return Self().size() == 0; }
  T* begin() { return Self().data(); }
  T* end() { return Self().data() + Self().size(); }
  const T* begin() const { return Self().data(); }
  const T* end() const { return Self().data() + Self().size(); }
  T& operator[](std::size_t iIndex) { return Self().data()[iIndex]; }
  const T& operator[](std::size_t iIndex) const { return Self().data()[iIndex]; }
  T& back() { return end()[-1]; }
  const T& back() const { return end()[-1]; }
  // The elements that match leave; answers how many.
  template <class Match>
  std::size_t erase_if(Match&& iMatch) {
    T* kept = std::remove_if(begin(), end(), iMatch);
    const auto removed = static_cast<std::size_t>(end() - kept);
    Self().erase(kept, end());
    return removed;
  }

 private:
  Derived& Self() { return static_cast<Derived&>(*this); }
  const Derived& Self() const { return static_cast<const Derived&>(*this); }
};
