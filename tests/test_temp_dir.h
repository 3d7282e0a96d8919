#pragma once
// A temporary folder of the running test's own, named after the process and
// the test, so that builds running their tests side by side never share one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace TestSupport {

inline std::filesystem::path TestTempDir(const std::string& prefix) {
    std::string name = prefix + "-" + std::to_string(getpid());
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
        name += std::string("-") + info->test_suite_name() + "-" + info->name();
    return std::filesystem::temp_directory_path() / name;
}

}  // namespace TestSupport
