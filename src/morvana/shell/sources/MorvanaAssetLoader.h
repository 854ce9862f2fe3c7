#pragma once

#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Task.h"

namespace Morvana {

/// The part of an asset loader that does not depend on its type.
class BaseMorvanaAssetLoaderNonGeneric {
public:
    enum class SourceType { Reference, Ressource, StreamingAsset, RemoteUrl };

protected:
    static bool IsUsablePath(std::string_view path);
    static std::string StreamingAssetUrl(std::string_view path);
    static std::string RemoteUrl(std::string_view path);
    static std::string FailureText(SourceType source, std::string_view path);
    /// Nothing when it is missing, or of another type, which is logged.
    static Engine::Shared<Engine::Asset> LoadResource(const std::string& path, const Engine::TypeInfo& type);
};

/// A setting that says where an asset comes from: the content, the built-in resources, the read-only data folder or
/// an address. What it has fetched it keeps. A fetch goes on when the setting is gone.
template <class T>
class AbstractMorvanaAssetLoader : public BaseMorvanaAssetLoaderNonGeneric {
public:
    using Result = Engine::Shared<T>;
    using ResultCallback = std::function<void(Result)>;
    using ErrorCallback = std::function<void(const std::string&)>;

    virtual ~AbstractMorvanaAssetLoader() = default;

    SourceType Source() const { return mSource; }
    const std::string& Path() const { return mPath; }
    const Result& Reference() const { return mReference; }
    void SetSource(SourceType source) { Change(mSource, source); }
    void SetPath(std::string path) { Change(mPath, std::move(path)); }
    void SetReference(Result reference) { Change(mReference, std::move(reference)); }

    bool IsValid() const { return mSource == SourceType::Reference ? bool(mReference) : IsUsablePath(mPath); }
    /// Forgets what was fetched.
    void Release() { mCached = std::make_shared<Result>(); }

    /// The result callback is also called when there is no asset, and then the error callback after it.
    Engine::Task<Result> Get(ResultCallback onResultCallback = {}, ErrorCallback onErrorCallback = {}) {
        return Report(GetFunction(), FailureText(mSource, mPath), std::move(onResultCallback),
                      std::move(onErrorCallback));
    }

    Engine::Task<Result> GetFunction() {
        if (*mCached)
            return Ready(*mCached);
        switch (mSource) {
        case SourceType::Reference:
            return Ready(mReference);
        case SourceType::Ressource:
            return GetFromResources();
        case SourceType::StreamingAsset:
            return GetFromStreamingAsset();
        case SourceType::RemoteUrl:
            return GetFromRemoteUrl();
        }
        return Ready(nullptr);
    }

    Engine::Task<Result> GetFromResources() { return Keep(FetchResource(mPath), mCached); }
    Engine::Task<Result> GetFromStreamingAsset() { return Keep(GetUrlAsync(StreamingAssetUrl(mPath)), mCached); }
    Engine::Task<Result> GetFromRemoteUrl() { return Keep(GetUrlAsync(RemoteUrl(mPath)), mCached); }
    /// Gives nothing for a failure, which it logs. It must not use the loader after its first wait.
    virtual Engine::Task<Result> GetUrlAsync(std::string url) = 0;

protected:
    template <class Loader>
    static void DescribeSettings(Engine::Type<Loader>& type) {
        type.Setting("source", &AbstractMorvanaAssetLoader::mSource)
            .Setting("path", &AbstractMorvanaAssetLoader::mPath)
            .Setting("reference", &AbstractMorvanaAssetLoader::mReference);
    }

private:
    template <class Value>
    void Change(Value& field, Value value) {
        if (field != value)
            Release();
        field = std::move(value);
    }

    static Engine::Task<Result> Ready(Result asset) { co_return asset; }

    static Engine::Task<Result> FetchResource(std::string path) {
        AWAIT(Engine::Wait::NextFrame());
        co_return LoadResource(path, Engine::TypeOf<T>()).template As<T>();
    }

    static Engine::Task<Result> Keep(Engine::Task<Result> fetch, std::shared_ptr<Result> cached) {
        AWAIT(fetch);
        co_return * cached = fetch.Result();
    }

    static Engine::Task<Result> Report(Engine::Task<Result> fetch, std::string failure, ResultCallback onResult,
                                       ErrorCallback onError) {
        AWAIT(fetch);
        if (onResult)
            onResult(fetch.Result());
        if (onError && !fetch.Result())
            onError(failure);
        co_return fetch.Result();
    }

    SourceType mSource = SourceType::Reference;
    std::string mPath;
    Result mReference;
    /// Shared with the fetches under way.
    std::shared_ptr<Result> mCached = std::make_shared<Result>();
};

/// Where a sprite comes from; a picture file gives a sprite of the whole of it.
class MorvanaSpriteAsset : public AbstractMorvanaAssetLoader<Engine::Sprite> {
public:
    Engine::Task<Result> GetUrlAsync(std::string url) override;

    static void Describe(Engine::Type<MorvanaSpriteAsset>& type);
};

} // namespace Morvana
