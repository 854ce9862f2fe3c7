/*
 * Runs the shell with its products served by a real nginx, to check that downloads and the cache
 * do not depend on the sample server. SetUp writes a configuration for a free port, starts nginx
 * on the folder of the site and points the products' address to it; TearDown stops it again. Where
 * nginx is not installed, the test is skipped.
 */
#include "ShellTest.h"

#include "support/Loopback.h"

#include "morvana/shell/catalogue/ProductLibrary.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

extern char** environ;

using namespace Engine;
using namespace Morvana;
using Testing::Accepts;
using Testing::FreePort;

namespace {

constexpr const char* kNginx = "/usr/sbin/nginx";

/// The products come from nginx, as a deployment might serve them, and only the sign-in from the sample server.
class NginxTest : public Testing::ShellTest {
protected:
    void SetUp() override {
        if (access(kNginx, X_OK) != 0)
            GTEST_SKIP() << kNginx << " is not installed (Debian's nginx-light)";
        const int port = FreePort();
        const std::string temporary = site / "nginx";
        std::filesystem::create_directories(temporary);
        // Without a daemon or a master process, nginx stays the one child started here, so its
        // process id is the right one to stop later. The temporary paths all lie in the test's
        // folder, as the usual ones may not be writable. Doubled braces are how fmt writes a
        // single one.
        const std::string configuration = site.Write("nginx.conf", fmt::format(R"(
daemon off;
master_process off;
worker_processes 1;
pid {0}/nginx.pid;
error_log stderr error;
events {{ worker_connections 16; }}
http {{
    access_log off;
    client_body_temp_path {0}/body;
    proxy_temp_path {0}/proxy;
    fastcgi_temp_path {0}/fastcgi;
    uwsgi_temp_path {0}/uwsgi;
    scgi_temp_path {0}/scgi;
    types {{ application/xml xml; text/plain txt; }}
    default_type application/octet-stream;
    server {{
        listen 127.0.0.1:{1};
        root {2};
    }}
}}
)",
                                                                               temporary, port, site / "www"));
        const std::vector<std::string> arguments{kNginx, "-e", "stderr", "-p", temporary, "-c", configuration};
        // These pointers lead into the strings of `arguments`, which must stay unchanged until the
        // process is started. The null at the end marks the end of the list for posix_spawn.
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ASSERT_EQ(posix_spawn(&mNginx, kNginx, nullptr, nullptr, argv.data(), environ), 0);
        // Starting takes nginx a moment, so the port is tried up to 500 times at 10 milliseconds
        // each, about 5 seconds.
        for (int attempt = 0; attempt < 500 && !Accepts(port); ++attempt)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(Accepts(port)) << "nginx did not start";
        productsUrl = fmt::format("http://127.0.0.1:{}/", port);
    }

    void TearDown() override {
        // The id is still 0 when the test was skipped, and kill with 0 would signal the whole
        // process group, the test itself included. Waiting afterwards keeps the ended process from
        // staying behind as a zombie.
        if (mNginx > 0) {
            kill(mNginx, SIGTERM);
            waitpid(mNginx, nullptr, 0);
        }
    }

private:
    pid_t mNginx = 0;
};

TEST_F(NginxTest, ServesTheProductsAsOurServerDoes) {
    Launch();
    SignIn();
    ASSERT_TRUE(IsInCatalogue());
    ASSERT_TRUE(AwaitCatalogue());
    EXPECT_GT(ProductLibrary::Get().FindProduct(kProduct)->downloadSize, 0);
    EXPECT_TRUE(Download());
    EXPECT_EQ(Open(), "Version1");

    // Its validators are enough for the cache: what is installed stays so, with no update.
    Launch();
    EXPECT_TRUE(StepUntil([&] { return IsInCatalogue(); }));
    ASSERT_TRUE(AwaitCatalogue());
    EXPECT_TRUE(IsInstalled());
    EXPECT_FALSE(ProductLibrary::Get().FindProduct(kProduct)->updateAvailable);
    EXPECT_EQ(Open(), "Version1");
}

} // namespace
