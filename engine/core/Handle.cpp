/*
 * Maps handles to raw pointers through one process-wide table that does not own its targets.
 * Allocate prefers a freed slot to a new one, Release raises the slot's generation so that older
 * handles stop matching, and Resolve compares generations before it gives the pointer out.
 */
#include "engine/core/Handle.h"

#include <cstddef>
#include <vector>

namespace qx {
namespace {

struct Slot {
  void* target = nullptr;
  uint32_t generation = 1;
};

struct Table {
  std::vector<Slot> slots = std::vector<Slot>(1);  // slot 0 stays empty
  std::vector<uint32_t> freeSlots;
  size_t live = 0;
};

Table& GetTable() {
  static Table table;
  return table;
}

}  // namespace

HandleId HandleTable::Allocate(void* target) {
  Table& table = GetTable();
  uint32_t index;
  if (!table.freeSlots.empty()) {
    index = table.freeSlots.back();
    table.freeSlots.pop_back();
  } else {
    index = static_cast<uint32_t>(table.slots.size());
    table.slots.emplace_back();
  }
  table.slots[index].target = target;
  ++table.live;
  return HandleId{index, table.slots[index].generation};
}

void HandleTable::Release(HandleId id) {
  Table& table = GetTable();
  if (id.index == 0 || id.index >= table.slots.size()) return;
  Slot& slot = table.slots[id.index];
  // Releasing the same handle twice ends here: a slot released at generation 1 is now at 2, so it
  // is not put on the free list again.
  if (slot.generation != id.generation) return;
  slot.target = nullptr;
  ++slot.generation;
  // On wraparound 0 is skipped, so no allocated handle carries the generation of an empty one.
  if (slot.generation == 0) slot.generation = 1;
  table.freeSlots.push_back(id.index);
  --table.live;
}

void* HandleTable::Resolve(HandleId id) {
  Table& table = GetTable();
  if (id.index == 0 || id.index >= table.slots.size()) return nullptr;
  const Slot& slot = table.slots[id.index];
  return slot.generation == id.generation ? slot.target : nullptr;
}

size_t HandleTable::LiveCount() { return GetTable().live; }

}  // namespace qx
