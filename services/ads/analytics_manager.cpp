/*
 * Turns a level number, a name or both into a cached Level object that forwards progression and
 * custom events to the analytics service. The GetLevel overloads build a key, and Find looks it up
 * or makes the Level. With no analytics service an event is dropped, but the call still returns
 * the object, so chained calls go on working.
 */
#include "services/ads/analytics_manager.h"

#include "engine/core/text.h"

namespace Brisk::PylonSDK {

namespace {

/// Sends what a level object reports, named by its number and identifier.
class Level final : public ILevel {
public:
    explicit Level(std::vector<std::string> parts) : parts_(std::move(parts)) {}

    ILevel* ProgressionStart(const ProgressionEvent* payload) override {
        return Progression(Engine::ProgressionStatus::Start, payload);
    }
    ILevel* ProgressionComplete(const ProgressionEndEvent* payload) override {
        return Progression(Engine::ProgressionStatus::Complete, payload);
    }
    ILevel* ProgressionFailed(const ProgressionEndEvent* payload) override {
        return Progression(Engine::ProgressionStatus::Fail, payload);
    }
    ILevel* CustomEvent(std::string_view eventName) override { return Custom(eventName, std::nullopt, nullptr); }
    ILevel* CustomEvent(std::string_view eventName, float eventValue) override {
        return Custom(eventName, eventValue, nullptr);
    }
    ILevel* CustomEvent(std::string_view eventName, const Data& eventValues) override {
        return Custom(eventName, std::nullopt, &eventValues.values);
    }

private:
    ILevel* Progression(Engine::ProgressionStatus status, const ProgressionEvent* payload) {
        if (Engine::AnalyticsService* analytics = Engine::Services::Analytics()) {
            // No payload is sent as a JSON null, which stays distinct from a payload with no
            // values in it.
            Engine::Json fields = payload ? payload->values : Engine::Json(nullptr);
            analytics->Progression(status, parts_, fields);
        }
        return this;
    }
    ILevel* Custom(std::string_view name, std::optional<float> value, const Engine::Json* values) {
        if (Engine::AnalyticsService* analytics = Engine::Services::Analytics()) {
            // Works on a copy, so the caller's values stay as they were. Anything but an object is
            // replaced by an empty one, since the level entry needs an object to go into.
            Engine::Json fields = values && values->is_object() ? *values : Engine::Json::object();
            // Overwrites a value that the caller passed under the same name.
            fields["level"] = parts_;
            analytics->Design(name, value, fields);
        }
        return this;
    }

    // Number first, then identifier, leaving out whichever was not given.
    std::vector<std::string> parts_;
};

}  // namespace

void AnalyticsManager::Describe(Engine::TypeBuilder<AnalyticsManager>& type) {
    type.Name("Brisk.PylonSDK.AnalyticsManager").Base<SingletonAutoInitialize<AnalyticsManager>>();
}

ILevel* AnalyticsManager::GetLevel(int levelNumber) {
    return Find({levelNumber, std::nullopt});
}
ILevel* AnalyticsManager::GetLevel(std::string_view levelName) {
    return Find({std::nullopt, std::string(levelName)});
}
ILevel* AnalyticsManager::GetLevel(int levelNumber, std::string_view levelIdentifier) {
    return Find({levelNumber, std::string(levelIdentifier)});
}

// A missing half counts as part of the key, so level 3 alone and level 3 with an identifier are
// two objects. The map owns them; callers must not delete the pointer.
ILevel* AnalyticsManager::Find(Key key) {
    auto it = levels_.find(key);
    if (it != levels_.end()) return it->second.get();
    std::vector<std::string> parts;
    if (key.first) parts.push_back(Engine::Text::Of(*key.first));
    if (key.second) parts.push_back(*key.second);
    // The key is moved from here, after the parts have been copied out of it.
    return levels_.emplace(std::move(key), std::make_unique<Level>(std::move(parts))).first->second.get();
}

}  // namespace Brisk::PylonSDK
