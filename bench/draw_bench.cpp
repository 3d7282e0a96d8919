// Drawing a dressed view at 540x960 on whatever GL ES 3 context the machine
// gives (Mesa's software renderer in CI). BM_DrawDressedView draws a road with
// cars, trees, rocks and lamps made here, a shadowing sun, fog and sky;
// BM_DrawShowcase draws the showcase scene as baked from content, with its
// panel, text, gauge and running worker; BM_DrawBuiltWorld draws a fully
// built world (see built_world.h) through its own camera. The aim is within 150 draw calls and
// 60,000 triangles, at 25 ms a frame or less in software. Each reports
// frame_ms (the median frame), cpu_ms, and draw_calls, triangles and
// shadow_triangles of the last frame; skipped with no context.

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "bench/built_world.h"
#include "engine/camera/camera.h"
#include "engine/camera/screen.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "host/render/gl_renderer.h"

namespace {

using namespace Engine;

constexpr int kWidth = 540, kHeight = 960;

// A surface of revolution about Y: radius(t) for t from 0 (bottom) to 1 (top).
template <class Radius>
Mesh& Lathe(const char* name, int sides, int rings, float height, Radius radius) {
    Mesh& m = Mesh::Create(name);
    m.submeshes.resize(1);
    for (int r = 0; r <= rings; ++r) {
        float t = static_cast<float>(r) / rings;
        for (int s = 0; s <= sides; ++s) {
            float a = 2 * Maths::Pi * s / sides;
            Vector3 dir{std::cos(a), 0, std::sin(a)};
            m.positions.push_back(dir * radius(t) + Vector3(0, t * height, 0));
            m.normals.push_back(glm::normalize(dir + Vector3(0, 0.3f, 0)));
        }
    }
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < sides; ++s) {
            uint32_t a = r * (sides + 1) + s, b = a + sides + 1;
            m.submeshes[0].insert(m.submeshes[0].end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    m.MarkChanged();
    return m;
}

Mesh& Sphere(const char* name, int sides, int rings) {
    return Lathe(name, sides, rings, 2, [](float t) { return std::sin(t * Maths::Pi); });
}

struct Scene {
    Runtime rt{{}};
    Camera* camera = nullptr;

    Material& Paint(Color c, ShaderKind kind = ShaderKind::Lit) {
        Material& m = Material::Create(kind);
        m.SetColor(c);
        return m;
    }
    void Place(Mesh& mesh, Material& material, Vector3 at, Vector3 scale = Vector3(1), float yaw = 0) {
        SceneObject& o = SceneObject::Create(mesh.Name());
        o.GetTransform().SetPosition(at);
        o.GetTransform().SetEulerAngles({0, yaw, 0});
        o.GetTransform().SetLocalScale(scale);
        auto& r = o.AddComponent<MeshRenderer>();
        r.SetSharedMesh(&mesh);
        r.SetSharedMaterial(&material);
    }

    Scene() {
        Screen::SetSize(kWidth, kHeight);
        SceneObject& cam = SceneObject::Create("Camera");
        cam.GetTransform().SetPosition({0, 14, -18});
        cam.GetTransform().SetEulerAngles({35, 0, 0});
        camera = &cam.AddComponent<Camera>();
        camera->SetFarClip(150);
        SceneObject& sun = SceneObject::Create("Sun");
        sun.GetTransform().SetEulerAngles({50, -30, 0});
        sun.AddComponent<Light>();
        RenderSettings::Current().fog = true;

        Mesh& box = Sphere("Box", 4, 2);  // a coarse stand-in for blocks
        Mesh& rock = Sphere("Rock", 12, 8);
        Mesh& crown = Lathe("Crown", 16, 6, 3, [](float t) { return 1.2f * (1 - t); });
        Mesh& trunk = Lathe("Trunk", 8, 1, 1, [](float) { return 0.2f; });
        Mesh& body = Sphere("Body", 32, 24);
        Mesh& wheel = Lathe("Wheel", 24, 4, 0.3f, [](float t) { return 0.45f + 0.05f * std::sin(t * Maths::Pi); });
        Mesh& pole = Lathe("Pole", 8, 6, 4, [](float) { return 0.08f; });
        Mesh& bulb = Sphere("Bulb", 12, 8);

        Material& grass = Paint({0.45f, 0.75f, 0.35f, 1});
        Material& road = Paint({0.35f, 0.36f, 0.4f, 1});
        Material& leaves = Paint({0.25f, 0.6f, 0.3f, 1});
        Material& bark = Paint({0.5f, 0.35f, 0.2f, 1});
        Material& stone = Paint({0.6f, 0.6f, 0.58f, 1});
        Material& tire = Paint({0.15f, 0.15f, 0.17f, 1});
        Material& metal = Paint({0.8f, 0.8f, 0.85f, 1});
        Material& glow = Paint({1, 0.9f, 0.6f, 1}, ShaderKind::Unlit);
        Material* paints[4] = {&Paint({0.9f, 0.3f, 0.25f, 1}), &Paint({0.25f, 0.5f, 0.9f, 1}),
                               &Paint({0.95f, 0.8f, 0.2f, 1}), &Paint({0.9f, 0.9f, 0.9f, 1})};

        Place(box, grass, {0, -0.5f, 30}, {80, 0.5f, 80});
        Place(box, road, {0, -0.45f, 10}, {60, 0.5f, 4});
        for (int i = 0; i < 8; ++i) {
            float x = -21.0f + i * 6;
            Place(body, *paints[i % 4], {x, 0.9f, 10}, {2.2f, 0.55f, 1.1f});
            for (int w = 0; w < 4; ++w)
                Place(wheel, tire, {x + (w & 1 ? 1.3f : -1.3f), 0.45f, 10 + (w & 2 ? 1.0f : -1.3f)}, Vector3(1), 0);
        }
        for (int i = 0; i < 60; ++i) {
            float x = -30.0f + (i % 15) * 4.3f, z = 18.0f + (i / 15) * 7.0f + (i % 3);
            Place(trunk, bark, {x, 0, z});
            Place(crown, leaves, {x, 1, z}, Vector3(1.0f + 0.1f * (i % 4)));
        }
        for (int i = 0; i < 30; ++i) Place(rock, stone, {-28.0f + i * 1.9f, 0, 4.0f - (i % 5)}, Vector3(0.5f));
        for (int i = 0; i < 12; ++i) {
            float x = -22.0f + i * 4;
            Place(pole, metal, {x, 0, 13.5f});
            Place(bulb, glow, {x, 4.1f, 13.5f}, Vector3(0.25f));
        }
        for (int i = 0; i < 10; ++i) Place(box, *paints[i % 4], {-30.0f + i * 7, 3, 45}, {3, 3, 3});
    }
};

// A hidden window on SDL's offscreen driver with a GL ES 3 context and the
// renderer on it; Ready() is false, with the reason given to the state, when
// the machine has none.
class Offscreen {
public:
    explicit Offscreen(benchmark::State& state) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            state.SkipWithError(SDL_GetError());
            return;
        }
        sdl_ = true;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window_ = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
        if (!context_) {
            state.SkipWithError(SDL_GetError());
            return;
        }
        renderer_.emplace();
        if (std::string error; !renderer_->Init(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        ready_ = true;
    }
    ~Offscreen() {
        renderer_.reset();  // its GL objects go before the context
        if (context_) SDL_GL_DeleteContext(context_);
        if (window_) SDL_DestroyWindow(window_);
        if (sdl_) SDL_Quit();
    }
    bool Ready() const { return ready_; }
    Host::GlRenderer& Renderer() { return *renderer_; }

private:
    bool sdl_ = false, ready_ = false;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::optional<Host::GlRenderer> renderer_;
};

// Plays and times one frame per iteration, finishing the GL work in each.
void TimeFrames(benchmark::State& state, Runtime& rt, Host::GlRenderer& renderer) {
    RenderSystem::Get().SetBackend(&renderer);
    rt.Frame(1.0 / 60);  // uploads
    glFinish();
    std::vector<double> times;
    double cpu = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        std::clock_t c0 = std::clock();
        rt.Frame(1.0 / 60);
        glFinish();
        cpu += 1000.0 * static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC;
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(times.begin(), times.end());
    state.counters["frame_ms"] = times.empty() ? 0 : times[times.size() / 2];
    // All threads' time, the software rasteriser's included: steadier than
    // frame_ms on a busy machine.
    state.counters["cpu_ms"] = times.empty() ? 0 : cpu / static_cast<double>(times.size());
    state.counters["draw_calls"] = renderer.Stats().drawCalls;
    state.counters["triangles"] = static_cast<double>(renderer.Stats().triangles);
    state.counters["shadow_triangles"] = static_cast<double>(renderer.Stats().shadowTriangles);
    // Which rasteriser drew it: the figures mean little without it.
    if (const GLubyte* name = glGetString(GL_RENDERER)) state.SetLabel(reinterpret_cast<const char*>(name));
    RenderSystem::Get().SetBackend(nullptr);
}

void BM_DrawDressedView(benchmark::State& state) {
    Offscreen gl(state);
    if (!gl.Ready()) return;
    Scene scene;
    TimeFrames(state, scene.rt, gl.Renderer());
}
BENCHMARK(BM_DrawDressedView)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_DrawShowcase(benchmark::State& state) {
    Offscreen gl(state);
    if (!gl.Ready()) return;
    Runtime::Options options;
    options.contentDir = GARAGE_CONTENT_DIR;
    options.headless = false;  // the worker's rig is posed, as in a window
    Runtime rt(options);
    Screen::SetSize(kWidth, kHeight);
    auto load = rt.Scenes().LoadBoot("Showcase");
    for (int i = 0; i < 10 && !load->done; ++i) rt.Frame(1.0 / 60);
    if (!load->done || load->failed) return state.SkipWithError("the showcase scene did not load");
    TimeFrames(state, rt, gl.Renderer());
}
BENCHMARK(BM_DrawShowcase)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_DrawBuiltWorld(benchmark::State& state) {
    Offscreen gl(state);
    if (!gl.Ready()) return;
    BuiltWorld::Run run(state, false);  // not headless: the rigs are posed, as in a window
    if (!run.Ready()) return;
    for (int i = 0; i < 60; ++i) run.Runtime().Frame(1.0 / 60);  // the cover fades, the camera settles
    TimeFrames(state, run.Runtime(), gl.Renderer());
    run.CountWorld(state);
}
BENCHMARK(BM_DrawBuiltWorld)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
