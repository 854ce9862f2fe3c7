#include "morvana/cache/DownloadCacheFactory.h"

#include "support/EngineTest.h"
#include "support/TestServer.h"

using namespace Engine;
using namespace Morvana;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using Testing::TestServer;
using Fault = TestServer::Fault;

namespace {

class DownloadCacheTest : public Testing::EngineTest {
protected:
    ~DownloadCacheTest() override { Files::InjectWriteFailures({}); }

    std::shared_ptr<DownloadCacheItem> Run(std::shared_ptr<DownloadCacheItem> item) {
        int calls = 0;
        item->onFinishedDelegate = [&](DownloadCacheItem&) { ++calls; };
        item->Process();
        EXPECT_EQ(calls, 0);
        EXPECT_TRUE(StepUntil([&] { return item->IsDone(); }));
        EXPECT_EQ(calls, 1);
        return item;
    }

    std::shared_ptr<DownloadCacheItem> Fetch(const std::string& path, const std::string& tag = "T") {
        return Run(cache->Download(server.Url(path), tag));
    }

    void Reopen() {
        Restart();
        cache = Spawn<DownloadCacheFactory>();
    }

    /// Adds an entry that was last read `age` ago.
    void Store(const std::string& url, const std::string& tag, std::size_t size, std::chrono::hours age = {}) {
        const auto entry = cache->GetCacheEntry(url, tag);
        entry->WriteCache(Bytes(size));
        entry->LastAccessTimeUtc -= age;
    }

    std::string Stored(const std::string& path) { return cache->GetCacheEntryDataAsText(server.Url(path), "T"); }
    std::vector<std::string> FileNames() const { return Files::ListFiles(Paths::Parent(cache->DataBasePath())); }

    TestServer server;
    Ref<DownloadCacheFactory> cache = Spawn<DownloadCacheFactory>();
};

TEST_F(DownloadCacheTest, TransfersOnlyWhatHasChangedAlsoAfterReopening) {
    const auto version = [](std::string body, std::string tag, std::string day) {
        return TestServer::Reply{.body = body,
                                 .headers = {{"ETag", tag}, {"Last-Modified", day + " Jan 2024 10:00:00 GMT"}}};
    };
    const std::pair<TestServer::Reply, int> steps[] = {
        {version("one", "a", "01"), 1},   {version("one", "a", "01"), 1},   {version("two", "b", "01"), 2},
        {version("three", "b", "01"), 3}, {version("THREE", "b", "02"), 4}, {version("THREE", "-1", "02"), 4}};
    int transfersBefore = 0;
    for (const auto& [reply, transfers] : steps) {
        server.Answer("/file", reply);
        Stored("/file"); // The kept text must not outlive its file.
        const auto item = Fetch("/file");
        EXPECT_EQ(item->DataAsText(), reply.body);
        EXPECT_TRUE(item->IsUpToDate());
        EXPECT_EQ(item->IsFromCache(), transfers == std::exchange(transfersBefore, transfers));
        EXPECT_EQ(server.Count("GET", "/file"), transfers) << reply.body;
        Reopen();
    }
    EXPECT_THAT(FileNames(), testing::UnorderedElementsAre("Cache.xml", testing::MatchesRegex("[0-9a-f]{32}\\.dat")));
}

TEST_F(DownloadCacheTest, AFailedTransferServesTheStoredCopyOrIsAnError) {
    const std::pair<TestServer::Reply, int> failures[] = {{{401, "denied"}, 401},
                                                          {{404, "missing"}, 404},
                                                          {{500, "broken"}, 500},
                                                          {{.body = "0123456789", .fault = Fault::CutShort}, -1},
                                                          {{.status = 302, .headers = {{"Location", "/kept"}}}, -1},
                                                          {{.fault = Fault::Stall}, -1}};
    server.Serve("/kept", "old");
    Fetch("/kept");
    for (const auto& [reply, status] : failures) {
        SCOPED_TRACE(reply.body);
        server.Answer("/kept", reply);
        server.Answer("/new", reply);
        if (reply.fault == Fault::Stall)
            WebTimeouts::Defaults().overall = 100ms;

        const auto kept = Fetch("/kept");
        EXPECT_TRUE(kept->IsSuccess());
        EXPECT_TRUE(kept->IsFromCache());
        EXPECT_FALSE(kept->HasError());
        EXPECT_FALSE(kept->IsUpToDate());
        EXPECT_EQ(kept->DataAsText(), "old");
        EXPECT_EQ(kept->StatusCode(), status);

        const auto fresh = Fetch("/new");
        EXPECT_TRUE(fresh->HasError());
        EXPECT_FALSE(fresh->IsSuccess());
        EXPECT_FALSE(fresh->Data());
        EXPECT_THAT(fresh->ErrorMessage(), testing::Not(testing::AnyOf("", "No ErrorMessage set")));
        if (reply.fault == Fault::Stall) { // Served from the copy, yet still telling what happened.
            for (const auto& item : {kept, fresh})
                EXPECT_THAT(item->RequestState(), testing::AnyOf(WebState::TimedOut, WebState::ConnectionTimedOut));
        }

        Reopen();
        EXPECT_EQ(Stored("/kept"), "old");
        EXPECT_FALSE(cache->HasCacheEntry(server.Url("/new"), "T"));
        EXPECT_THAT(FileNames(), SizeIs(2));
    }
}

TEST_F(DownloadCacheTest, EachFailedWriteIsReportedAndLeavesAWholeFile) {
    for (const auto& [failing, expected] : {std::pair(".dat", "old"), std::pair(".xml", "newer")}) {
        server.Serve("/file", "old");
        Fetch("/file");
        server.Serve("/file", "newer");
        Files::InjectWriteFailures([ending = failing](const std::string& path) { return path.ends_with(ending); });
        const auto item = Fetch("/file");
        EXPECT_TRUE(item->HasError());
        EXPECT_FALSE(item->IsSuccess());
        EXPECT_FALSE(item->IsUpToDate());
        EXPECT_THAT(item->ErrorMessage(), HasSubstr("No space left"));

        Restart();
        EXPECT_FALSE(TakeErrors().empty());
        Files::InjectWriteFailures({});
        cache = Spawn<DownloadCacheFactory>();
        EXPECT_EQ(Stored("/file"), expected);
        EXPECT_EQ(Fetch("/file")->DataAsText(), "newer");
    }
}

TEST_F(DownloadCacheTest, ACheckTransfersNothingAndCountsBeyondTwoGibibytes) {
    server.Answer("/huge", {.zeros = 3LL << 30});
    const auto check = cache->Download(server.Url("/huge"));
    check->onlyCheckCacheValidity = true;
    EXPECT_FALSE(Run(check)->CheckCacheValidityResult());
    EXPECT_EQ(check->ServerFileSize(), 3LL << 30);
    EXPECT_EQ(server.Count("GET", "/huge"), 0);
}

TEST_F(DownloadCacheTest, SendsCredentialsOnlyWhenItHasBothAndNeverReadsLocalFiles) {
    server.Handle("/private", [](TestServer::Request request) {
        if (request.headers["Authorization"].starts_with("Basic bWU6"))
            return TestServer::Reply{.body = "inside"};
        return TestServer::Reply{.status = 401, .headers = {{"WWW-Authenticate", "Basic realm=\"r\""}}};
    });
    EXPECT_EQ(Run(cache->Download(server.Url("/private"), "", "me", ""))->StatusCode(), 401);
    EXPECT_EQ(Run(cache->Download(server.Url("/private"), "", "me", "pw"))->DataAsText(), "inside");
    EXPECT_TRUE(Run(cache->Download("file://" + home.Write("local", "text")))->HasError());
}

TEST_F(DownloadCacheTest, ADownloadOutlivesItsCallerAndItsCache) {
    server.Answer("/slow", {.body = "0123456789", .fault = Fault::StallHalfway});
    std::int64_t received = 0;
    bool finished = false;
    auto item = cache->Download(server.Url("/slow"), "T");
    item->onProgressChangedDelegate = [&](std::int64_t bytes, std::int64_t) { received = bytes; };
    item->onFinishedDelegate = [&](DownloadCacheItem&) { finished = true; };
    std::exchange(item, nullptr)->Process();
    ASSERT_TRUE(Testing::PumpUntil([&] { return received == 5; }));

    cache->GetObject().DestroyNow();
    Step();
    cache = Spawn<DownloadCacheFactory>();
    server.Release();
    ASSERT_TRUE(StepUntil([&] { return finished; }));
    Reopen();
    EXPECT_EQ(Stored("/slow"), "0123456789");
}

TEST_F(DownloadCacheTest, TheCleanUpEvictsTheLeastRecentlyRead) {
    Store("", "expired", 1, 11 * 24h);
    Store("", "t3", 300, 1h);
    Store("", "t1", 300, 3h);
    Store("", "t2", 300, 2h);
    cache->GetCacheEntry("", "never written");
    Files::Write(Paths::Parent(cache->DataBasePath()) + "/stray.dat", "x");

    cache->maxDaysValidity = -10;
    cache->CleanDataBase();
    EXPECT_THAT(cache->GetTagsList(), ElementsAre("t1", "t2", "t3"));
    cache->maxCacheSize = 600;
    cache->CleanDataBase();
    EXPECT_THAT(cache->GetTagsList(), ElementsAre("t2", "t3"));
    cache->maxCacheEntryCount = 1;
    cache->CleanDataBase();
    EXPECT_THAT(cache->GetTagsList(), ElementsAre("t3"));
    EXPECT_THAT(FileNames(), SizeIs(1));
}

TEST_F(DownloadCacheTest, DeletesByTagWithExceptions) {
    Store("a", "T", 10);
    Store("b", "T", 20);
    Store("a", "t", 40);
    EXPECT_FALSE(cache->DeleteCacheEntriesForTag("other"));
    EXPECT_TRUE(cache->DeleteCacheEntriesForTag("T", {"b"}));
    Reopen();
    EXPECT_EQ(cache->CacheEntriesSizeForTag("T"), 20);
    EXPECT_EQ(cache->TotalCacheSize(), 60);

    Files::Remove(cache->GetCacheEntryFilePath("b", "T"));
    EXPECT_EQ(cache->GetCacheEntryData("b", "T"), nullptr);
}

TEST_F(DownloadCacheTest, AnUnreadableIndexStartsAnEmptyCache) {
    Store("a", "T", 10);
    const std::string index = cache->DataBasePath();
    Restart();
    Files::Write(index, "<DownloadItemCacheInfoXmlList><CacheList fileSize=");
    cache = Spawn<DownloadCacheFactory>();
    EXPECT_THAT(TakeErrors(), SizeIs(2));
    EXPECT_THAT(FileNames(), ElementsAre("Cache.xml"));
}

TEST_F(DownloadCacheTest, AnIndexCannotHaveTheCleanUpDeleteFilesOutsideTheCache) {
    const std::string index = cache->DataBasePath();
    const std::string data = Paths::Parent(Paths::Parent(index));
    Restart();
    const std::string outside[] = {data + "/outside.dat", data + "/Other/inside.dat", data + "/kept.dat"};
    for (const std::string& file : outside)
        Files::Write(file, "someone else's");
    Files::Write(index, R"(<DownloadItemCacheInfoXmlList>
  <CacheList url="a" tag="T" lastAccessTimeUtc="2001-01-01T00:00:00" fileSize="14" filePath="../outside.dat" cacheFolder="Cache"/>
  <CacheList url="b" tag="T" lastAccessTimeUtc="2001-01-01T00:00:00" fileSize="14" filePath="inside.dat" cacheFolder="Other"/>
  <CacheList url="d" tag="T" lastAccessTimeUtc="2001-01-01T00:00:00" fileSize="14" filePath="kept.dat"/>
</DownloadItemCacheInfoXmlList>)");
    cache = Spawn<DownloadCacheFactory>();
    EXPECT_THAT(TakeWarnings(), AllOf(SizeIs(3), Each(HasSubstr("names a file outside its folder"))));
    EXPECT_THAT(cache->GetTagsList(), testing::IsEmpty());
    for (const std::string& file : outside)
        EXPECT_TRUE(Files::IsFile(file)) << file;
}

} // namespace
