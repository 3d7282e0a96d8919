#pragma once
// The publisher's services as a host gives them: an ad mediation service and
// an analytics service with remote configuration. The game reaches them
// only through its services facade; a host that has none gives none, and
// then no ad is ever ready, events go nowhere and no remote value arrives.
//
// Every call comes on the main thread, and a service answers on it, inside
// a frame.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflection/json.h"
#include "engine/runtime.h"
#include "engine/scheduling/callback.h"
#include "engine/scheduling/event.h"

namespace Engine {

enum class AdKind { Banner, Interstitial, RewardedVideo };

class AdService {
public:
    virtual ~AdService() = default;
    /// The ad layer has started; until then nothing is ready.
    virtual bool Initialised() const = 0;
    /// Ads are switched off for this user; rewarded videos still play.
    virtual bool HasNoAds() const = 0;
    virtual bool IsTablet() const = 0;
    /// An ad of that kind can be shown now.
    virtual bool IsReady(AdKind kind) const = 0;
    /// Shows a full-screen ad. done is invoked once, perhaps from inside
    /// this call: true when an interstitial was shown and closed, or when a
    /// rewarded video was watched to the end; false when it failed to show
    /// or was closed early.
    virtual void Show(AdKind kind, std::string_view placement, Callback<bool> done) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    /// The mediation service's own screen of its networks and ad states.
    virtual void ShowTestSuite() = 0;
};

enum class ProgressionStatus { Start, Complete, Fail };

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    /// A level's progression; parts name the level and, maybe, its step.
    /// fields: an object of named values, or null for none.
    virtual void Progression(ProgressionStatus status, const std::vector<std::string>& parts, const Json& fields) = 0;
    /// A named event, with a value when given and named fields (an object,
    /// or null for none).
    virtual void Design(std::string_view name, std::optional<float> value, const Json& fields) = 0;

    /// Remote configuration: whether values have arrived, and the text of a
    /// key (fallback when the key is unknown or nothing arrived).
    virtual bool RemoteConfigReady() const = 0;
    virtual std::string RemoteValue(std::string_view key, std::string_view fallback) const = 0;
    virtual std::string AbTestId() const = 0;
    virtual std::string AbVariantId() const = 0;
};

/// The run's services, given by the host.
class Services {
public:
    /// Each must outlive the run or be cleared first; null gives none.
    static void SetAds(AdService* ads) { Get().ads = ads; }
    static void SetAnalytics(AnalyticsService* analytics) { Get().analytics = analytics; }
    static AdService* Ads() {
        Slot* s = Find();
        return s ? s->ads : nullptr;
    }
    static AnalyticsService* Analytics() {
        Slot* s = Find();
        return s ? s->analytics : nullptr;
    }
    /// Raised by the analytics service each time remote values arrive.
    static Event<>& RemoteConfigUpdated() { return Get().remoteConfigUpdated; }

private:
    struct Slot {
        AdService* ads = nullptr;
        AnalyticsService* analytics = nullptr;
        Event<> remoteConfigUpdated;
    };
    static Slot& Get() { return Runtime::Current().GetStorage().Get<Slot>(); }
    static Slot* Find() {
        Runtime* rt = Runtime::TryCurrent();
        return rt ? rt->GetStorage().Find<Slot>() : nullptr;
    }
};

}  // namespace Engine
