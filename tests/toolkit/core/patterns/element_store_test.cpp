// Element stores: a saveable store keeps each element's state as JSON text
// in one file, and stores of one save name share it.
#include <gtest/gtest.h>

#include "tests/toolkit/toolkit_fixture.h"
#include "toolkit/core/patterns/datastores/store.h"

namespace {

using namespace BriskTools::Core::DesignPatterns::Datastores;

// The saved form of one Purse. The name given to Field is the key in the JSON text, as in
// {"coins":12}, so renaming it would leave the values in existing files unread.
struct CoinsSave final : ElementSaveable<>::ElementSave {
    static void Describe(Engine::TypeBuilder<CoinsSave>& type) {
        type.Name("Tests.CoinsSave").Base<ElementSaveable<>::ElementSave>();
        type.Field("coins", &CoinsSave::coins);
    }
    int32_t coins = 0;
};

class Purse final : public ElementSaveable<CoinsSave> {
public:
    static void Describe(Engine::TypeBuilder<Purse>& type) {
        type.Name("Tests.Purse").Base<ElementSaveable<CoinsSave>>();
    }
    int coins = 0;
    std::vector<std::string> loads;  // "none" or the coins read

protected:
    // The record is null when the store has no usable entry for this element. Coins then go back
    // to 0, and "none" in the list tells a missing entry from a saved zero, which would be noted
    // as "0".
    void FromElementSave(const CoinsSave* record) override {
        loads.push_back(record ? std::to_string(record->coins) : "none");
        coins = record ? record->coins : 0;
    }
    // The counterpart of FromElementSave: Save on the store obtains each element's state through
    // it, so a field left out here would not reach the file.
    CoinsSave ToElementSave() const override {
        CoinsSave s;
        s.coins = coins;
        return s;
    }
};

class Purses final : public StoreSaveable<Purse> {
public:
    static void Describe(Engine::TypeBuilder<Purses>& type) { type.Name("Tests.Purses").Base<StoreSaveable<Purse>>(); }
};

struct ElementStoreTest : ToolkitTests::RunFixture {
    void SetUp() override { Restart(); }

    // The guid ties an element to its saved entry, while the name serves lookups only. A test can
    // therefore build new elements after Restart and find the old state by repeating the guids.
    static Purse& MakePurse(const std::string& guid, const std::string& name) {
        Purse& p = Engine::Asset::Make<Purse>(name);
        p.guid = guid;
        p._name = name;
        return p;
    }
    // The store is returned uninitialized, so that a test can prepare files or callbacks before it
    // calls Initialize. Null entries are passed on as they are, which the test of Check relies on.
    static Purses& MakeStore(const std::string& saveName, std::initializer_list<Purse*> purses) {
        Purses& store = Engine::Asset::Make<Purses>("Purses");
        store.saveName = saveName;
        for (Purse* p : purses) store.AddElement(p);
        return store;
    }
};

TEST_F(ElementStoreTest, StatesAreSavedByGuidAndReadBackInTheNextRun) {
    Purse& red = MakePurse("guid-red", "Red");
    Purse& blue = MakePurse("guid-blue", "Blue");
    Purses& store = MakeStore("purses", {&red, &blue});
    store.Initialize();  // no file yet
    EXPECT_EQ(red.loads, (std::vector<std::string>{"none"}));
    EXPECT_TRUE(blue.IsInitialized());
    EXPECT_EQ(store.GetElementByGuid("guid-blue"), &blue);
    EXPECT_EQ(store.GetElementByName("Red"), &red);
    EXPECT_EQ(store.GetElementByName("Green"), nullptr);

    red.coins = 12;
    store.Save();
    // Each value is JSON kept as text inside the outer JSON, hence the escaped quotes. Entries
    // follow the order in which the elements were added, and blue is written with 0 although it
    // was never changed.
    EXPECT_EQ(ReadFile(data / "purses.save"), R"({"datas":[{"guid":"guid-red","value":"{\"coins\":12}"},)"
                                              R"({"guid":"guid-blue","value":"{\"coins\":0}"}]})");

    Restart();
    Purse& red2 = MakePurse("guid-red", "Red");
    Purse& green = MakePurse("guid-green", "Green");  // added since the save
    // Store and purses are new objects here, so red2 can only get its 12 through the guid in the
    // file. No entry exists for green, which receives null.
    MakeStore("purses", {&red2, &green}).Initialize();
    EXPECT_EQ(red2.loads, (std::vector<std::string>{"12"}));
    EXPECT_EQ(green.loads, (std::vector<std::string>{"none"}));
}

TEST_F(ElementStoreTest, StoresOfOneSaveNameShareTheFileAndKeepEachOthersEntries) {
    Purse& a = MakePurse("a", "A");
    Purse& b = MakePurse("b", "B");
    Purses& first = MakeStore("shared", {&a});
    Purses& second = MakeStore("shared", {&b});
    first.Initialize();
    second.Initialize();
    // Both stores work on one record. With a record each, the second Save would write the file
    // without a's coins, and a2 would read 0 in the next run.
    EXPECT_EQ(first.GetStoreSave(), second.GetStoreSave());
    a.coins = 1;
    first.Save();
    b.coins = 2;
    second.Save();  // written from one record: a's entry stays

    Restart();
    Purse& a2 = MakePurse("a", "A");
    Purse& b2 = MakePurse("b", "B");
    MakeStore("shared", {&a2, &b2}).Initialize();
    EXPECT_EQ(a2.coins, 1);
    EXPECT_EQ(b2.coins, 2);
}

TEST_F(ElementStoreTest, AfterInitializationRunsOnceWhenReadyAndAtOnceAfterwards) {
    Purse& p = MakePurse("p", "P");
    Purses& store = MakeStore("wait", {&p});
    int calls = 0;
    // The store is not ready yet, so the callback is kept and nothing runs now. The first
    // Initialize calls it, and the second must not call it again.
    p.AfterInitialization(&store, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    store.Initialize();
    store.Initialize();
    EXPECT_EQ(calls, 1);
    // With the store ready, the callback runs inside this very call, so the count reaches 2
    // without another Initialize or a frame.
    p.AfterInitialization(&store, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
}

TEST_F(ElementStoreTest, AnUnreadableEntryStartsItsElementAfreshAndTheCheckNamesBadLists) {
    // The file itself is valid JSON. Only the inner text "{coins" cannot be parsed, so the failure
    // concerns this one entry: one error is logged and the element is loaded as if it had none.
    WriteFile(data / "bad.save", R"({"datas":[{"guid":"p","value":"{coins"}]})");
    Purse& p = MakePurse("p", "P");
    Purses& store = MakeStore("bad", {&p});
    store.Initialize();
    EXPECT_EQ(p.loads, (std::vector<std::string>{"none"}));
    EXPECT_EQ(Errors().size(), 1u);

    Purse& twin = MakePurse("p", "Twin");
    // One list with three mistakes: twin repeats the guid p, the last entry is null, and the save
    // name is empty.
    Purses& listed = MakeStore("", {&p, &twin, nullptr});
    std::vector<std::string> problems;
    listed.Check([&](std::string_view field, std::string_view problem) {
        // A string_view owns no text, so both parts are copied into a string that can be kept
        // after the callback.
        problems.push_back(std::string(field) + ": " + std::string(problem));
    });
    // Entries are counted from zero, so the null after p and twin is entry 2. All problems are
    // reported in one pass, not just the first.
    EXPECT_EQ(problems,
              (std::vector<std::string>{"elements: two elements have the guid p", "elements: entry 2 names no element",
                                        "saveName: is empty: the store would save under a new name every run"}));
    std::string guid = Element::NewGuid();
    // A guid in text form has 32 hex digits and 4 dashes. The groups of 8 and 4 digits with their
    // dashes take indices 0 to 13, so index 14 holds the version digit, 4 for a random guid.
    EXPECT_EQ(guid.size(), 36u);
    EXPECT_EQ(guid[8], '-');
    EXPECT_EQ(guid[14], '4');
}

}  // namespace
