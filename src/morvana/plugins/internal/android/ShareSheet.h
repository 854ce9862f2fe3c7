#pragma once

#include "morvana/plugins/android/NativeBridge.h"

#include <optional>

namespace Morvana {

/// Fills in and opens Android's share sheet, and opens files in a viewer.
class ShareSheet {
public:
    /// An activity that can receive a share.
    struct Target {
        std::string packageName;
        std::string className;

        bool operator==(const Target&) const = default;
    };

    ShareSheet();

    static ShareSheet& Instance();

    ShareSheet& Reset();
    // An absent text leaves the earlier one.
    ShareSheet& SetSubject(const std::optional<std::string>& subject);
    ShareSheet& SetText(const std::optional<std::string>& text);
    ShareSheet& SetTitle(const std::optional<std::string>& title);
    ShareSheet& SetTarget(const std::string& androidPackageName,
                          const std::optional<std::string>& androidClassName = {});
    /// Logs an error and adds nothing when there is no such file.
    ShareSheet& AddFile(const std::string& filePath, const std::string& mime = {});
    /// False when there was nothing to share.
    bool Share();

    void Show(const std::string& url, const std::string& mimetype);

    bool TargetExists(const std::string& androidPackageName, const std::string& androidClassName = {});
    std::optional<Target> FindTarget(const std::string& packageNameRegex, const std::string& classNameRegex = {});

private:
    struct Message {
        std::string subject;
        std::string text;
        std::string title;
        Target target;
        std::vector<std::string> files;
        std::vector<std::string> mimes;
    };

    NativeObject& ShareClass();
    const NativeHandle& Activity();
    NativeValue UriOf(const std::string& path);

    int mApiLevel;
    Message mMessage;
    NativeHandle mShareClass;
    NativeHandle mProviderClass;
    NativeHandle mActivity;
};

} // namespace Morvana
