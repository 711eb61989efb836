#include "engine/ObjectId.h"

#include <vector>

namespace vellomir {

namespace {

struct SlotTable {
    std::vector<std::uint32_t> generations; // current generation of every slot ever used
    std::vector<std::uint32_t> freeSlots;
    std::uint32_t live = 0;
};

// The one piece of engine state that outlives its runtime on purpose: an id is never handed out twice in
// one process. A handle can outlive its game (the headless autoplayer's hand carries its handles from one
// day's game into the next); a table started afresh with every runtime would let such a handle name the
// object the next game builds in the same place.
SlotTable& Table() {
    static SlotTable table;
    return table;
}

} // namespace

ObjectSlot::ObjectSlot() {
    SlotTable& table = Table();
    if (table.freeSlots.empty()) {
        table.generations.push_back(1);
        id_ = ObjectId{static_cast<std::uint32_t>(table.generations.size() - 1), 1};
    } else {
        const std::uint32_t index = table.freeSlots.back();
        table.freeSlots.pop_back();
        id_ = ObjectId{index, table.generations[index]};
    }
    ++table.live;
}

ObjectSlot::~ObjectSlot() {
    SlotTable& table = Table();
    std::uint32_t& generation = table.generations[id_.index];
    generation = generation == UINT32_MAX ? 1 : generation + 1; // 0 stays reserved for "nothing"
    table.freeSlots.push_back(id_.index);
    --table.live;
}

bool ObjectSlot::IsLive(ObjectId id) {
    const SlotTable& table = Table();
    return id.generation != 0 && id.index < table.generations.size() &&
           table.generations[id.index] == id.generation;
}

std::uint32_t ObjectSlot::LiveCount() {
    return Table().live;
}

} // namespace vellomir
