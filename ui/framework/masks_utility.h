#pragma once
// Bit masks of screen tags, and the authoring-time list of tag names.
#include <string>
#include <utility>
#include <vector>

namespace BriskTools::Menus {

struct MasksUtility {
    /// The greatest power of two not above the value and its 1-based bit
    /// number: 0 gives (0, 0), a negative value (0, 1), 4 gives (4, 3).
    static std::pair<int, int> GreaterPowerOfTwoAndIndex(int value);
    /// The 1-based numbers of the set bits of a positive mask, highest first;
    /// empty for 0 or a negative mask.
    static std::vector<int> MaskIndexes(int mask);
};

/// The tag names the authoring tools offer, one a line in a file of the
/// application's data folder. The game itself never writes it.
class MenuTags {
public:
    static MenuTags* Instance();
    static bool Exists() { return Instance() != nullptr; }
    static std::string SaveMenuTagsPath();
    /// Makes the instance with these tags and writes them to the file.
    static MenuTags* Create(std::vector<std::string> tags);
    /// Reads the file into a new instance, or creates one from the defaults.
    static MenuTags* CreateFromLoad(std::vector<std::string> defaultTags);

    std::vector<std::string> Tags;
};

}  // namespace BriskTools::Menus
