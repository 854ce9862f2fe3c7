#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Morvana {

class NativeObject;

/// The native object is released with its last handle.
using NativeHandle = std::shared_ptr<NativeObject>;
using NativeValue = std::variant<std::monostate, bool, int, std::string, std::vector<std::string>, NativeHandle>;
using NativeArguments = std::vector<NativeValue>;

/// An object or a class on Android's native side. Whatever fails there is thrown here.
class NativeObject {
public:
    virtual ~NativeObject() = default;

    virtual NativeValue Call(const std::string& method, const NativeArguments& arguments = {}) = 0;
    virtual NativeValue CallStatic(const std::string& method, const NativeArguments& arguments = {}) = 0;
    virtual NativeValue GetStatic(const std::string& field) = 0;
};

/// The way to Android's classes, which the Android build installs at start-up.
class NativeBridge {
public:
    virtual ~NativeBridge() = default;

    static void Install(std::shared_ptr<NativeBridge> bridge);
    /// Throws when none is installed.
    static NativeBridge& Current();

    virtual NativeHandle FindClass(const std::string& name) = 0;
    virtual NativeHandle Create(const std::string& className, const NativeArguments& arguments = {}) = 0;
    /// The application's package name.
    virtual std::string ApplicationId() = 0;
};

/// The full names of the native classes in use.
namespace NativeClasses {
inline constexpr const char* kIntent = "android.content.Intent";
inline constexpr const char* kUri = "android.net.Uri";
inline constexpr const char* kVersion = "android.os.Build$VERSION";
inline constexpr const char* kFile = "java.io.File";
inline constexpr const char* kPlayer = "morvana.Player";
inline constexpr const char* kShare = "morvana.share.Share";
inline constexpr const char* kFileProvider = "morvana.share.FileProvider";
inline constexpr const char* kNativePlugin = "vorn.AndroidNativePlugin";
inline constexpr const char* kRequestData = "vorn.RequestDataActivity";
inline constexpr const char* kGridGallery = "vorn.imagegallery.GridViewActivity";
inline constexpr const char* kFullImageGallery = "vorn.imagegallery.FullImageActivity";
} // namespace NativeClasses

} // namespace Morvana
