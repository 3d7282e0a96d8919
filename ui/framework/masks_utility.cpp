/*
 * Splits an integer mask into its set bits by taking off the greatest power of two again and
 * again. Apart from that, it keeps one list of tag names in the current runtime's storage, filled
 * from a text file or from given defaults.
 */
#include "ui/framework/masks_utility.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/log.h"
#include "engine/runtime.h"

namespace BriskTools::Menus {

std::pair<int, int> MasksUtility::GreaterPowerOfTwoAndIndex(int value) {
    if (value < 0) return {0, 1};
    if (value == 0) return {0, 0};
    int power = 1, index = 1;
    // Comparing with half the value keeps the doubling from overflowing near the largest int. For
    // 5, half is 2, so power goes 1, 2, 4 and stops with index 3.
    while (power <= value / 2) {
        power *= 2;
        ++index;
    }
    return {power, index};
}

std::vector<int> MasksUtility::MaskIndexes(int mask) {
    std::vector<int> out;
    // Each round removes the highest set bit: 10 gives index 4 and leaves 2, which gives index 2
    // and leaves 0.
    while (mask > 0) {
        auto [power, index] = GreaterPowerOfTwoAndIndex(mask);
        out.push_back(index);
        mask -= power;
    }
    return out;
}

namespace {
struct TagsSlot {
    std::unique_ptr<MenuTags> instance;
};
TagsSlot& Slot() {
    return Engine::Runtime::Current().GetStorage().Get<TagsSlot>();
}
}  // namespace

MenuTags* MenuTags::Instance() {
    // Slot() needs a current runtime, so its absence is handled first and reads as no instance.
    Engine::Runtime* rt = Engine::Runtime::TryCurrent();
    return rt ? Slot().instance.get() : nullptr;
}

std::string MenuTags::SaveMenuTagsPath() {
    return Engine::Runtime::Current().GetOptions().dataDir.string() + "/BriskTools/MenuManager/Tags.txt";
}

MenuTags* MenuTags::Create(std::vector<std::string> tags) {
    auto& slot = Slot();
    slot.instance = std::make_unique<MenuTags>();
    slot.instance->Tags = std::move(tags);
    // Without a data folder the tags live in memory only.
    if (Engine::Runtime::Current().GetOptions().dataDir.empty()) return slot.instance.get();
    const std::filesystem::path path = SaveMenuTagsPath();
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const auto& t : slot.instance->Tags) out << t << '\n';
    // A folder that could not be made also ends up here, as a file that did not open. The instance
    // is returned all the same.
    if (!out) Engine::Log::Error("MenuTags: could not write {0}", path.string());
    return slot.instance.get();
}

MenuTags* MenuTags::CreateFromLoad(std::vector<std::string> defaultTags) {
    std::ifstream in(SaveMenuTagsPath(), std::ios::binary);
    // With no readable file the defaults become the list, and Create writes them out for the next
    // load.
    if (!in) return Create(std::move(defaultTags));
    auto& slot = Slot();
    slot.instance = std::make_unique<MenuTags>();
    for (std::string line; std::getline(in, line);) slot.instance->Tags.push_back(line);
    return slot.instance.get();
}

}  // namespace BriskTools::Menus
