#pragma once

#include "morvana/server/ProductServer.h"
#include "support/EngineTest.h"

#include <optional>

namespace Testing {

/// The application's own scenes, signed in through the sample product server, with a catalogue of one product that
/// the test packs: the scene "Tiny", which holds an object named after the product's version.
class ShellTest : public EngineTest {
protected:
    static constexpr const char* kPassword = "correct horse";
    static constexpr int kProduct = 10;

    ShellTest();
    ~ShellTest() override;

    /// Writes the catalogue and the product's files, for that version, into the server's folder.
    void Publish(int version);
    std::string SiteFile(std::string_view path) const { return site / path; }

    /// Starts the application anew, at the sign-in, with the server at `productsUrl`. `whileStopped` runs between the
    /// two runs.
    void Launch(const std::function<void()>& whileStopped = {});
    /// Returns once the catalogue is shown, or the attempt has been told to have failed.
    void SignIn(const std::string& password = kPassword);
    bool IsInCatalogue() const;
    /// Waits for the catalogue to be fetched and the sizes to be worked out; false when a dialog tells of a failure.
    bool AwaitCatalogue();
    /// Downloads the product and waits for the end. True when the product is then installed.
    bool Download();
    bool IsInstalled() const;
    /// Opens the product; gives the name of the version's object in its scene, or nothing when it did not open.
    std::optional<std::string> Open();
    void Back();

    /// The text of the dialog on screen, or nothing; "OK" closes it.
    std::optional<std::string> Dialog() const;
    void CloseDialog();

    /// Every file of the home, which must not hold `text`.
    std::vector<std::string> FilesHolding(std::string_view text) const;

    TemporaryFolder site;
    std::optional<Morvana::ProductServer> server;
    std::string productsUrl;
    std::string loginUrl;

private:
    void Configure(Engine::Device& device) const;
};

} // namespace Testing
