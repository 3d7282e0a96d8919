#pragma once
// List functions. The random ones draw from the run's shared generator, or from
// a generator made for the call from a seed, so equal seeds give equal results.
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/runtime.h"

namespace BriskTools::Core::Extensions {

struct ListX {
    static constexpr const char* EmptyListMessage = "Can't get a random item from an empty list !";

    template <class T>
    static void AddIfNotContains(std::vector<T>& list, const T& item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }
    template <class T>
    static void AddIfNotContains(std::vector<T>& list, const std::vector<T>& items) {
        for (const T& item : items) AddIfNotContains(list, item);
    }
    template <class T>
    static void RemoveIfContains(std::vector<T>& list, const T& item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it != list.end()) list.erase(it);
    }
    template <class T>
    static void RemoveIfContains(std::vector<T>& list, const std::vector<T>& items) {
        for (const T& item : items) RemoveIfContains(list, item);
    }
    template <class T>
    static T& FirstItem(std::vector<T>& list) {
        return list.at(0);
    }
    template <class T>
    static T& LastItem(std::vector<T>& list) {
        return list.at(list.size() - 1);
    }

    template <class T>
    static int RandomIndex(const std::vector<T>& list) {
        return Draw(list, Engine::Runtime::Current().GetRandom());
    }
    template <class T>
    static int RandomIndex(const std::vector<T>& list, int seed) {
        Engine::Random rng(Seed(seed));
        return Draw(list, rng);
    }
    template <class T>
    static const T& RandomItem(const std::vector<T>& list) {
        return list[static_cast<size_t>(RandomIndex(list))];
    }
    template <class T>
    static const T& RandomItem(const std::vector<T>& list, int seed) {
        return list[static_cast<size_t>(RandomIndex(list, seed))];
    }

    /// From the last position down to 1, swap with a position in [0, position].
    template <class T>
    static void Shuffle(std::vector<T>& list, int seed) {
        Engine::Random rng(Seed(seed));
        ShuffleWith(list, rng);
    }
    /// Seeded from the wall clock, which the host gives, so seeded runs repeat.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        Engine::Random rng(ClockSeed());
        ShuffleWith(list, rng);
    }

    /// Seeds 0, 1, 2... visit every element once per list length, in an order
    /// that changes from one block of seeds to the next.
    template <class T>
    static T ShuffleRandomItem(const std::vector<T>& list, int seed) {
        if (list.empty()) throw std::out_of_range(EmptyListMessage);
        const int count = static_cast<int>(list.size());
        std::vector<T> copy = list;
        Shuffle(copy, seed / count);
        return copy[static_cast<size_t>(((seed % count) + count) % count)];
    }

    static uint64_t Seed(int seed) { return static_cast<uint64_t>(static_cast<uint32_t>(seed)); }
    static uint64_t ClockSeed() { return static_cast<uint64_t>(Engine::Time::Wall() * 1000.0); }

private:
    template <class T>
    static int Draw(const std::vector<T>& list, Engine::Random& rng) {
        if (list.empty()) throw std::out_of_range(EmptyListMessage);
        return rng.Range(0, static_cast<int32_t>(list.size()));
    }
    template <class T>
    static void ShuffleWith(std::vector<T>& list, Engine::Random& rng) {
        for (int position = static_cast<int>(list.size()) - 1; position >= 1; --position) {
            int j = rng.Range(0, position + 1);
            std::swap(list[static_cast<size_t>(position)], list[static_cast<size_t>(j)]);
        }
    }
};

}  // namespace BriskTools::Core::Extensions
