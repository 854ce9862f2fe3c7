/*
 * Keeps a JSON object of small values in memory, with its path fixed when the store is made, so
 * the device's folders must be set before that. Getters check a value's kind before converting it.
 * Setters and `Delete` alter the object and raise `changed`, which `Save` lowers once the file is
 * written.
 */
#include "engine/device/Preferences.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/device/Device.h"

#include <cstdio>

namespace Engine::Preferences {

namespace {

struct Store {
    std::string path = Paths::Join(Device::Current().folders.preferences, "preferences.json");
    Json values = Json::Object();
    bool changed = false;

    Store() {
        try {
            if (Files::IsFile(path))
                values = Json::Parse(Files::ReadText(path));
            // Valid JSON of another kind, such as `[1, 2]`, is handled like a parse failure. A
            // missing file leaves the empty object and passes.
            if (!values.IsObject())
                throw JsonError("not an object");
        } catch (const std::runtime_error& error) {
            // Set aside, so that the next save does not destroy what a person might still repair.
            const std::string aside = path + ".unreadable";
            std::rename(path.c_str(), aside.c_str());
            Log::Error("{}: {}; starting without preferences, the file is kept as {}", path, error.what(), aside);
            // Parsing may have left a value that is not an object here, and the setters need one.
            values = Json::Object();
        }
    }
};

PerRun<Store> store;

void Set(std::string_view key, Json value) {
    store->values.Set(key, std::move(value));
    store->changed = true;
}

} // namespace

bool Has(std::string_view key) {
    return store->values.Has(key);
}

int GetInt(std::string_view key, int fallback) {
    const Json& value = store->values[key];
    return value.IsInteger() ? value.AsInt() : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const Json& value = store->values[key];
    return value.IsNumber() ? value.AsFloat() : fallback;
}

std::string GetText(std::string_view key, std::string_view fallback) {
    const Json& value = store->values[key];
    return value.IsText() ? value.AsText() : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetText(std::string_view key, std::string_view value) {
    Set(key, value);
}

void Delete(std::string_view key) {
    // Must come before the removal, which would make `Has` false. The `|=` keeps an earlier
    // unsaved change when the key is absent.
    store->changed |= Has(key);
    store->values.Remove(key);
}

bool Save() {
    // `IfMade` is asked first, since `store->` would make the store and read the file just to find
    // nothing changed.
    if (!store.IfMade() || !store->changed)
        return true;
    try {
        Files::Write(store->path, store->values.DumpIndented() + "\n");
        // Not reached when the write throws, so the function returns false and the next call tries
        // again.
        store->changed = false;
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
    }
    return !store->changed;
}

} // namespace Engine::Preferences
