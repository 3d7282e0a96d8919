// The pictures on skin and world cards, as the shipped content names them:
// each is there and shows something, every world's cards are filmed from its
// models, and a model filmed on a see-through ground stands clear of the
// picture's edges, so nothing of it is cut off.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/content/content.h"
#include "engine/reflection/json.h"
#include "engine/render/texture.h"
#include "tests/game/game_fixture.h"

namespace GameTests {
namespace {

using Engine::Json;

/// Adds the sprite of every `_overview` within `j` to `names`.
void CollectOverviews(const Json& j, std::set<std::string>& names) {
    if (j.is_object()) {
        for (auto& [key, value] : j.items()) {
            if (key == "_overview" && value.is_object() && value.contains("$asset"))
                names.insert(value["$asset"].get<std::string>());
            else
                CollectOverviews(value, names);
        }
    } else if (j.is_array()) {
        for (const Json& v : j) CollectOverviews(v, names);
    }
}

Json Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    return Json::parse(in, nullptr, false);
}

/// Every sprite that a card shows: the `_overview` of any component or
/// asset in the baked scenes and assets.
std::set<std::string> CardPictures(const std::filesystem::path& content) {
    std::set<std::string> names;
    for (const char* folder : {"scenes", "assets"})
        for (auto& e : std::filesystem::directory_iterator(content / folder))
            if (e.path().extension() == ".json") CollectOverviews(Read(e.path()), names);
    return names;
}

struct CardPicturesTest : GameFixture {
    CardPicturesTest() {
        content = GARAGE_CONTENT_DIR;
        names = CardPictures(content);
        Restart();
    }
    std::set<std::string> names;

    /// The picture of a card's sprite; fails the test when it has none.
    const Engine::Texture* Picture(const std::string& name) {
        auto* sprite = Engine::ContentLibrary::Get().Load<Engine::Sprite>(name);
        if (!sprite || !sprite->GetTexture()) {
            ADD_FAILURE() << name << ": no sprite with a picture";
            return nullptr;
        }
        return sprite->GetTexture();
    }

    /// Whether the sprite NameIcon is a picture that the build filmed,
    /// pictures/Name.png, rather than a drawn icon.
    bool Filmed(const std::string& sprite) const {
        const std::string stem = sprite.substr(0, sprite.size() - std::string("Icon").size());
        return std::filesystem::exists(content / "pictures" / (stem + ".png"));
    }
};

TEST_F(CardPicturesTest, EveryCardPictureIsThereAndIsNotAllOneColour) {
    // The world cards, and a look of each kind and of the last level.
    for (const char* shipped :
         {"MeadowCardIcon", "DesertCardIcon", "HarbourCardIcon", "SnowPassCardIcon", "NightCityCardIcon",
          "MeadowLaneMain3BIcon", "DesertLaneDeluxe3Icon", "DesertLaneTop1AIcon", "HarbourLaneBottom2BIcon",
          "SnowPassLaneDeluxe1Icon", "MeadowWorker4DeluxeIcon", "HarbourWorker3AIcon", "SnowPassWorker2DeluxeIcon",
          "NightCityLaneTop3AIcon", "NightCityWorker4BIcon"})
        EXPECT_TRUE(names.count(shipped)) << shipped << " is on no card";
    for (const std::string& name : names) {
        const Engine::Texture* picture = Picture(name);
        if (!picture) continue;
        const std::vector<uint8_t>& px = picture->Pixels();
        if (px.empty()) {
            ADD_FAILURE() << name << ": its picture is missing";
            continue;
        }
        bool uniform = true;
        for (size_t i = 4; i < px.size() && uniform; ++i) uniform = px[i] == px[i % 4];
        EXPECT_FALSE(uniform) << name << " is all one colour";
    }
    for (const std::string& e : Errors()) ADD_FAILURE() << e;
}

TEST_F(CardPicturesTest, EveryCardOfEveryWorldIsFilmed) {
    // The worlds in their order, each with its own card on the worlds
    // screen and the lane and worker cards of its scene.
    const Json worlds = Read(content / "assets" / "Worlds.json");
    ASSERT_TRUE(worlds.contains("fields") && worlds["fields"].contains("m_levelsData"));
    size_t count = 0;
    for (const Json& ref : worlds.at("fields").at("m_levelsData")) {
        const std::string world = ref.at("$asset").get<std::string>();
        // at(): a missing field throws, which fails the test and names it.
        const Json data = Read(content / "assets" / (world + ".json")).at("fields");
        const std::string card = data.at("_overview").at("$asset").get<std::string>();
        EXPECT_TRUE(Filmed(card)) << world << ": its card " << card << " is not filmed";
        std::set<std::string> cards;
        CollectOverviews(
            Read(content / "scenes" / (data.at("m_sceneReference").at("scenePath").get<std::string>() + ".json")),
            cards);
        EXPECT_FALSE(cards.empty()) << world << ": its scene shows no card";
        for (const std::string& name : cards) EXPECT_TRUE(Filmed(name)) << world << ": " << name << " is not filmed";
        ++count;
    }
    EXPECT_GT(count, 0u) << "the sequence names no world";
}

TEST_F(CardPicturesTest, AModelOnASeeThroughGroundStandsClearOfEveryEdge) {
    size_t filmed = 0;
    for (const std::string& name : names) {
        const Engine::Texture* picture = Picture(name);
        if (!picture || picture->Pixels().empty()) continue;
        const std::vector<uint8_t>& px = picture->Pixels();
        const int w = picture->Width(), h = picture->Height();
        auto alpha = [&](int x, int y) { return px[(static_cast<size_t>(y) * w + x) * 4 + 3]; };
        // A world's view has its sky behind and no see-through ground.
        if (!Filmed(name)) continue;
        bool seeThrough = false, solid = false;
        for (size_t i = 3; i < px.size(); i += 4) seeThrough |= px[i] == 0, solid |= px[i] == 255;
        if (!seeThrough) continue;
        ++filmed;
        EXPECT_TRUE(solid) << name << ": nothing solid stands on its ground";
        int touching = 0;
        for (int x = 0; x < w; ++x) touching += (alpha(x, 0) != 0) + (alpha(x, h - 1) != 0);
        for (int y = 0; y < h; ++y) touching += (alpha(0, y) != 0) + (alpha(w - 1, y) != 0);
        EXPECT_EQ(touching, 0) << name << ": the model runs off the picture at " << touching << " edge pixels";
    }
    EXPECT_GT(filmed, 0u) << "no card shows a model on a see-through ground";
}

}  // namespace
}  // namespace GameTests
