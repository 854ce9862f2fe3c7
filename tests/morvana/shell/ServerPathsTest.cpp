/*
 * Checks how a server path key turns into an address, against three JSON tables written before the
 * launch. One test asks through ServerPathObject, which goes over the registered tables in turn,
 * and compares both the path and the errors logged on the way. The other loads the first table by
 * itself and picks the release or the debug suffix in the call.
 */
#include "morvana/shell/sources/ServerPaths.h"

#include "engine/assets/Resources.h"
#include "engine/device/Device.h"
#include "support/DataFolderTest.h"

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Three tables among the resources, read in the order of their names: the first is saved for debugging, and the
/// third has the first one's name.
class ServerPathsTest : public Testing::DataFolderTest {
protected:
    ServerPathsTest() {
        // The orphan item names a base that this table does not have, so the item is found here
        // but gives no address. An address is the base joined to postPath: "/rel" and "/pictures"
        // give "/rel/pictures" under the read-only data folder.
        AddFile("../resources/paths/A.json",
                R"({"type": "ServerPathSO", "serverDbName": "Main", "useReleasePath": false,
            "baseServerList": [
              {"name": "web", "pathType": "CustomWebPath", "postPathRelease": "https://r.test/", "postPathDebug": "https://d.test/"},
              {"name": "data", "pathType": "StreamingAssetPath", "postPathRelease": "/rel", "postPathDebug": "/dbg"}],
            "serverPathList": [
              {"name": "catalogue", "basePathName": "web", "postPath": "catalogue.xml"},
              {"name": "pictures", "basePathName": "data", "postPath": "/pictures"},
              {"name": "orphan", "basePathName": "nowhere", "postPath": "x"}]})");
        AddFile("../resources/paths/B.json", R"({"type": "ServerPathSO", "serverDbName": "Extra",
            "baseServerList": [{"name": "web", "pathType": "CustomWebPath", "postPathRelease": "https://b.test/"}],
            "serverPathList": [
              {"name": "login", "basePathName": "web", "postPath": "login"},
              {"name": "orphan", "basePathName": "web", "postPath": "orphan"}]})");
        AddFile("../resources/paths/C.json", R"({"type": "ServerPathSO", "serverDbName": "Main",
            "baseServerList": [{"name": "web", "pathType": "CustomWebPath", "postPathRelease": "https://c.test/"}],
            "serverPathList": [{"name": "twin", "basePathName": "web", "postPath": "twin"}]})");
        Launch();
    }
};

TEST_F(ServerPathsTest, AKeyResolvesInTheFirstTableThatHasItAndTheOthersSayWhatTheyLack) {
    const struct {
        const char* key;
        std::string path;
        std::vector<std::string> errors;
    } cases[] = {
        // Loaded by the registry, a table saved for debugging gives its release addresses.
        {"catalogue", "https://r.test/catalogue.xml", {}},
        {"pictures", Device::Current().folders.readOnlyData + "/rel/pictures", {}},
        {"login", "https://b.test/login", {"Cant find path item : login"}},
        {"orphan", "https://b.test/orphan", {"Cant find path a server base for item : orphan"}},
        // The third table has the name of the first, and is not used.
        {"twin", "", {"Cant find path item : twin", "Cant find path item : twin"}},
    };
    for (const auto& [key, path, errors] : cases) {
        SCOPED_TRACE(key);
        EXPECT_EQ(ServerPathObject{key}.GetPath(), path);
        // Taking the errors empties the list, so the next key is compared with its own errors
        // alone.
        EXPECT_EQ(TakeErrors(), errors);
    }
    // One warning after five lookups: the tables are registered once, not again for each key.
    EXPECT_THAT(TakeWarnings(), ElementsAre("Server DB already exits in list : Main"));
}

TEST_F(ServerPathsTest, ATableAskedDirectlyGivesTheSuffixAskedFor) {
    const auto table = Resources::Load<ServerPathSO>("paths/A");
    ASSERT_TRUE(table);
    // The argument decides here, whatever the table's own useReleasePath says.
    EXPECT_EQ(table->GetPath("catalogue", false), "https://d.test/catalogue.xml");
    EXPECT_EQ(table->GetPath("catalogue", true), "https://r.test/catalogue.xml");
    // Names are compared with their case, and a miss gives an empty path together with an error.
    EXPECT_EQ(table->GetPath("Catalogue", true), "");
    EXPECT_THAT(TakeErrors(), ElementsAre("Cant find path item : Catalogue"));
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

} // namespace
