#pragma once
// Remote configuration: tuning values that change without a new build.
// Each is a static value of its owner, marked with a remote key and a
// description. The master registers every marked value, restores the last
// text received for its key from the preference store, overwrites it with
// what the analytics service's remote configuration sends, reports what it
// applied and runs every update hook, so owners recompute what depends on
// the values.
//
// A run's static values live in its storage: an owner keeps them in a
// struct of its own and marks its fields once, from its module's list:
//
//     RegisterRemoteConfig({"InterEvery", "Minimal time before interstitial"},
//                          &AdvertisementRemoteValues::_interEvery);
//     RegisterOnRemoteConfigsUpdated(&Advertisement::OnRemoteConfigsUpdated);

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime.h"
#include "engine/scheduling/callback.h"
#include "toolkit/core/patterns/singleton.h"

namespace BriskTools::RemoteConfigs {

struct RemoteConfigAttribute {
    std::string_view Key;
    std::string_view Description;
};

/// A marked static value: its kind and where the running engine keeps it.
struct RemoteField {
    enum class Kind { Bool, Int, Float, String, Other };
    Kind kind = Kind::Other;
    std::string typeName;  // the last part of the value type's name, for Other
    std::function<void*()> address;

    /// The value as invariant text ("True"/"False" for flags).
    std::string ToText() const;
    /// Parses text for the kind and stores it; false, storing nothing, when
    /// it does not parse or the kind takes no text.
    bool Parse(std::string_view text) const;

    template <class Statics, class V>
    static RemoteField Of(V Statics::*member);
};

/// Marks a static value; the order of the marks is the order of application.
void RegisterRemoteConfig(RemoteConfigAttribute attribute, RemoteField field);
template <class Statics, class V>
void RegisterRemoteConfig(RemoteConfigAttribute attribute, V Statics::*member) {
    RegisterRemoteConfig(attribute, RemoteField::Of(member));
}
/// Marks a static hook run after every application of remote values.
void RegisterOnRemoteConfigsUpdated(void (*hook)());

/// One marked value of a run.
class RemoteConfig {
public:
    RemoteConfig(RemoteConfigAttribute attribute, RemoteField field);

    const std::string& Key() const { return key_; }
    const std::string& Description() const { return description_; }
    /// "Int", "Float", "Bool", or the value type's own name ("String").
    const std::string& Type() const { return type_; }
    /// The last raw text: the value's own at registration, then the last set.
    const std::string& Value() const { return value_; }
    const RemoteField& Field() const { return field_; }

    /// Applies a raw text. A text that does not parse leaves the value as
    /// it was; either way it becomes Value and the key's stored last text.
    void SetValue(std::string_view value);
    /// Applies the stored last text; false when the store has none.
    bool ResetToPlayerPrefValue();

private:
    std::string key_, description_, type_, value_;
    RemoteField field_;
};

class RemoteConfigMaster final : public Core::DesignPatterns::Singleton<RemoteConfigMaster> {
public:
    enum class Backends : int32_t { AnalyticsService = 0 };

    static void Describe(Engine::TypeBuilder<RemoteConfigMaster>& type);

    /// Registers, restores and listens to the remote source; applies at
    /// once when values have already arrived.
    void Initialize();
    /// Runs the callback now when values were applied, otherwise after the
    /// next application, once.
    void WhenRemoteConfigFetched(Engine::Callback<> callback);

    const std::vector<RemoteConfig>& RemoteConfigs() const { return remoteConfigs; }
    bool IsRemoteConfigFetched() const { return isRemoteConfigFetched; }

private:
    void Start() override;
    void RegisterRemoteConfigsAttributes();
    void ResetRemoteConfigsToLastKnownValue();
    void OnRemoteConfigsUpdatedEvent();

    bool initializeAtStart = false;
    Backends backend = Backends::AnalyticsService;
    std::vector<RemoteConfig> remoteConfigs;
    std::vector<void (*)()> onRemoteConfigsUpdateds;
    bool isRemoteConfigFetched = false;
    std::vector<Engine::Callback<>> whenRemoteConfigFetched;
};

template <class Statics, class V>
RemoteField RemoteField::Of(V Statics::*member) {
    RemoteField f;
    if constexpr (std::is_same_v<V, bool>) {
        f.kind = Kind::Bool;
    } else if constexpr (std::is_same_v<V, int32_t>) {
        f.kind = Kind::Int;
    } else if constexpr (std::is_same_v<V, float>) {
        f.kind = Kind::Float;
    } else if constexpr (std::is_same_v<V, std::string>) {
        f.kind = Kind::String;
    } else {
        f.typeName = Engine::TypeOf<V>().name;
    }
    f.address = [member]() -> void* { return &(Engine::Runtime::Current().GetStorage().Get<Statics>().*member); };
    return f;
}

}  // namespace BriskTools::RemoteConfigs
