/*
 * Sets the engine against bare GL calls in two ways: the time of a frame in a running process, and
 * the time and peak memory of a process that opens a large model and draws it once. For the
 * second, the benchmark starts its own executable again with the model's path in an environment
 * variable. The child finds the variable, draws the file with the engine or with bare calls
 * according to its name, and prints its peak memory for the parent to read.
 */
#include "Bench.h"
#include "engine/assets/Content.h"
#include "engine/device/Device.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/render/draw/ShaderVariant.h"
#include "engine/render/gl/Gl.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "support/Pictures.h"
#include "support/TemporaryFolder.h"

#include <tiny_gltf.h>

#include <fstream>

using namespace Engine;

namespace {

// 708 × 708 quads of two triangles make 1,002,528 triangles. Their 709 × 709 corners are too many
// for 16-bit indices.
constexpr int kMillionTriangles = 708; ///< Quads along each side.
constexpr const char* kModelVariable = "MORVANA_BENCH_MODEL";

/// A unit square, seen from -Z.
MeshData Grid(int side) {
    MeshData data;
    for (int y = 0; y <= side; ++y) {
        for (int x = 0; x <= side; ++x) {
            const auto here = std::uint32_t(data.positions.size());
            // The same column one row down. In the first row this wraps around, but it is used
            // only once y is above 0. With side 4, corner 6 has 1 below it and gives the triangles
            // 0, 5, 6 and 0, 6, 1, clockwise with x to the right and y up, as BeginBareFrame's
            // front face expects.
            const std::uint32_t below = here - side - 1;
            data.positions.emplace_back(float(x) / side - 0.5f, float(y) / side - 0.5f, 0);
            data.normals.push_back(-kForward);
            if (x > 0 && y > 0)
                data.indices.insert(data.indices.end(), {below - 1, here - 1, here, below - 1, here, below});
        }
    }
    return data;
}

/// Without shadows, sky and samples, which a bare loop would not have.
Camera& SetUpPlainView() {
    Rendering::Get().SetQualityLevel(0);
    Object::Create().Add<Light>();
    Camera& camera = Object::Create().Add<Camera>();
    camera.clear = ClearMode::Solid;
    camera.GetObject().SetPosition({0, 0, -1});
    return camera;
}

// Sets the state the bare draws rely on each time, since the engine's frames run in between in the
// same context and may leave it otherwise. The depth mask has to be on before the clear, because
// glClear leaves the depth buffer alone while it is off.
void BeginBareFrame(RenderTexture& target) {
    target.BeginScene();
    glViewport(0, 0, target.Width(), target.Height());
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// Returns the engine's least frame time divided by the bare loop's. Both draw the same meshes with
// the same material, the bare loop into a target of the screen's size, and both end in glFinish so
// that the GPU's work is counted.
double FrameAgainstBareLoop(int columns, int rows, int gridSide) {
    const Runtime runtime;
    Object& eye = SetUpPlainView().GetObject();
    const auto material = MakeAsset<Material>();
    std::vector<std::pair<Shared<Mesh>, Matrix4>> draws;
    for (int index = 0; index < columns * rows; ++index) {
        Object& object = Object::Create();
        // Tiles the unit square, one object to a cell. With 50 columns and 40 rows, index 57 is
        // column 7 of row 1 and stands at (-0.35, -0.4625).
        object.SetPosition({(index % columns + 0.5f) / columns - 0.5f, (index / columns + 0.5f) / rows - 0.5f, 0});
        object.SetLocalScale({1.f / columns, 1.f / rows, 1});
        // A mesh of its own for each object, so that the bare loop has to bind anew for every
        // draw. The matrix is read here, after position and scale are set, and not again later.
        draws.emplace_back(MakeAsset<Mesh>(Grid(gridSide)), object.LocalToWorld());
        MeshRenderer::AddTo(object, draws.back().first, {material});
    }

    const auto engineFrame = [&] {
        // A scene that stood still would not be drawn at all.
        eye.SetPosition(eye.Position() + kRight * 1e-5f);
        Rendering::Get().DrawFrame();
        glFinish();
    };
    const auto target = MakeAsset<RenderTexture>(Device::Current().screenWidth, Device::Current().screenHeight);
    const auto bareFrame = [&] {
        BeginBareFrame(*target);
        const ShaderVariant& program = *material->Variant(0);
        program.Use();
        for (const auto& [mesh, matrix] : draws) {
            mesh->Bind();
            program.SetObjectToWorld(matrix);
            glDrawElements(GL_TRIANGLES, GLsizei(mesh->IndexCount()),
                           mesh->IndexSize() == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT, nullptr);
        }
        glFinish();
    };

    double engine = kInfinity;
    double bare = kInfinity;
    // The two take turns, and the least of the rounds is kept, so that a passing load on the
    // machine does not weigh on one side alone.
    for (int round = 0; round < 8; ++round) {
        engine = std::min(engine, Bench::Seconds(engineFrame, 3));
        bare = std::min(bare, Bench::Seconds(bareFrame, 3));
    }
    return engine / bare;
}

// Builds a binary glTF file in memory, with positions, normals and indices one after another in a
// single buffer. ShowBare relies on this layout.
Bytes GridModel() {
    const MeshData grid = Grid(kMillionTriangles);
    Bytes buffer;
    Json document = Json::Parse(R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}], "nodes": [{"mesh": 0}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "NORMAL": 1}, "indices": 2, "material": 0}]}],
        "materials": [{"doubleSided": true}], "bufferViews": [], "accessors": []})");
    // Appends one list as a buffer view and the accessor that reads it. The accessor goes first
    // because it takes the current number of views as its index, and the offset is read before the
    // bytes are added. At 12 bytes a vector, the normals start at 6,032,172 and the indices at
    // 12,064,344.
    const auto add = [&](const auto& list, int componentType, const char* type) {
        const ByteView bytes(reinterpret_cast<const uint8_t*>(list.data()), std::span(list).size_bytes());
        document.Find("accessors")
            ->Append(Json::Object{{"bufferView", document["bufferViews"].Size()},
                                  {"componentType", componentType},
                                  {"count", list.size()},
                                  {"type", type}});
        document.Find("bufferViews")
            ->Append(Json::Object{{"buffer", 0}, {"byteOffset", buffer.size()}, {"byteLength", bytes.size()}});
        buffer.insert(buffer.end(), bytes.begin(), bytes.end());
    };
    // The order fixes the numbers 0, 1 and 2 that the primitive above refers to.
    add(grid.positions, GL_FLOAT, "VEC3");
    add(grid.normals, GL_FLOAT, "VEC3");
    add(grid.indices, GL_UNSIGNED_INT, "SCALAR");
    // Set last, when the buffer has its final length.
    document.Set("buffers", Json::Array{Json::Object{{"byteLength", buffer.size()}}});
    return Testing::Glb(document, buffer);
}

void ShowWithEngine(const std::string& file) {
    const Runtime runtime;
    SetUpPlainView();
    Content::Mount(Archive::OpenFolder(Paths::Parent(file)))->Load<Template>(Paths::FileName(file))->Instantiate();
    Rendering::Get().DrawFrame();
    glFinish();
}

// Reads the file by fixed positions, not by what its primitive names: views 0 and 1 are vertex
// data, view 2 and accessor 2 the 32-bit indices. It therefore suits files from GridModel, not
// glTF files in general.
void ShowBare(const std::string& file) {
    tinygltf::Model model;
    std::string error;
    tinygltf::TinyGLTF().LoadBinaryFromFile(&model, &error, &error, file);
    const GlProgram program("bare", R"(
        layout(location = 0) in vec3 position;
        layout(location = 1) in vec3 normal;
        out vec3 facing;
        void main() { facing = normal; gl_Position = vec4(position.xy * vec2(1.08, 1.73), 0, 1); })",
                            R"(
        precision highp float;
        in vec3 facing;
        out vec4 color;
        void main() { color = vec4(-normalize(facing).zzz, 1); })");
    const auto target = MakeAsset<RenderTexture>(Device::Current().screenWidth, Device::Current().screenHeight);
    BeginBareFrame(*target);
    program.Use();

    GLuint buffers[3];
    glGenBuffers(3, buffers);
    for (GLuint index = 0; index < 3; ++index) {
        const GLenum kind = index < 2 ? GL_ARRAY_BUFFER : GL_ELEMENT_ARRAY_BUFFER;
        const tinygltf::BufferView& view = model.bufferViews.at(index);
        glBindBuffer(kind, buffers[index]);
        glBufferData(kind, view.byteLength, &model.buffers[0].data[view.byteOffset], GL_STATIC_DRAW);
        if (kind == GL_ARRAY_BUFFER) {
            // Attribute index matches the shader's layout location. The call records the buffer
            // bound at that moment, so the bind has to come first; stride 0 means tightly packed.
            glVertexAttribPointer(index, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
            glEnableVertexAttribArray(index);
        }
    }
    glDrawElements(GL_TRIANGLES, GLsizei(model.accessors[2].count), GL_UNSIGNED_INT, nullptr);
    glFinish();
}

// Reads the process's peak resident memory from Linux's status file, word by word up to the label;
// the number after it is in kB. If the label is not found, the stream has already failed and the
// result stays 0.
double PeakKibibytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    double peak = 0;
    status >> peak;
    return peak;
}

// Over several runs, seconds keeps the least, while peak holds what the latest run printed.
struct Cost {
    double seconds = kInfinity;
    double peak = 0;
};

/// Runs this benchmark again in a fresh process, which only shows the model.
void MeasureStart(const std::string& file, Cost& cost) {
    setenv(kModelVariable, file.c_str(), 1);
    // The path names this process by number because popen goes through a shell, for which
    // /proc/self/exe would be another program.
    const std::string command = fmt::format("/proc/{}/exe ModelStart", getpid());
    const double seconds = Bench::Seconds(
        [&] {
            // The first word of the child's output is skipped and the number after it is the peak.
            // pclose waits for the child, so the time runs from the shell's start to the child's
            // end.
            FILE* output = popen(command.c_str(), "r");
            if (!output || std::fscanf(output, "%*s %lf", &cost.peak) != 1 || pclose(output) != 0)
                throw std::runtime_error("The measured process failed");
        },
        1);
    cost.seconds = std::min(cost.seconds, seconds);
}

} // namespace

// The first case is many small draws, 2,000 meshes of 32 triangles; the second is a single draw of
// a large mesh.
BENCH(Frames) {
    Bench::Report("A frame of 2,000 meshes, against a bare GL loop", FrameAgainstBareLoop(50, 40, 4), 1.2);
    Bench::Report("A frame of 1,000,000 triangles, against a bare GL loop",
                  FrameAgainstBareLoop(1, 1, kMillionTriangles), 1.2);
}

BENCH(ModelStart) {
    // The child's branch. It has to return before the code below, or each child would start
    // children of its own.
    if (const char* file = std::getenv(kModelVariable)) {
        (Paths::Stem(file) == "bare" ? ShowBare : ShowWithEngine)(file);
        // Still right after the drawing function has freed its objects, as the figure is a
        // high-water mark.
        fmt::print("{}\n", PeakKibibytes());
        return;
    }
    const Testing::TemporaryFolder folder;
    const std::string forEngine = Paths::Join(folder.Path(), "engine.glb");
    const std::string forBare = Paths::Join(folder.Path(), "bare.glb");
    Files::Write(forEngine, GridModel());
    // The same bytes under another name: the name alone tells the child which way to draw.
    Files::Copy(forEngine, forBare);
    Cost engine;
    Cost bare;
    for (int round = 0; round < 5; ++round) {
        MeasureStart(forEngine, engine);
        MeasureStart(forBare, bare);
    }
    // Left set, it would send a later run of this benchmark in this process into the child's
    // branch.
    unsetenv(kModelVariable);
    Bench::Report("Time to the first frame of a 1,000,000-triangle GLB, against a bare program",
                  engine.seconds / bare.seconds, 1.3);
    Bench::Report("Peak memory for it, against a bare program", engine.peak / bare.peak, 1.3);
}
