#pragma once
// The preference store: small named values that outlive a run. Nothing
// flushes it; a frame that changed it ends by writing it, atomically.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/runtime.h"

namespace Engine {

class Preferences final : public System {
public:
    /// The run's store, read from its data folder on first use.
    static Preferences& Get();
    /// A change made after the last frame, by a quit handler say, is not lost.
    ~Preferences() override { WriteIfChanged(); }

    void SetInt(std::string_view key, int32_t value) { Set(key, Value(value)); }
    void SetFloat(std::string_view key, float value) { Set(key, Value(value)); }
    void SetString(std::string_view key, std::string_view value) { Set(key, Value(std::string(value))); }
    /// The stored value, or the fallback when absent or of another kind.
    int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const { return values_.count(key) != 0; }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes now if anything changed; the end of the frame does it anyway.
    /// A folder that takes no writes (full, read-only) is said once in the
    /// log; the values stay in memory and the end of a frame tries again
    /// every RetryInterval seconds until a write goes through.
    void WriteIfChanged();
    static constexpr double RetryInterval = 5;

    void Attach(Runtime& rt);
    void RunPhase(Phase phase) override;

private:
    using Value = std::variant<int32_t, float, std::string>;
    void Set(std::string_view key, Value v);
    void Read();

    std::filesystem::path path_;
    std::map<std::string, Value, std::less<>> values_;  // sorted, so the file is stable
    bool dirty_ = false;
    bool failing_ = false;  // the last write failed
    double retryAt_ = 0;    // wall time of the next try while failing
};

}  // namespace Engine
