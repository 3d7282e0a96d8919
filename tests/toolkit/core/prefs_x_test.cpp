// Typed preference values: the stored encodings, byte for byte, and damaged values.
#include "toolkit/core/extensions/prefs_x.h"

#include "engine/storage/preferences.h"
#include "tests/toolkit/toolkit_fixture.h"

using namespace BriskTools::Core::Extensions;
using Engine::Preferences;

namespace {
// Each test begins with a fresh run, writes through PrefsX and then reads either through PrefsX or
// from the raw Preferences store. Looking at the raw store matters: a writer and a reader that
// share the same mistake would still agree with each other, but not with the expected bytes.
struct PrefsXTest : ToolkitTests::RunFixture {
    PrefsXTest() { Restart(); }
    static std::string Stored(const char* key) { return Preferences::Get().GetString(key); }
    // Expected values go through the same encoder that PrefsX uses, so they pin the bytes and not
    // the base64 text. The one literal in the array test pins the text.
    static std::string B64(std::vector<uint8_t> bytes) { return PrefsX::Base64Encode(bytes); }
};
}  // namespace

TEST_F(PrefsXTest, BooleansAreZeroOrOneAndOnlyOneReadsTrue) {
    PrefsX::SetBool("on", true);
    PrefsX::SetBool("off", false);
    // SetBool can give just 0 or 1, so the 2 is stored directly. It reads as false below, which
    // means GetBool compares with 1 and does not test for non-zero.
    Preferences::Get().SetInt("two", 2);
    EXPECT_EQ(Preferences::Get().GetInt("on"), 1);
    // The fallback of -1 tells a stored 0 from a key that was not written at all.
    EXPECT_EQ(Preferences::Get().GetInt("off", -1), 0);
    EXPECT_TRUE(PrefsX::GetBool("on"));
    EXPECT_FALSE(PrefsX::GetBool("two"));
    EXPECT_TRUE(PrefsX::GetBool("missing", true));
    EXPECT_FALSE(PrefsX::GetBool("off", true));
}

TEST_F(PrefsXTest, LongsAreStoredInTwoSignedHalves) {
    struct {
        int64_t value;
        // The halves are signed but must join as raw bits. 0xFFFFFFFF has low half -1 and high
        // half 0; sign-extending the low half while joining would give -1, the value of the case
        // before it.
        int32_t low, high;
    } cases[] = {{(int64_t(1) << 32) + 2, 2, 1}, {-1, -1, -1}, {int64_t(0xFFFFFFFF), -1, 0}, {INT64_MIN, 0, INT32_MIN}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.value);
        PrefsX::SetLong("n", c.value);
        EXPECT_EQ(Preferences::Get().GetInt("n_lowBits"), c.low);
        EXPECT_EQ(Preferences::Get().GetInt("n_highBits"), c.high);
        EXPECT_EQ(PrefsX::GetLong("n"), c.value);
    }
    EXPECT_EQ(PrefsX::GetLong("absent", -5), -5);
}

TEST_F(PrefsXTest, ArraysAreBase64OfATypeByteAndLittleEndianComponents) {
    PrefsX::SetFloatArray("f", {1.0f});
    // 1.0f is 0x3F800000, so after type byte 0 come 00 00 80 3F, lowest byte first.
    EXPECT_EQ(Stored("f"), B64({0x00, 0x00, 0x00, 0x80, 0x3F}));
    EXPECT_EQ(Stored("f"), "AAAAgD8=");
    PrefsX::SetIntArray("i", {1, -2});
    // Type byte 1, then four bytes for each number: -2 is 0xFFFFFFFE, stored as FE FF FF FF.
    EXPECT_EQ(Stored("i"), B64({0x01, 0x01, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF}));
    PrefsX::SetBoolArray("b", {true, false, true});
    // Type byte 2 is followed by a 32-bit count and then packed bits, lowest bit first: true,
    // false, true is binary 101, or 5. The count is needed because one data byte can stand for one
    // to eight values.
    EXPECT_EQ(Stored("b"), B64({0x02, 0x03, 0x00, 0x00, 0x00, 0x05}));
    PrefsX::SetStringArray("s", {"ab", ""});
    // Type byte 3 and one length byte for each string are encoded; the texts follow the bar as
    // plain joined text. The empty string exists just as its length 0.
    EXPECT_EQ(Stored("s"), B64({0x03, 0x02, 0x00}) + "|ab");
    // Lengths count 16-bit units: an e-acute is one, a character beyond the basic plane two.
    PrefsX::SetStringArray("u", {"\xc3\xa9t\xc3\xa9", "\xf0\x9f\x9a\x97", "x"});
    EXPECT_EQ(Stored("u"), B64({0x03, 0x03, 0x02, 0x01}) + "|\xc3\xa9t\xc3\xa9\xf0\x9f\x9a\x97x");
    EXPECT_EQ(PrefsX::GetStringArray("u"), (std::vector<std::string>{"\xc3\xa9t\xc3\xa9", "\xf0\x9f\x9a\x97", "x"}));
    PrefsX::SetVector2("v", {1.0f, 2.0f});
    EXPECT_EQ(Stored("v"), B64({0x00, 0, 0, 0x80, 0x3F, 0, 0, 0, 0x40}));
    // The constructor takes w first, but the components are stored as x, y, z, w, so the 1.0f ends
    // up in the last four bytes.
    PrefsX::SetQuaternion("q", Engine::Quaternion(1, 0, 0, 0));  // identity, w first in glm
    EXPECT_EQ(Stored("q"), B64({0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x3F}));
    // Empty arrays store the header alone.
    PrefsX::SetColorArray("e", {});
    EXPECT_EQ(Stored("e"), B64({0x07}));
    PrefsX::SetBoolArray("eb", {});
    EXPECT_EQ(Stored("eb"), B64({0x02, 0, 0, 0, 0}));
    EXPECT_TRUE(PrefsX::GetColorArray("e").empty());
    EXPECT_TRUE(PrefsX::GetBoolArray("eb").empty());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PrefsXTest, EveryKindReadsBackWhatItWrote) {
    PrefsX::SetVector3Array("v3", {{1, 2, 3}, {-4, 0.5f, 1e-8f}});
    PrefsX::SetColor("c", {0.1f, 0.2f, 0.3f, 0.4f});
    // The bar inside "a|b" must not be taken for the separator. Base64 has no bar in its alphabet,
    // so the first one in the stored value ends the header. 255 is the longest length one byte can
    // hold.
    PrefsX::SetStringArray("s", {"a|b", "", "\xc3\xa9t\xc3\xa9", std::string(255, 'x')});
    std::vector<bool> bits(19, false);
    // Nineteen bits take three bytes. Indexes 0 and 8 are the lowest bits of the first two, and 18
    // is the last bit used in the third, so a slip at a byte edge would show.
    bits[0] = bits[8] = bits[18] = true;
    PrefsX::SetBoolArray("b", bits);
    Frame();
    Restart();  // the store persists across runs
    EXPECT_EQ(PrefsX::GetVector3Array("v3"), (std::vector<Engine::Vector3>{{1, 2, 3}, {-4, 0.5f, 1e-8f}}));
    Engine::Color c = PrefsX::GetColor("c");
    EXPECT_EQ(c.r, 0.1f);
    EXPECT_EQ(c.a, 0.4f);
    EXPECT_EQ(PrefsX::GetStringArray("s"),
              (std::vector<std::string>{"a|b", "", "\xc3\xa9t\xc3\xa9", std::string(255, 'x')}));
    EXPECT_EQ(PrefsX::GetBoolArray("b"), bits);
}

TEST_F(PrefsXTest, MissingAndShortValuesGiveTheirFallbacks) {
    EXPECT_EQ(PrefsX::GetQuaternion("none"), Engine::Quaternion(1, 0, 0, 0));
    EXPECT_EQ(PrefsX::GetVector3("none", {7, 8, 9}), Engine::Vector3(7, 8, 9));
    PrefsX::SetVector2("two", {1, 2});
    // The key exists but holds two components where three are needed. The result is all zeros,
    // since the caller's default is for a missing key.
    EXPECT_EQ(PrefsX::GetVector3("two", {7, 8, 9}), Engine::Vector3(0)) << "a short value is not the default";
    // The arguments are the fill value and then the size: three entries of 4.
    EXPECT_EQ(PrefsX::GetIntArray("none", 4, 3), (std::vector<int32_t>{4, 4, 4}));
    EXPECT_EQ(PrefsX::GetBoolArray("none", true, 2), (std::vector<bool>{true, true}));
    EXPECT_TRUE(PrefsX::GetFloatArray("none").empty());
    // A count past the stored bits reads the missing ones as false.
    Preferences::Get().SetString("long", B64({0x02, 10, 0, 0, 0, 0xFF}));
    std::vector<bool> padded(10, true);
    padded[8] = padded[9] = false;
    EXPECT_EQ(PrefsX::GetBoolArray("long"), padded);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PrefsXTest, DamagedOrMistypedArraysLogAndReadEmpty) {
    // The four count bytes read as a signed number give -1.
    std::vector<uint8_t> negative{0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0x01};
    // This count is 0x7FFFFFFF, or 2147483647, with a single data byte behind it. It must be
    // refused before space is made for that many entries, unlike the slightly long count in the
    // test above.
    std::vector<uint8_t> absurd{0x02, 0xFF, 0xFF, 0xFF, 0x7F, 0x01};
    struct Case {
        const char* what;
        std::string stored;
        // Returning the size lets getters with different element types share one table.
        std::function<size_t()> read;
        std::string error;
    } cases[] = {
        {"bad base64", "A*A=", [] { return PrefsX::GetFloatArray("k").size(); }, "Corrupt preference file for k"},
        {"empty data", "", [] { return PrefsX::GetIntArray("k").size(); }, "Corrupt preference file for k"},
        {"partial element", B64({0x00, 1, 2}), [] { return PrefsX::GetFloatArray("k").size(); },
         "Corrupt preference file for k"},
        {"float read as int", B64({0x00, 0, 0, 0x80, 0x3F}), [] { return PrefsX::GetIntArray("k").size(); },
         "k is not a Int32 array"},
        {"short bools", B64({0x02, 1}), [] { return PrefsX::GetBoolArray("k").size(); },
         "Corrupt preference file for k"},
        {"negative count", B64(negative), [] { return PrefsX::GetBoolArray("k").size(); },
         "Corrupt preference file for k"},
        {"absurd count", B64(absurd), [] { return PrefsX::GetBoolArray("k").size(); }, "Corrupt preference file for k"},
        {"ints read as bools", B64({0x01, 0, 0, 0, 0}), [] { return PrefsX::GetBoolArray("k").size(); },
         "k is not a boolean array"},
        {"no separator", B64({0x03, 0x01}), [] { return PrefsX::GetStringArray("k").size(); },
         "Corrupt preference file for k"},
        {"string past the end", B64({0x03, 0x05}) + "|ab", [] { return PrefsX::GetStringArray("k").size(); },
         "Corrupt preference file for k"},
        {"length splitting a character", B64({0x03, 0x01}) + "|\xf0\x9f\x9a\x97",
         [] { return PrefsX::GetStringArray("k").size(); }, "Corrupt preference file for k"},
        {"bools read as strings", B64({0x02, 0, 0, 0, 0}) + "|", [] { return PrefsX::GetStringArray("k").size(); },
         "k is not a string array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases reuse key "k" and the log is emptied each time, so the comparison below
        // demands exactly one error, from this case alone.
        log.clear();
        Preferences::Get().SetString("k", c.stored);
        EXPECT_EQ(c.read(), 0u);
        EXPECT_EQ(Errors(), std::vector<std::string>{c.error});
        EXPECT_EQ(Stored("k"), c.stored) << "reading never changes the stored value";
    }
}

TEST_F(PrefsXTest, AStringArrayWithATooLongEntryIsRefusedWhole) {
    PrefsX::SetStringArray("s", {"kept"});
    // The valid "a" is not stored either: the lengths are checked before the old value is
    // replaced.
    EXPECT_FALSE(PrefsX::SetStringArray("s", {"a", std::string(256, 'x')}));
    EXPECT_EQ(Errors(), std::vector<std::string>{"Strings cannot be longer than 255 characters when setting s"});
    EXPECT_EQ(PrefsX::GetStringArray("s"), std::vector<std::string>{"kept"});
    std::string acutes;
    // The limit counts 16-bit units and not bytes: 255 accented letters take 510 bytes and still
    // fit, while one more makes 256 units and is refused.
    for (int i = 0; i < 255; ++i) acutes += "\xc3\xa9";
    EXPECT_TRUE(PrefsX::SetStringArray("s", {acutes})) << "255 units in 510 bytes";
    EXPECT_FALSE(PrefsX::SetStringArray("s", {acutes + "\xc3\xa9"}));
}

TEST_F(PrefsXTest, ShowArrayTypeNamesTheStoredType) {
    PrefsX::SetVector2Array("v", {{1, 2}});
    PrefsX::ShowArrayType("v");
    EXPECT_TRUE(Logged("v is a Vector2 array"));
}
