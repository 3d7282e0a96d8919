#include "engine/core/ref.h"

#include <cassert>

namespace Engine {

Registry::Registry() : previous_(current_) {
    current_ = this;
}

Registry::~Registry() {
    if (current_ == this) current_ = previous_;
}

void Registry::Add(Entity& e) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    Slot& s = slots_[index];
    s.entity = &e;
    if (++s.generation == 0) s.generation = 1;  // 0 stays "never set"
    e.index_ = index;
    e.generation_ = s.generation;
}

void Registry::Remove(Entity& e) {
    if (e.generation_ == 0 || e.index_ >= slots_.size()) return;
    Slot& s = slots_[e.index_];
    if (s.entity != &e) return;
    s.entity = nullptr;
    if (++s.generation == 0) s.generation = 1;
    free_.push_back(e.index_);
}

Entity::Entity() {
    // Entities made with no engine running (a test of a plain value, say)
    // simply have no slot and cannot be referred to.
    if (Registry* r = Registry::Current()) r->Add(*this);
}

Entity::~Entity() {
    if (Registry* r = Registry::Current()) r->Remove(*this);
}

}  // namespace Engine
