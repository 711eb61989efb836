#include "engine/ClassStates.h"

namespace vellomir {

// Filled while the program starts (every struct type registers from its slot number's initialiser) and
// only read afterwards.
std::vector<ClassStates::Maker>& ClassStates::Makers() {
    static std::vector<Maker> makers;
    return makers;
}

ClassStates::ClassStates() {
    slots_.reserve(Makers().size());
    for (const Maker make : Makers()) {
        slots_.push_back(make());
    }
}

std::size_t ClassStates::Register(Maker make) {
    Makers().push_back(make);
    return Makers().size() - 1;
}

void ClassStates::ResetForSceneBuild() {
    for (const std::unique_ptr<Slot>& slot : slots_) {
        if (slot->resetOn == ResetOn::sceneBuild) {
            slot->Reset();
        }
    }
}

} // namespace vellomir
