#include "Bench.h"
#include "engine/assets/BundleLoad.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Background.h"
#include "engine/device/Device.h"
#include "engine/image/Codecs.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Rendering.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>
#include <tiny_gltf.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <functional>

using namespace Engine;

namespace {

constexpr int kRounds = 3;
constexpr const char* kScene = "Residence";
/// Loaded beside the residence by its lighting, for the day.
constexpr const char* kLighting = "ResidenceDay";

std::string InstalledBundle() {
    return InstallationFolder() + "/share/sample/server/ID_0010/residence.bundle";
}

/// What the launch left loaded from the bundle: the files that the bare steps read, and the engine's own sizes.
struct Loaded {
    std::vector<std::string> pictures;
    std::vector<std::string> models;
};

/// The files of the models that the launched scenes hold and of the pictures that their first frame drew, from the
/// mounted bundle.
Loaded LoadedFiles(const Content& bundle) {
    Loaded loaded;
    for (const Shared<Asset>& asset : bundle.Loaded()) {
        const std::string& path = asset->Path();
        if (path.ends_with(".glb") || path.ends_with(".gltf"))
            loaded.models.push_back(path);
        else if (const Shared<Texture> texture = asset.As<Texture>();
                 texture && texture->IsUploaded() &&
                 (path.ends_with(".png") || path.ends_with(".jpg") || path.ends_with(".jpeg")))
            loaded.pictures.push_back(path);
    }
    std::ranges::sort(loaded.pictures);
    std::ranges::sort(loaded.models);
    return loaded;
}

/// From the tap on Launch: the product's bundle opened from the cache and mounted, its scene loaded, its lighting
/// loaded beside it by the scene itself, and one frame drawn once nothing is left loading. `opened` runs then, while
/// the residence is open.
double OurLaunch(Loaded* loaded, const std::function<void()>& opened = {}) {
    const Testing::TemporaryFolder home;
    Bench::UseTheApplication(home);
    Runtime runtime;
    const double start = Bench::WallSeconds();
    BundleLoad load(InstalledBundle());
    while (!load.IsDone())
        runtime.Step();
    const Shared<Content> bundle = load.Mount();
    if (!bundle)
        throw std::runtime_error("The residence's bundle cannot be mounted");
    SceneChange change = Scenes::LoadAsync(kScene);
    while (!change.IsDone() || !Scenes::Find(kLighting) || Background::IsBusy() || Runtime::HasPendingWork()) {
        if (Bench::WallSeconds() - start > 120)
            throw std::runtime_error("The residence did not finish loading in two minutes");
        runtime.Step();
        // A lighting that waits for something of its own keeps the runtime busy for ever; its scene is enough.
        if (change.IsDone() && Scenes::Find(kLighting) && !Background::IsBusy())
            break;
    }
    Rendering::Get().DrawFrame();
    glFinish();
    const double seconds = Bench::WallSeconds() - start;
    if (loaded)
        *loaded = LoadedFiles(*bundle);
    if (opened)
        opened();
    return seconds;
}

/// Keeps an image's file as it is, for the bare steps to decode it themselves.
bool KeepImage(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes, int size,
               void*) {
    image->image.assign(bytes, bytes + size);
    return true;
}

Bytes ReadEntry(zip_t* archive, const std::string& path) {
    zip_stat_t stat;
    zip_file_t* file = zip_stat(archive, path.c_str(), 0, &stat) == 0 ? zip_fopen(archive, path.c_str(), 0) : nullptr;
    if (!file)
        throw std::runtime_error("The bundle has no " + path);
    Bytes bytes(stat.size);
    const zip_int64_t read = zip_fread(file, bytes.data(), stat.size);
    zip_fclose(file);
    if (read != zip_int64_t(stat.size))
        throw std::runtime_error("Cannot read " + path);
    return bytes;
}

GLuint UploadPicture(const Bitmap& picture) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.Width(), picture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.Pixels().data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    return name;
}

struct BareDraw {
    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizei count = 0;
    GLenum indexType = GL_UNSIGNED_INT;
    GLsizei stride = 0;
};

/// The limit: the same files read from the same bundle, the pictures decoded and the models parsed by the same
/// libraries, all of it uploaded, and every primitive drawn once with one plain program.
double BareLaunch(const Loaded& loaded) {
    const Testing::TemporaryFolder home;
    Device& device = Device::Current();
    device.UseFolders(InstallationFolder() + "/share/content", home.Path());
    const Runtime runtime;
    const double start = Bench::WallSeconds();
    int error = 0;
    zip_t* archive = zip_open(InstalledBundle().c_str(), ZIP_RDONLY, &error);
    if (!archive)
        throw std::runtime_error("Cannot open the residence's bundle");
    std::vector<GLuint> textures;
    for (const std::string& path : loaded.pictures)
        textures.push_back(UploadPicture(DecodeImage(ReadEntry(archive, path))));

    std::vector<BareDraw> draws;
    for (const std::string& path : loaded.models) {
        const Bytes file = ReadEntry(archive, path);
        tinygltf::TinyGLTF parser;
        parser.SetImageLoader(&KeepImage, nullptr);
        tinygltf::Model model;
        std::string failure;
        if (!parser.LoadBinaryFromMemory(&model, &failure, &failure, file.data(), unsigned(file.size())))
            throw std::runtime_error(fmt::format("Cannot parse {}: {}", path, failure));
        for (const tinygltf::Image& image : model.images) {
            const tinygltf::BufferView& view = model.bufferViews.at(image.bufferView);
            textures.push_back(UploadPicture(
                DecodeImage(ByteView(model.buffers.at(view.buffer).data.data() + view.byteOffset, view.byteLength))));
        }
        for (const tinygltf::Mesh& mesh : model.meshes)
            for (const tinygltf::Primitive& primitive : mesh.primitives) {
                if (primitive.indices < 0 || !primitive.attributes.contains("POSITION"))
                    continue;
                BareDraw& draw = draws.emplace_back();
                // Each attribute as its file has it, into one buffer; the bare program reads the positions.
                glGenBuffers(1, &draw.vertices);
                glBindBuffer(GL_ARRAY_BUFFER, draw.vertices);
                std::vector<std::uint8_t> attributes;
                for (const auto& [name, index] : primitive.attributes) {
                    const tinygltf::Accessor& accessor = model.accessors.at(index);
                    const tinygltf::BufferView& view = model.bufferViews.at(accessor.bufferView);
                    const std::uint8_t* bytes =
                        model.buffers.at(view.buffer).data.data() + view.byteOffset + accessor.byteOffset;
                    const std::size_t size = accessor.count * accessor.ByteStride(view);
                    if (name == "POSITION")
                        attributes.insert(attributes.begin(), bytes, bytes + size);
                    else
                        attributes.insert(attributes.end(), bytes, bytes + size);
                    if (name == "POSITION")
                        draw.stride = accessor.ByteStride(view);
                }
                glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(attributes.size()), attributes.data(), GL_STATIC_DRAW);
                const tinygltf::Accessor& accessor = model.accessors.at(primitive.indices);
                const tinygltf::BufferView& view = model.bufferViews.at(accessor.bufferView);
                glGenBuffers(1, &draw.indices);
                glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, draw.indices);
                glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                             GLsizeiptr(accessor.count * tinygltf::GetComponentSizeInBytes(accessor.componentType)),
                             model.buffers.at(view.buffer).data.data() + view.byteOffset + accessor.byteOffset,
                             GL_STATIC_DRAW);
                draw.count = GLsizei(accessor.count);
                draw.indexType = GLenum(accessor.componentType);
            }
    }
    zip_close(archive);

    const GlProgram program("bare", R"(
        layout(location = 0) in vec3 position;
        void main() { gl_Position = vec4(position.xz * 0.01, position.y * 0.01, 1); })",
                            R"(
        precision mediump float;
        uniform sampler2D picture;
        out vec4 color;
        void main() { color = texture(picture, gl_FragCoord.xy / 1024.0); })");
    const auto target = MakeAsset<RenderTexture>(1280, 800);
    target->BeginScene();
    glViewport(0, 0, 1280, 800);
    glEnable(GL_DEPTH_TEST);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    program.Use();
    glEnableVertexAttribArray(0);
    for (std::size_t index = 0; index < draws.size(); ++index) {
        const BareDraw& draw = draws[index];
        glBindTexture(GL_TEXTURE_2D, textures.empty() ? 0 : textures[index % textures.size()]);
        glBindBuffer(GL_ARRAY_BUFFER, draw.vertices);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, draw.stride, nullptr);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, draw.indices);
        glDrawElements(GL_TRIANGLES, draw.count, draw.indexType, nullptr);
    }
    glFinish();
    const double seconds = Bench::WallSeconds() - start;
    for (const BareDraw& draw : draws) {
        glDeleteBuffers(1, &draw.vertices);
        glDeleteBuffers(1, &draw.indices);
    }
    glDeleteTextures(GLsizei(textures.size()), textures.data());
    return seconds;
}

constexpr const char* kMemoryVariable = "MORVANA_BENCH_MEMORY";
constexpr int kMemoryProcesses = 3;

/// What a process that opened the residence, or an empty scene, holds.
struct Holding {
    double resident = 0; ///< MiB, as all others.
    double textures = 0;
    double meshes = 0;
    double audio = 0;
};

constexpr double kMebibyte = 1 << 20;

Holding HoldingNow() {
    const RenderStats stats = Rendering::Get().Stats();
    return {Bench::ResidentMebibytes(), double(stats.textureBytes) / kMebibyte, double(stats.meshBytes) / kMebibyte,
            double(AudioClip::HeldBytes()) / kMebibyte};
}

/// The player's baseline: its application content, and an empty scene drawn once.
Holding EmptyScene() {
    const Testing::TemporaryFolder home;
    Bench::UseTheApplication(home);
    Runtime runtime;
    const Testing::TemporaryFolder scenes;
    Scenes::LoadFile(
        scenes.Write("Empty.json", R"({"objects": [{"name": "Eye", "components": [{"type": "Camera"}]}]})"));
    runtime.Step();
    Rendering::Get().DrawFrame();
    glFinish();
    return HoldingNow();
}

/// Runs this benchmark again in a fresh process, which holds only the one or the other.
Holding MeasureInProcess(const char* what) {
    setenv(kMemoryVariable, what, 1);
    const std::string command = fmt::format("/proc/{}/exe ResidenceMemory 2>/dev/null", getpid());
    Holding holding;
    FILE* output = popen(command.c_str(), "r");
    const bool read = output && std::fscanf(output, "%*s %lf %lf %lf %lf", &holding.resident, &holding.textures,
                                            &holding.meshes, &holding.audio) == 4;
    if (!output || pclose(output) != 0 || !read)
        throw std::runtime_error(fmt::format("The process that measures {} failed", what));
    unsetenv(kMemoryVariable);
    return holding;
}

double Median(std::vector<double> values) {
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

} // namespace

/// The launch of the installed residence against the least that it must do with the same files, in turns.
BENCH(ResidenceLaunch) {
    Loaded loaded;
    // Untimed, for both to find the bundle and Mesa's shader cache warm.
    OurLaunch(&loaded);
    BareLaunch(loaded);
    std::vector<double> ours, bare;
    for (int round = 0; round < kRounds; ++round) {
        ours.push_back(OurLaunch(nullptr));
        bare.push_back(BareLaunch(loaded));
    }
    const double our = Median(ours);
    const double limit = Median(bare);
    Bench::Report("Launching the installed residence to its first complete frame / reading, decoding, uploading and "
                  "drawing its files",
                  our / limit, 1.5);
    Bench::Explain(fmt::format("medians of {}: {:.2f} s against {:.2f} s, over the {} pictures drawn and {} models",
                               kRounds, our, limit, loaded.pictures.size(), loaded.models.size()));
}

/// The residence's resident memory, against what its pictures, meshes and sounds need on top of the player's own.
BENCH(ResidenceMemory) {
    if (const char* what = std::getenv(kMemoryVariable)) {
        Holding holding;
        if (std::string_view(what) == "empty")
            holding = EmptyScene();
        else
            OurLaunch(nullptr, [&] { holding = HoldingNow(); });
        fmt::print("{} {} {} {}\n", holding.resident, holding.textures, holding.meshes, holding.audio);
        return;
    }
    std::vector<double> empty, residence, assets;
    Holding opened, bare;
    for (int round = 0; round < kMemoryProcesses; ++round) {
        bare = MeasureInProcess("empty");
        empty.push_back(bare.resident);
        opened = MeasureInProcess("residence");
        residence.push_back(opened.resident);
        // What the empty scene holds too, such as the screen's picture, is in its resident memory already.
        assets.push_back(opened.textures + opened.meshes + opened.audio - (bare.textures + bare.meshes + bare.audio));
    }
    const double baseline = Median(empty);
    const double held = Median(assets);
    const double resident = Median(residence);
    Bench::Report("The residence's resident memory / its textures, meshes and sounds and the empty scene's",
                  resident / (held + baseline), 1.3);
    Bench::Explain(fmt::format("medians of {} processes: {:.0f} MiB against {:.0f} MiB of textures, {:.0f} of meshes "
                               "and {:.0f} of sounds, less the {:.0f} MiB of those that the empty scene holds too, "
                               "and {:.0f} MiB for an empty scene",
                               kMemoryProcesses, resident, opened.textures, opened.meshes, opened.audio,
                               bare.textures + bare.meshes + bare.audio, baseline));
}
