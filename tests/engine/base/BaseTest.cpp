#include "engine/base/Background.h"
#include "engine/base/ScopeGuard.h"
#include "engine/base/Symbol.h"
#include "engine/device/Preferences.h"
#include "support/EngineTest.h"

#include <thread>

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Ear : Trackable {
    std::string& heard;
    char name;

    Ear(std::string& heard, char name) : heard(heard), name(name) {}
    void Hear() { heard += name; }
};

TEST(Events, AllowDuplicatesAndRemoveTheLatest) {
    std::string heard;
    Ear a(heard, 'a');
    Ear b(heard, 'b');
    Event<int> event;
    for (Ear* ear : {&a, &b, &a})
        event.Add(ear, &Ear::Hear);
    event.Remove(&a, &Ear::Hear);
    event.Raise(1);
    EXPECT_EQ(heard, "ab");
}

TEST(Events, WalkTheListAsItWasButSkipDestroyedOwners) {
    std::string heard;
    Ear a(heard, 'a');
    Ear removed(heard, 'r');
    Ear added(heard, 'n');
    auto destroyed = std::make_unique<Ear>(heard, 'd');
    Event<int> event;
    event.Add(&a, [&](int depth) {
        if (depth > 0)
            return;
        event.Remove(&removed, &Ear::Hear);
        event.Add(&added, &Ear::Hear);
        destroyed.reset();
        event.Raise(1);
    });
    event.Add(&removed, &Ear::Hear);
    event.Add(destroyed.get(), &Ear::Hear);
    event.Raise(0);
    EXPECT_EQ(heard, "nr");
}

// Short lists are searched, long ones indexed: both, and a long one that was copied for a raise.
TEST(Events, RemovingManyOneByOneKeepsTheOthersInOrder) {
    for (const std::size_t padding : {0, 40}) {
        SCOPED_TRACE(padding);
        std::string heard;
        std::vector<std::unique_ptr<Ear>> ears;
        for (char name = 'a'; name <= 'l'; ++name)
            ears.push_back(std::make_unique<Ear>(heard, name));
        for (std::size_t i = 0; i < padding; ++i)
            ears.push_back(std::make_unique<Ear>(heard, char('A' + i % 26)));
        Event<> event;
        std::string expected;
        const auto add = [&](std::size_t ear) {
            event.Add(ears[ear].get(), &Ear::Hear);
            expected += ears[ear]->name;
        };
        const auto remove = [&](std::size_t ear) {
            event.Remove(ears[ear].get(), &Ear::Hear);
            if (const auto latest = expected.rfind(ears[ear]->name); latest != std::string::npos)
                expected.erase(latest, 1);
        };
        for (std::size_t ear = 0; ear < ears.size(); ++ear)
            add(ear);
        event = Event<>(event);
        // Removals from the front, the back, of an ear twice in the list and of one no longer in it, past the point
        // where the gaps that they leave are closed, with additions between them.
        for (const auto& [removed, added] : std::vector<std::pair<std::vector<std::size_t>, std::vector<std::size_t>>>{
                 {{0, 1, 2}, {3}}, {{11, 3, 4, 4}, {0, 5}}, {{6, 7, 8, 3}, {}}, {{5, 0, 9}, {1, 2, 10}}}) {
            for (std::size_t ear : removed)
                remove(ear);
            for (std::size_t ear : added)
                add(ear);
            heard.clear();
            event.Raise();
            EXPECT_EQ(heard, expected);
            EXPECT_EQ(event.Count(), expected.size());
        }
    }
}

TEST(Symbols, AreOneForEachTextWhicheverThreadMadeThem) {
    const Symbol floor("floor");
    Symbol other;
    std::thread([&] { other = Symbol(std::string("fl") + "oor"); }).join();
    EXPECT_EQ(&other.Text(), &floor.Text());
    EXPECT_EQ(other, floor);
    EXPECT_EQ(floor, "floor");
    EXPECT_NE(floor, Symbol("Floor"));
    EXPECT_EQ(Symbol(), Symbol(""));
    EXPECT_TRUE(Symbol().IsEmpty());
}

TEST(JsonTree, KeepsOrderAndAllTheBitsOfIntegers) {
    const Json json = Json::Parse(R"({"z": 18446744073709551615, "a": [1.0, "é\n", null], "z": 9007199254740993})");
    EXPECT_EQ(json.Dump(), R"({"z":9007199254740993,"a":[1.0,"é\n",null]})");
    EXPECT_EQ(Json(0.1f).Dump(), "0.1");
    EXPECT_EQ(Json(kInfinity).Dump(), R"("Infinity")");
}

TEST(JsonTree, ARepeatedKeyKeepsItsPlaceInObjectsOfAnySize) {
    std::string members;
    for (int i = 0; i < 40; ++i)
        members += fmt::format(R"("k{}": [{}, {{"n": {{}}}}], )", i, i);
    const Json json = Json::Parse("{" + members + R"("k7": "again", "k39": null, "last": 1})");
    ASSERT_EQ(json.Size(), 41u);
    EXPECT_EQ(json.Members()[7].first, "k7");
    EXPECT_EQ(json["k7"].AsText(), "again");
    EXPECT_TRUE(json["k39"].IsNull());
    EXPECT_EQ(json["k38"].Dump(), R"([38,{"n":{}}])");
    EXPECT_EQ(json.Members().back().first, "last");
}

TEST(JsonTree, AStreamedListHandsOverItsItemsAsTheyAreRead) {
    std::vector<std::string> taken;
    const auto take = [&](Json& item) { taken.push_back(item.Dump()); };
    const Json rest = Json::ParseStreaming(
        R"({"before": 1, "objects": [{"a": [1, 2]}, 3, [4, [5]]], "other": {"objects": [6]}})", "objects", take);
    EXPECT_THAT(taken, ElementsAre(R"({"a":[1,2]})", "3", "[4,[5]]"));
    EXPECT_EQ(rest.Dump(), R"({"before":1,"objects":[],"other":{"objects":[6]}})");

    taken.clear();
    EXPECT_EQ(Json::ParseStreaming(R"([{"objects": [1]}])", "objects", take).Dump(), R"([{"objects":[1]}])");
    EXPECT_TRUE(taken.empty());
    EXPECT_THROW(Json::ParseStreaming(R"({"objects": [1], "objects": [2]})", "objects", take), JsonError);
    EXPECT_THROW(Json::ParseStreaming(R"({"objects": [1, }])", "objects", take), JsonError);
}

TEST(JsonTree, ReadsLeniently) {
    const Json json = Json::Parse(R"({"n": "12.7", "big": 1e99, "t": 5})");
    EXPECT_EQ(json["n"].AsInt(), 12);
    EXPECT_EQ(json["big"].AsInt(), INT_MAX);
    EXPECT_EQ(json["t"].AsText(), "5");
    EXPECT_EQ(json["missing"][3]["deeper"].AsText(), "");
    EXPECT_FALSE(Json::TryParse("{\"a\": 1} trailing"));
}

TEST(JsonTree, ANulByteIsRefusedWhereverItStands) {
    using namespace std::string_view_literals;
    for (const std::string_view text : {"123\0garbage"sv, "[1]\0"sv, "{\"a\": \"b\0c\"}"sv, "\0"sv}) {
        EXPECT_THAT([&] { Json::Parse(text); }, testing::ThrowsMessage<JsonError>(HasSubstr("NUL byte")))
            << testing::PrintToString(std::string(text));
        EXPECT_THROW(Json::ParseStreaming(text, "objects", [](Json&) {}), JsonError);
    }
    EXPECT_EQ(Json::Parse(R"(["\u0000"])")[0].AsText(), std::string(1, '\0'));
}

using Storage = Testing::EngineTest;

TEST_F(Storage, AFailedWriteLeavesTheOldFileAndNoLitter) {
    const std::string file = home.Write("folder/file.txt", "old");
    const ScopeGuard heal([] { Files::InjectWriteFailures({}); });
    Files::InjectWriteFailures([](const std::string&) { return true; });
    EXPECT_THROW(Files::Write(file, "new"), FileError);
    EXPECT_EQ(Files::ReadText(file), "old");
    EXPECT_THAT(Files::ListFiles(home / "folder"), ElementsAre("file.txt"));
}

TEST_F(Storage, ConfinedPathsCannotLeaveTheirFolder) {
    EXPECT_EQ(Paths::Confined("a/./b/../c.txt"), "a/c.txt");
    for (const char* path : {"", "/etc/passwd", "..", "a/../../b", "a\\..\\b"})
        EXPECT_FALSE(Paths::Confined(path)) << path;
}

TEST_F(Storage, PreferencesOutlastTheRunAndUnreadableOnesAreSetAside) {
    Preferences::SetInt("quality", 3);
    Restart();
    EXPECT_EQ(Preferences::GetInt("quality"), 3);
    EXPECT_EQ(Preferences::GetText("quality", "not a text"), "not a text");

    const std::string file = home.Write("config/preferences.json", "{\"quality\": ");
    Restart();
    EXPECT_FALSE(Preferences::Has("quality"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(file + ": parse error at line 1")));
    EXPECT_EQ(Files::ReadText(file + ".unreadable"), "{\"quality\": ");
}

TEST_F(Storage, BackgroundWorkHandsBackItsValueOrItsFailure) {
    const Background::Computation good([] { return 42; });
    const Background::Computation bad([this] { return Files::Read(home / "missing"); });
    EXPECT_FALSE(good.IsDone());
    ASSERT_TRUE(StepUntil([&] { return good.IsDone() && bad.IsDone(); }));
    EXPECT_EQ(good.Result(), 42);
    EXPECT_THROW(bad.Result(), FileError);
}

} // namespace
