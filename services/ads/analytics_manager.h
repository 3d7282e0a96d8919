#pragma once
// AnalyticsManager: the services SDK's analytics side. It hands out one
// level object per level for the whole run; events sent on a level object
// go to the analytics service with the level's name.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/reflection/json.h"
#include "engine/services/services.h"
#include "toolkit/core/patterns/singleton_auto_initialize.h"

namespace Brisk::PylonSDK {

/// Named values sent with an event.
struct Data {
    Engine::Json values = Engine::Json::object();
};
struct ProgressionEvent {
    Engine::Json values = Engine::Json::object();
};
struct ProgressionEndEvent : ProgressionEvent {};

/// The analytics level object of one level number and/or identifier. Each
/// operation returns the level object.
class ILevel {
public:
    virtual ~ILevel() = default;
    virtual ILevel* ProgressionStart(const ProgressionEvent* payload = nullptr) = 0;
    virtual ILevel* ProgressionComplete(const ProgressionEndEvent* payload = nullptr) = 0;
    virtual ILevel* ProgressionFailed(const ProgressionEndEvent* payload = nullptr) = 0;
    virtual ILevel* CustomEvent(std::string_view eventName) = 0;
    virtual ILevel* CustomEvent(std::string_view eventName, float eventValue) = 0;
    virtual ILevel* CustomEvent(std::string_view eventName, const Data& eventValues) = 0;
};

class AnalyticsManager final : public BriskTools::Core::DesignPatterns::SingletonAutoInitialize<AnalyticsManager> {
public:
    static void Describe(Engine::TypeBuilder<AnalyticsManager>& type);

    /// Made on the first request and kept for the run.
    ILevel* GetLevel(int levelNumber);
    ILevel* GetLevel(std::string_view levelName);
    ILevel* GetLevel(int levelNumber, std::string_view levelIdentifier);

private:
    using Key = std::pair<std::optional<int>, std::optional<std::string>>;
    ILevel* Find(Key key);
    std::map<Key, std::unique_ptr<ILevel>> levels_;
};

}  // namespace Brisk::PylonSDK
