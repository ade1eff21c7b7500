#include "engine/base/RefCounted.h"

#include <vector>

namespace engine {
namespace {

/// Never destroyed, so that static objects may let go of what they hold at exit.
std::vector<RefCounted*>& unheld() {
    static auto* const objects = new std::vector<RefCounted*>;
    return *objects;
}

}  // namespace

void RefCounted::freeUnlessHeld() {
    if (!std::exchange(awaitsCollection_, true)) unheld().push_back(this);
}

void RefCounted::collect() {
    auto& objects = unheld();
    // The list grows as destructors let go of further objects.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0; i < objects.size(); ++i) {
        RefCounted* const object = objects[i];
        if (object->holders_ == 0) {
            delete object;
        } else {
            object->awaitsCollection_ = false;
        }
    }
    objects.clear();
}

}  // namespace engine
