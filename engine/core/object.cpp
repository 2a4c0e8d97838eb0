#include "engine/core/object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

// Slot 0 is never used, so a zero index means none.
struct Table {
  std::vector<Slot> slots{1};
  std::vector<uint32_t> free;
  size_t live = 0;
};

Table& TheTable() {
  static Table table;
  return table;
}

}  // namespace

Object::Object() {
  auto& t = TheTable();
  uint32_t index;
  if (!t.free.empty()) {
    index = t.free.back();
    t.free.pop_back();
  } else {
    index = static_cast<uint32_t>(t.slots.size());
    t.slots.emplace_back();
  }
  t.slots[index].object = this;
  id_ = {index, t.slots[index].generation};
  t.live++;
}

Object::~Object() {
  auto& t = TheTable();
  Slot& slot = t.slots[id_.index];
  slot.object = nullptr;
  // A new generation makes every outstanding handle to this slot read as none.
  slot.generation++;
  t.free.push_back(id_.index);
  t.live--;
}

Object* Object::Resolve(ObjectId id) {
  if (!id) return nullptr;
  auto& t = TheTable();
  if (id.index >= t.slots.size()) return nullptr;
  const Slot& slot = t.slots[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}

size_t Object::LiveCount() { return TheTable().live; }

}  // namespace engine
