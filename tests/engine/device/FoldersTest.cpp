/*
 * Checks which folder captures are saved in, given a temporary home, an optional settings file in
 * it and an optional folder passed by the caller. The device works the folder out anew on each
 * call, so one device serves all three cases. The environment is set before the device is made and
 * is put back when the test ends.
 */
#include "engine/base/Files.h"
#include "engine/device/Device.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <cstdlib>

using namespace Engine;
using namespace Testing;

namespace {

/// Sets an environment variable for the test's length.
class Variable {
public:
    Variable(const char* name, const std::string& value) : mName(name) {
        // The old value is copied because setenv may invalidate the pointer that getenv returned.
        // The name is kept as a bare pointer, so it must outlive this object, as a literal does.
        if (const char* before = std::getenv(name))
            mBefore = before;
        setenv(name, value.c_str(), 1);
    }
    ~Variable() {
        if (mBefore)
            setenv(mName, mBefore->c_str(), 1);
        else
            unsetenv(mName);
    }

private:
    const char* mName;
    std::optional<std::string> mBefore;
};

TEST(Folders, CapturesGoWhereTheUserKeepsTheirPictures) {
    const TemporaryFolder home;
    const Variable homeVariable("HOME", home.Path());
    const Variable config("XDG_CONFIG_HOME", home.Path() + "/settings");
    Device device;

    device.UseFolders(".", "");
    EXPECT_EQ(device.folders.pictures, home.Path() + "/Pictures/Morvana");

    // As xdg-user-dirs writes it, in the user's own language.
    Files::Write(home.Path() + "/settings/user-dirs.dirs",
                 "# Written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Bureau\"\n"
                 "XDG_PICTURES_DIR=\"$HOME/Images\"\n");
    device.UseFolders(".", "");
    EXPECT_EQ(device.folders.pictures, home.Path() + "/Images/Morvana");

    // A folder passed in wins over the settings file, which is still there.
    device.UseFolders(".", home.Path() + "/run");
    EXPECT_EQ(device.folders.pictures, home.Path() + "/run/pictures");
}

} // namespace
