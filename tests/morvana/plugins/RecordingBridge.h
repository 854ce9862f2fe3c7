/*
 * Fakes the Android side in memory: instance and static calls end as one line of text each in a
 * shared list, and a reply table or a fresh object answers them. Every object carries a label,
 * taken from its class name, its constructor arguments or the member that returned it, and is
 * counted under that label while it lives. Objects hold a reference to the bridge, so the bridge
 * has to outlive every handle it gave out.
 */
#pragma once

#include "morvana/plugins/android/NativeBridge.h"

#include <fmt/ranges.h>

#include <functional>
#include <map>

namespace Testing {

/// Stands in for Android: writes each call down as "Class.method(arguments)".
class RecordingBridge : public Morvana::NativeBridge {
public:
    std::vector<std::string> calls;
    /// By method or field. Any other gives an object of its own name.
    std::map<std::string, std::function<Morvana::NativeValue()>> replies = {{"SDK_INT", [] { return 30; }}};
    // Counts by label. A label whose objects are all gone stays in the map with 0.
    std::map<std::string, int> liveObjects;

    static std::shared_ptr<RecordingBridge> Installed() {
        const auto bridge = std::make_shared<RecordingBridge>();
        Install(bridge);
        return bridge;
    }

    // Without a dot, rfind gives npos and npos + 1 wraps to 0, so a bare name is kept whole.
    Morvana::NativeHandle FindClass(const std::string& name) override {
        return std::make_shared<Object>(*this, name.substr(name.rfind('.') + 1));
    }

    Morvana::NativeHandle Create(const std::string& className, const Morvana::NativeArguments& arguments) override {
        // The cut is taken from the class name alone, since arguments may hold dots too:
        // "a.b.Intent" with 1.5 gives "Intent{1.5}", where searching the whole label would leave
        // "5}".
        return FindClass(className + "{" + Print(arguments) + "}", className.rfind('.') + 1);
    }

    std::string ApplicationId() override { return "app.id"; }

private:
    struct Object : Morvana::NativeObject {
        RecordingBridge& bridge;
        std::string name;

        Object(RecordingBridge& owner, std::string label) : bridge(owner), name(std::move(label)) {
            ++bridge.liveObjects[name];
        }
        ~Object() override { --bridge.liveObjects[name]; }

        Morvana::NativeValue Call(const std::string& method, const Morvana::NativeArguments& arguments) override {
            bridge.calls.push_back(name + "." + method + "(" + Print(arguments) + ")");
            return GetStatic(method);
        }

        Morvana::NativeValue CallStatic(const std::string& method, const Morvana::NativeArguments& arguments) override {
            return Call(method, arguments);
        }

        // Reading a field is not recorded. Replies are found by member name alone, so one entry
        // serves every class.
        Morvana::NativeValue GetStatic(const std::string& field) override {
            return bridge.replies.contains(field) ? bridge.replies[field]() : bridge.FindClass(field);
        }
    };

    Morvana::NativeHandle FindClass(const std::string& name, std::size_t from) {
        return std::make_shared<Object>(*this, name.substr(from));
    }

    static std::string Print(const Morvana::NativeArguments& arguments) {
        std::vector<std::string> texts;
        for (const Morvana::NativeValue& argument : arguments)
            std::visit(
                [&]<class T>(const T& value) {
                    // The unchecked cast needs a non-null handle made by this bridge. An empty
                    // value adds no text, so its comma goes too.
                    if constexpr (std::same_as<T, Morvana::NativeHandle>)
                        texts.push_back(static_cast<Object&>(*value).name);
                    else if constexpr (!std::same_as<T, std::monostate>)
                        texts.push_back(fmt::format("{}", value));
                },
                argument);
        return fmt::format("{}", fmt::join(texts, ", "));
    }
};

} // namespace Testing
