/*
 * Runs web requests against a local test server and local files, and checks states, bodies,
 * headers, cookies and saved files. A request works in the background, and its callbacks come
 * while the test pumps. Complete sends a request and pumps until it is done; Get and Save build on
 * it. The server's answer for a path is set up before the request goes out.
 */
#include "engine/net/WebRequest.h"

#include "engine/base/Background.h"
#include "engine/base/PerRun.h"
#include "engine/net/Url.h"
#include "support/TemporaryFolder.h"
#include "support/TestServer.h"

using namespace Engine;
using namespace Testing;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using Fault = TestServer::Fault;

namespace {

class WebRequestTest : public testing::Test {
protected:
    // Injected write failures are shared by all file access and would outlast the test. The server
    // and the folder are members, so they still exist while the background work is shut down here.
    ~WebRequestTest() override {
        Files::InjectWriteFailures({});
        Background::Shutdown();
        ResetPerRunState();
    }

    // Takes the request by value and hands it back finished, so a caller can pass a temporary and
    // read the result from the return value.
    static WebRequest Complete(WebRequest request) {
        request.Send();
        EXPECT_TRUE(PumpUntil([&] { return request.IsDone(); }));
        return request;
    }

    WebRequest Get(const std::string& path) { return Complete(WebRequest(server.Url(path))); }

    // Every call saves to the same file, which lets a test see whether an earlier content was kept
    // or replaced.
    WebRequest Save(const std::string& path) {
        WebRequest request(server.Url(path));
        request.options.saveAs = folder / "file";
        return Complete(std::move(request));
    }

    TestServer server;
    TemporaryFolder folder;
};

TEST_F(WebRequestTest, ReportsProgressThenTheReplyThatEndsTheRedirects) {
    // Both replies carry an ETag, so "new" below proves that the headers are those of the last
    // reply. The body is a byte order mark of 3 bytes and "hello": progress counts 8 bytes, while
    // Text leaves the mark out.
    server.Answer("/old", {.status = 302, .headers = {{"Location", "/plan été.txt"}, {"ETag", "old"}}});
    server.Answer("/plan été.txt", {.body = "\xEF\xBB\xBFhello", .headers = {{"ETag", "new"}}});
    WebRequest request(server.Url("/old"));
    std::vector<std::string> calls;
    request.Send([&] { calls.push_back("finished"); },
                 [&](auto received, auto total) { calls = {fmt::format("{}/{}", received, total)}; });
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(Background::IsBusy());

    ASSERT_TRUE(PumpUntil([&] { return request.IsDone(); }));
    EXPECT_THAT(calls, ElementsAre("8/8", "finished"));
    EXPECT_EQ(request.Text(), "hello");
    EXPECT_EQ(request.Header("etag"), "new");
    EXPECT_FALSE(Background::IsBusy());
    EXPECT_TRUE(Get("/plan été.txt").IsSuccess());
}

TEST_F(WebRequestTest, TellsFailuresApartAndNeverQuotesTheAddress) {
    server.Redirect("/loop", "/loop?pwd=secret");
    // The file does exist, so the error comes from the redirect to a local file and not from a
    // missing one.
    server.Redirect("/escape", "file://" + folder.Write("private", "text"));
    server.Answer("/cut", {.body = "0123456789", .fault = Fault::CutShort});
    // The password stands in the requested address and, for the loop, in the redirect target too.
    // An error must contain neither. The bytes that did arrive for the short reply are dropped.
    for (const char* path : {"/loop", "/escape", "/cut"}) {
        const WebRequest request = Get(path + std::string("?pwd=secret"));
        EXPECT_EQ(request.State(), WebState::Error) << path;
        EXPECT_EQ(request.StatusCode(), -1);
        EXPECT_TRUE(request.Data().empty());
        EXPECT_THAT(request.Error(), testing::Not(testing::AnyOf("", HasSubstr("secret"))));
    }

    // Unlike the failures above, this is a full reply with an error status, so its body can be
    // read.
    const WebRequest missing = Get("/missing");
    EXPECT_TRUE(missing.IsHttpError());
    EXPECT_EQ(missing.Error(), "HTTP 404 Not Found");
    EXPECT_THAT(missing.Text(), HasSubstr("Not found"));

    server.Answer("/stall", {.fault = Fault::Stall});
    WebTimeouts::Defaults().overall = 200ms;
    EXPECT_THAT(Get("/stall").State(), testing::AnyOf(WebState::TimedOut, WebState::ConnectionTimedOut));
}

TEST_F(WebRequestTest, PostsFormsInEitherEncodingAndRawBodies) {
    server.Serve("/form", "");
    // The first value is full of characters that a form has to escape. The second, at 257
    // characters, is just over the 256 at which this test expects multipart.
    for (const std::string& value : {std::string("a&b=c é+"), std::string(257, 'x')}) {
        WebRequest request(server.Url("/form"), WebMethod::Post);
        request.options.form = {{"login", "me"}, {"pwd", value}};
        Complete(std::move(request));
        TestServer::Request seen = server.Requests().back();
        EXPECT_EQ(seen.fields, (TestServer::Fields{{"login", "me"}, {"pwd", value}}));
        EXPECT_THAT(seen.headers["Content-Type"], HasSubstr(value.size() > 256 ? "multipart" : "urlencoded"));
    }

    WebRequest raw(server.Url("/form"), WebMethod::Post);
    // The zero byte shows that the body is sent by its length. For the same reason the expected
    // string below is given its length, as the literal alone would end at the zero.
    raw.options.body = {'a', 0, 'b'};
    raw.SetHeader("Content-Type", "text/plain");
    // Header names match in any case, so this replaces "text/plain". The line break in the value
    // must not begin a header of its own.
    raw.SetHeader("content-type", "application/json\r\nInjected: yes");
    Complete(std::move(raw));
    TestServer::Request seen = server.Requests().back();
    EXPECT_EQ(seen.body, std::string("a\0b", 3));
    EXPECT_THAT(seen.headers["Content-Type"], testing::StartsWith("application/json"));
    EXPECT_FALSE(seen.headers.contains("Injected"));
}

TEST_F(WebRequestTest, SendsCookiesBackUntilTheyAreCleared) {
    server.Answer("/set", {.headers = {{"Set-Cookie", "visit=1"}}});
    Get("/set");
    Get("/read");
    EXPECT_EQ(server.Requests().back().headers["Cookie"], "visit=1");
    // The same path is read before and after, so the missing cookie is due to this call alone.
    WebRequest::ClearCookies();
    Get("/read");
    EXPECT_EQ(server.Requests().back().headers["Cookie"], "");
}

TEST_F(WebRequestTest, ReplacesTheTargetFileOnlyWithAWholeSuccessfulBody) {
    // This content has to survive a reply cut short, a 404 and a disk that refuses writes. The
    // folder listing below shows that the failed attempts leave no partial file either.
    folder.Write("file", "old");
    server.Answer("/cut", {.body = "0123456789", .fault = Fault::CutShort});
    server.Serve("/good", "new");
    EXPECT_FALSE(Save("/cut").IsSuccess());
    EXPECT_FALSE(Save("/missing").IsSuccess());
    // Every write fails from here on, so a good reply still ends as a storage error.
    Files::InjectWriteFailures([](const std::string&) { return true; });
    EXPECT_TRUE(Save("/good").IsStorageError());
    EXPECT_EQ(Files::ReadText(folder / "file"), "old");
    EXPECT_THAT(Files::ListFiles(folder.Path()), ElementsAre("file"));

    Files::InjectWriteFailures({});
    // The body went to the file, so none of it is kept in memory.
    EXPECT_TRUE(Save("/good").Data().empty());
    EXPECT_EQ(Files::ReadText(folder / "file"), "new");
}

TEST_F(WebRequestTest, ReadsLocalFilesByTheirUnescapedPathUnlessForbidden) {
    // In an address, an unescaped "#" would begin a fragment and "%" an escape, so this name can
    // be found only if ToUrl escapes it and the request undoes that.
    const std::string url = ToUrl(folder.Write("100% #1 é.txt", "local"));
    EXPECT_EQ(Complete(WebRequest(url)).Text(), "local");
    EXPECT_TRUE(Complete(WebRequest(url + ".missing")).IsNetworkError());

    // The file exists, so the option is what makes this request fail.
    WebRequest forbidden(ToUrl(folder.Write("plain", "local")));
    forbidden.options.allowLocalFiles = false;
    EXPECT_TRUE(Complete(std::move(forbidden)).IsNetworkError());
}

TEST_F(WebRequestTest, AbortingCallsBackButDestroyingDoesNot) {
    server.Answer("/stall", {.fault = Fault::Stall});
    int calls = 0;
    // The temporary is destroyed at the end of this statement, while its request is stalled. It
    // would add 10 and the aborted one adds 1, so the final count of 1 tells which of them called
    // back.
    WebRequest(server.Url("/stall")).Send([&] { calls += 10; });
    EXPECT_FALSE(Background::IsBusy());

    WebRequest aborted(server.Url("/stall"));
    aborted.Send([&] { ++calls; });
    aborted.Abort();
    ASSERT_TRUE(PumpUntil([&] { return aborted.IsDone(); }));
    EXPECT_EQ(aborted.State(), WebState::Aborted);
    EXPECT_EQ(calls, 1);
}

TEST_F(WebRequestTest, ARequestThatHoldsItselfGoesWithTheRun) {
    server.Answer("/stall", {.fault = Fault::Stall});
    auto request = std::make_shared<WebRequest>(server.Url("/stall"));
    // The callback holds the request that holds the callback. Once the exchange below gives up the
    // test's own pointer, this cycle alone keeps the request alive, until the reset breaks it.
    request->Send([request] {});
    const std::weak_ptr<WebRequest> watched = std::exchange(request, nullptr);
    EXPECT_FALSE(watched.expired());
    ResetPerRunState();
    EXPECT_TRUE(watched.expired());
}

TEST(UtcTime, ReadsAndWritesTheRoundTripForm) {
    // The texts cover year 1 without a zone, a leap day, and a time before 1970 with seven
    // decimals; each must come back unchanged.
    for (const char* text : {"0001-01-01T00:00:00", "2024-02-29T23:59:50Z", "1969-07-20T20:17:40.0000001Z"})
        EXPECT_EQ(FormatIsoTime(ParseIsoTime(text).value()), text);
    // 10:49:37 at two hours ahead of UTC is 08:49:37 GMT.
    EXPECT_EQ(ParseIsoTime("1994-11-06T10:49:37+02:00"), ParseHttpDate("Sun, 06 Nov 1994 08:49:37 GMT").value());
    // 2023 has no 29 February, hours end at 23, and a decimal point needs digits after it.
    for (const char* text : {"", "2023-02-29T00:00:00Z", "2024-01-01T24:00:00Z", "2024-01-01T00:00:00.Z"})
        EXPECT_FALSE(ParseIsoTime(text)) << text;
}

} // namespace
