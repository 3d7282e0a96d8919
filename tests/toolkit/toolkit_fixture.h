#pragma once
// A run on a temporary data and content folder, with the log captured.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime.h"
#include "engine/storage/file_writer.h"
#include "tests/test_temp_dir.h"
#include "toolkit/toolkit_types.h"

namespace ToolkitTests {

struct RunFixture : ::testing::Test {
    std::filesystem::path dir = TestSupport::TestTempDir("garage-toolkit");
    std::filesystem::path data = dir / "data";
    std::filesystem::path content = dir / "content";
    std::unique_ptr<Engine::Runtime> rt;
    std::vector<std::pair<Engine::LogLevel, std::string>> log;

    RunFixture() {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(data);
        std::filesystem::create_directories(content / "assets");
        BriskTools::RegisterToolkitTypes();
        Engine::Log::SetEcho(false, false);
    }
    ~RunFixture() override {
        rt.reset();
        Engine::Log::SetEcho(true, false);
        std::filesystem::remove_all(dir);
    }

    /// Ends the current run, so that nothing is still being written, and empties the data folder.
    void ClearData() {
        rt.reset();
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
    }
    /// Ends the current run, if any, and starts a new one on the same folders.
    Engine::Runtime& Restart() {
        rt.reset();
        Engine::Runtime::Options o;
        o.dataDir = data;
        o.contentDir = content;
        rt = std::make_unique<Engine::Runtime>(o);
        log.clear();
        Engine::Log::AddListener(
            [this](Engine::LogLevel l, std::string_view m) { log.emplace_back(l, std::string(m)); });
        return *rt;
    }
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) rt->Frame(1.0 / 60.0);
    }
    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (auto& [l, m] : log)
            if (l == Engine::LogLevel::Error) out.push_back(m);
        return out;
    }
    bool Logged(std::string_view text) const {
        for (auto& [l, m] : log)
            if (m == text) return true;
        return false;
    }
    static void SettleWrites() {
        if (Engine::Runtime* run = Engine::Runtime::TryCurrent()) run->Writer().Drain();
    }
    static bool Exists(const std::filesystem::path& path) {
        SettleWrites();
        return std::filesystem::exists(path);
    }
    void WriteFile(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    /// What is on disk once the run's pending writes are done.
    static std::string ReadFile(const std::filesystem::path& path) {
        SettleWrites();
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

}  // namespace ToolkitTests
