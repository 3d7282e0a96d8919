#pragma once
// Per-run storage: what would otherwise be a static (a singleton's
// registration, a pool, a first-time flag) lives here, owned by the running
// engine, so that destroying the engine and making another is a true restart.

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

class Storage {
public:
    Storage() = default;
    ~Storage() { Clear(); }
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    /// The run's T, default-made on first use.
    template <class T>
    T& Get() {
        auto it = index_.find(std::type_index(typeid(T)));
        if (it != index_.end()) return *static_cast<T*>(items_[it->second]->Value());
        auto holder = std::make_unique<Holder<T>>();
        T* value = &holder->value;
        index_.emplace(std::type_index(typeid(T)), items_.size());
        items_.push_back(std::move(holder));
        return *value;
    }

    template <class T>
    T* Find() {
        auto it = index_.find(std::type_index(typeid(T)));
        return it == index_.end() ? nullptr : static_cast<T*>(items_[it->second]->Value());
    }

    /// Ends every value, last made first. A value's destructor may Find the
    /// others: those already ended read as absent.
    void Clear() {
        while (!items_.empty()) {
            std::unique_ptr<HolderBase> last = std::move(items_.back());
            items_.pop_back();
            std::erase_if(index_, [&](const auto& entry) { return entry.second == items_.size(); });
            last.reset();
        }
        index_.clear();
    }

private:
    struct HolderBase {
        virtual ~HolderBase() = default;
        virtual void* Value() = 0;
    };
    template <class T>
    struct Holder final : HolderBase {
        T value{};
        void* Value() override { return &value; }
    };
    std::vector<std::unique_ptr<HolderBase>> items_;     // creation order
    std::unordered_map<std::type_index, size_t> index_;  // look-up only, never iterated
};

}  // namespace Engine
