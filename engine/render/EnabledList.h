#pragma once
// The enabled components of one kind (cameras, lights, renderers), kept by their OnEnable and
// OnDisable so the renderer need not search the scene every frame. A component also leaves the list in
// its destructor, because an engine's teardown destroys objects without lifecycle calls.

#include <algorithm>
#include <vector>

namespace qx {

template <class T>
class EnabledList {
 public:
  static const std::vector<T*>& Items() { return Storage(); }
  static void Add(T* item) {
    if (std::find(Storage().begin(), Storage().end(), item) == Storage().end()) Storage().push_back(item);
  }
  static void Remove(T* item) { std::erase(Storage(), item); }

 private:
  static std::vector<T*>& Storage() {
    static std::vector<T*> items;
    return items;
  }
};

}  // namespace qx
