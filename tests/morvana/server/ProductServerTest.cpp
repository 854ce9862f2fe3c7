/*
 * Starts a product server on a temporary folder and questions it over HTTP: file requests, paths
 * that lead out of the folder, sign-in and a port already in use. The constructor lays out the
 * files and one account before the server exists, and Ask then sends one request and steps until
 * it is answered.
 */
#include "morvana/server/ProductServer.h"

#include "engine/net/Url.h"
#include "morvana/toolbox/io/CrytographyTools.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Morvana;

namespace {

class ProductServerTest : public Testing::EngineTest {
protected:
    ProductServerTest() {
        home.Write("secret.txt", "secret");
        home.Write("www-private/secret.txt", "secret");
        home.Write("www/ID_0001/plan é.txt", "plan");
        std::filesystem::create_symlink(home / "www-private/secret.txt", home / "www/link.txt");
        // Only the digest of the password goes into the account. The ampersand in it shows whether
        // form and query values are unescaped properly.
        const std::string digest = CrytographyTools::GetHashString(CrytographyTools::HashAlgorithm::Sha256, "p&ss");
        const Json account =
            Json::Object{{"login", "me"}, {"passwordSha256", digest}, {"user", Json::Object{{"name", "N"}}}};
        server.emplace(ProductServer::Settings{.folder = home / "www", .accounts = Json::Array{account}});
    }

    WebRequest Ask(const std::string& path, WebMethod method = WebMethod::Get, std::vector<WebField> form = {}) {
        WebRequest request(server->Url() + path, method);
        request.options.form = std::move(form);
        request.Send();
        EXPECT_TRUE(StepUntil([&] { return request.IsDone(); }));
        return request;
    }

    std::optional<ProductServer> server;
};

TEST_F(ProductServerTest, DescribesAFileAlikeToHeadAndGetUntilItChanges) {
    // The doubled slash must lead to the same file, as the equal ETags confirm.
    const WebRequest get = Ask("ID_0001//plan é.txt");
    const WebRequest head = Ask("ID_0001/plan é.txt", WebMethod::Head);
    EXPECT_EQ(get.Text(), "plan");
    // HEAD reports the length of "plan", 4 bytes, although it sends no body.
    EXPECT_EQ(head.Header("Content-Length"), "4");
    EXPECT_EQ(head.Header("ETag"), get.Header("ETag").value());
    EXPECT_TRUE(ParseHttpDate(head.Header("Last-Modified").value()));

    // The new text has another length too, 12 bytes, so the change does not rest on the file time
    // alone.
    home.Write("www/ID_0001/plan é.txt", "another plan");
    EXPECT_NE(Ask("ID_0001/plan é.txt", WebMethod::Head).Header("ETag"), get.Header("ETag"));
}

TEST_F(ProductServerTest, ServesNothingOutsideItsFolder) {
    // The cases are an escaped parent step, the same through a subfolder, a link leading out, an
    // absolute path, a folder and the empty path.
    for (const std::string& path : std::vector<std::string>{"%2e%2e%2fsecret.txt", "ID_0001/..%2f..%2fsecret.txt",
                                                            "link.txt", home / "secret.txt", "ID_0001", ""})
        EXPECT_EQ(Ask(path).StatusCode(), 404) << path;
}

TEST_F(ProductServerTest, SignsInKnownAccountsByPostAndByGet) {
    EXPECT_EQ(Ask("login", WebMethod::Post, {{"login", "me"}, {"pwd", "p&ss"}}).Text(), R"({"name":"N"})");
    EXPECT_EQ(Ask("login?login=me&pwd=p%26ss").Text(), R"({"name":"N"})");
    // A wrong password, an unknown login and a request without fields each yield JSON with an
    // error entry.
    for (const char* query : {"login?login=me&pwd=other", "login?login=you&pwd=p%26ss", "login"})
        EXPECT_TRUE(Json::Parse(Ask(query).Text()).Has("error")) << query;
}

TEST_F(ProductServerTest, RefusesAPortThatIsTaken) {
    EXPECT_THROW(ProductServer({.folder = home.Path(), .port = server->Port()}), std::runtime_error);
}

} // namespace
