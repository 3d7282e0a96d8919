/*
 * Holds named ints, floats and strings in memory and mirrors them to one JSON file in the data
 * folder. Attach sets the path and loads the file; after that, setters and deletes change only the
 * map and mark it dirty. RunPhase at the end of a frame, or the destructor, then writes the whole
 * map through WriteIfChanged. A failed write leaves the map dirty and sets a time before which
 * RunPhase doesn't try again. With no data folder the path stays empty and the store lives in
 * memory alone.
 */
#include "engine/storage/preferences.h"

#include "engine/reflection/codec.h"
#include "engine/reflection/json.h"
#include "engine/storage/files.h"

namespace Engine {

Preferences& Preferences::Get() {
    return Runtime::Current().GetSystem<Preferences>();
}

void Preferences::Attach(Runtime& rt) {
    rt.AddSystem(Phase::FrameEnd, *this);
    if (!rt.GetOptions().dataDir.empty()) path_ = rt.GetOptions().dataDir / "preferences.json";
    Read();
}

void Preferences::Read() {
    // A missing file is a normal first run, not damage.
    if (path_.empty() || !std::filesystem::exists(path_)) return;
    auto text = Files::ReadAll(path_);
    Json j;
    bool ok = text.has_value();
    if (ok) {
        try {
            j = Json::parse(*text);
            // Valid JSON of another shape, such as a list, counts as damage too.
            ok = j.is_object();
        } catch (const std::exception&) {
            ok = false;
        }
    }
    if (ok) {
        for (auto& [k, v] : j.items()) {
            // An unsigned number past the signed range would read back negative.
            const bool whole = v.is_number_integer() && (v.is_number_unsigned() ? v.get<uint64_t>() <= INT32_MAX
                                                                                : v.get<int64_t>() >= INT32_MIN &&
                                                                                      v.get<int64_t>() <= INT32_MAX);
            // 3000000000 is not whole by this test and goes on to the float branch.
            if (whole) {
                values_[k] = static_cast<int32_t>(v.get<int64_t>());
            } else if (float f = 0; v.is_number()) {
                if (JsonToFloat(v, f)) {
                    values_[k] = f;
                } else {
                    ok = false;  // beyond a float: it would be written back as null
                }
            } else if (v.is_string()) {
                values_[k] = v.get<std::string>();
            } else {
                // Booleans, nulls, lists and objects fit no kind of Value, so one of them condemns
                // the file.
                ok = false;
            }
        }
    }
    if (!ok) {
        // Entries read before the bad one are dropped as well; otherwise a half-loaded map would
        // later be saved as if complete.
        values_.clear();
        auto aside = Files::KeepAside(path_);
        Log::Error("The preference file was damaged; it is kept as {} and the game starts afresh", aside.string());
    }
}

void Preferences::Set(std::string_view key, Value v) {
    auto it = values_.find(key);
    // The comparison covers the kind too: int 1 replaced by float 1.0 is a change.
    if (it != values_.end() && it->second == v) return;
    if (it != values_.end()) {
        it->second = std::move(v);
    } else {
        values_.emplace(std::string(key), std::move(v));
    }
    dirty_ = true;
}

int32_t Preferences::GetInt(std::string_view key, int32_t fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // Kinds are not converted: a stored float 2.0 gives the fallback here.
    if (auto* i = std::get_if<int32_t>(&it->second)) return *i;
    return fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::string(fallback);
}

void Preferences::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void Preferences::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

void Preferences::WriteIfChanged() {
    if (!dirty_) return;
    // Cleared before the path test, so a store without a file doesn't stay dirty; a failed write
    // sets it again below.
    dirty_ = false;
    if (path_.empty()) return;
    Json j = Json::object();
    for (auto& [k, v] : values_) {
        if (auto* i = std::get_if<int32_t>(&v)) {
            j[k] = *i;
        } else if (auto* f = std::get_if<float>(&v)) {
            j[k] = FloatToJson(*f);  // whole values print as "2.0", so they read back as floats
        } else {
            j[k] = std::get<std::string>(v);
        }
    }
    const std::string error = Files::TryWriteAtomically(path_, j.dump(1));
    if (error.empty()) {
        if (failing_) Log::Info("The preference file is written again");
        failing_ = false;
        return;
    }
    if (!failing_) Log::Error("{}; the preferences are kept until the folder takes them", error);
    failing_ = true;
    dirty_ = true;
    if (Runtime* rt = Runtime::TryCurrent()) retryAt_ = rt->GetClock().WallTime() + RetryInterval;
}

// The wait applies here alone; a direct WriteIfChanged, as in the destructor, tries at once.
void Preferences::RunPhase(Phase) {
    // A folder that refused the last write is not asked again every frame.
    if (failing_)
        if (Runtime* rt = Runtime::TryCurrent(); rt && rt->GetClock().WallTime() < retryAt_) return;
    WriteIfChanged();
}

}  // namespace Engine
