#pragma once

#include "engine/image/Bitmap.h"
#include "support/WidgetTest.h"

namespace Testing {

/// Runs on an application folder of the test's own, whose data folder and resources the test fills first.
class DataFolderTest : public WidgetTest {
protected:
    /// Paths are relative to the data folder; "../resources/NAME" is a resource. Each gives the whole path.
    std::string AddFile(std::string_view path, std::string_view content = "data");
    /// As PNG, whatever the name.
    std::string AddPicture(std::string_view path, const Engine::Bitmap& picture = Engine::Bitmap(4, 2, {0, 0, 0, 255}));

    /// Indexes the data folder, and starts a run on it.
    void Launch(Engine::Platform platform = Engine::Platform::Linux);
    /// Steps until background work has ended and whatever waited for it has gone on.
    void Settle();
};

} // namespace Testing
