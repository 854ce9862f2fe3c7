/*
 * Reads the options, registers the parts of the framework and the player, describes the device,
 * and then runs either an interactive session or a script. An exception from one of these steps is
 * logged and becomes a failing exit status.
 */
#include "player/Player.h"

#include "engine/base/Log.h"
#include "engine/base/ScopeGuard.h"
#include "engine/render/Window.h"
#include "morvana/Register.h"
#include "player/script/Script.h"

using namespace Morvana;

int main(int argc, char** argv) {
    Engine::Window::TuneMemory();
    try {
        const auto commandLine = ReadOptions(argc, argv);
        if (const int* status = std::get_if<int>(&commandLine))
            return *status;
        const auto& options = std::get<Options>(commandLine);
        // The driver takes long to start: it does so while the program registers its parts and loads the scene.
        if (options.headless)
            Engine::Window::StartContext();
        // Leaving the try block, by return or by exception, first destroys the player or script
        // and then this guard.
        const Engine::ScopeGuard waitForDriver(&Engine::Window::WaitForContext);
        if (options.quiet)
            Engine::Log::ShowFrom(Engine::Log::Level::Warning);

        RegisterFramework();
        RegisterPlayer();
        DescribeDevice(options, {argv, argv + argc});
        if (options.script.empty())
            Player(options).RunUntilQuit();
        else
            Script(options).Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Engine::Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
