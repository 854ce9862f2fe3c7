#include "morvana/cache/WebServiceCacheFactory.h"

#include "support/EngineTest.h"
#include "support/TestServer.h"

using namespace Engine;
using namespace Morvana;
using Testing::TestServer;

namespace {

class WebServiceCacheTest : public Testing::EngineTest {
protected:
    ~WebServiceCacheTest() override { Files::InjectWriteFailures({}); }

    std::shared_ptr<WebServiceCacheItem> Call(std::vector<WebServiceItemUrlField> fields = {{"pwd", "a&b=c d"}},
                                              bool usePost = true) {
        const auto item = cache->Download({server.Url("/service"), std::move(fields)});
        item->mUsePost = usePost;
        item->Process();
        EXPECT_TRUE(StepUntil([&] { return item->IsDone(); }));
        return item;
    }

    TestServer server;
    Ref<WebServiceCacheFactory> cache = Spawn<WebServiceCacheFactory>();
};

TEST_F(WebServiceCacheTest, AnswersTheSameRequestOfflineAndStoresNoValueInTheClear) {
    server.Serve("/service", "first");
    Call({{"a", "secret"}, {"a", "secret"}});
    server.Serve("/service", "second");
    Call({{"a", "secret"}, {"b", "x&y=z é"}}, false);
    EXPECT_EQ(server.Requests().back().method, "GET");
    EXPECT_EQ(server.Requests().back().fields["b"], "x&y=z é");

    server.Stop();
    Restart();
    cache = Spawn<WebServiceCacheFactory>();
    const auto reordered = Call({{"b", "x&y=z é"}, {"a", "secret"}});
    EXPECT_TRUE(reordered->IsSuccess());
    EXPECT_TRUE(reordered->IsFromCache());
    EXPECT_FALSE(reordered->HasError());
    EXPECT_EQ(reordered->DataAsText(), "second");
    EXPECT_EQ(Call({{"a", "secret"}, {"a", "secret"}})->DataAsText(), "first");
    EXPECT_TRUE(Call({{"a", "secret"}, {"b", "other"}})->HasError());

    EXPECT_THAT(Files::ReadText(cache->DataBasePath()), testing::Not(testing::HasSubstr("secret")));
    EXPECT_THAT(TakeInfos(), testing::Each(testing::Not(testing::HasSubstr("secret"))));
}

TEST_F(WebServiceCacheTest, AnErrorStatusIsNoSuccessAndARefusalForgetsTheReply) {
    for (const auto& [status, staysKept] : {std::pair(500, true), {404, true}, {401, false}, {403, false}}) {
        server.Serve("/service", "{}");
        Call();
        server.Answer("/service", {status, "{}"});
        const auto item = Call();
        EXPECT_FALSE(item->IsSuccess()) << status;
        EXPECT_FALSE(item->IsFromCache()) << status;
        EXPECT_EQ(item->HasCache(), staysKept) << status;
    }
}

TEST_F(WebServiceCacheTest, ATimeOutServesTheKeptReply) {
    server.Serve("/service", "kept");
    Call();
    server.Answer("/service", {.fault = TestServer::Fault::Stall});
    WebTimeouts::Defaults().overall = std::chrono::milliseconds(100);
    EXPECT_EQ(Call()->DataAsText(), "kept");
    EXPECT_TRUE(Call({})->HasError());
}

TEST_F(WebServiceCacheTest, AFailedWriteKeepsAWholeReply) {
    for (const auto& [failing, kept] : {std::pair(".dat", "old"), std::pair(".xml", "newer")}) {
        server.Serve("/service", "old");
        Call();
        server.Serve("/service", "newer");
        Files::InjectWriteFailures([ending = failing](const std::string& path) { return path.ends_with(ending); });
        Call();
        Files::InjectWriteFailures({});
        TakeErrors();

        Restart();
        cache = Spawn<WebServiceCacheFactory>();
        server.Answer("/service", {.fault = TestServer::Fault::Stall});
        WebTimeouts::Defaults().overall = std::chrono::milliseconds(100);
        EXPECT_EQ(Call()->DataAsText(), kept) << failing;
        WebTimeouts::Defaults() = {};
    }
}

TEST_F(WebServiceCacheTest, ANewReplyReplacesTheKeptTextAndAVanishedFileGivesNothing) {
    const WebServiceItemUrl address{server.Url("/service"), {{"pwd", "a&b=c d"}}};
    server.Serve("/service", "first");
    Call();
    EXPECT_EQ(cache->GetCacheEntryDataAsText(address), "first");
    server.Serve("/service", "second");
    Call();
    EXPECT_EQ(cache->GetCacheEntryDataAsText(address), "second");

    Files::Remove(cache->GetCacheEntry(address)->GetCacheFilePath());
    Restart();
    cache = Spawn<WebServiceCacheFactory>();
    EXPECT_EQ(cache->GetCacheEntryData(address), nullptr);
    EXPECT_EQ(cache->GetCacheEntryDataAsText(address), "");
}

} // namespace
