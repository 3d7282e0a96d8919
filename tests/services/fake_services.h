/*
 * Plays the ad and analytics services for the tests and records what the game sends them. Creating
 * the fake registers it for both roles, and destroying it unregisters it while a runtime is
 * current. The test sets flags, readiness and remote values, and the game reads them through the
 * two interfaces. A shown ad is logged, then either answered inside Show or held until the test
 * calls Finish.
 */
#pragma once
// A fake of the host's ad and analytics services: ads are ready as told,
// a shown ad waits for the test to finish it, and every event is kept.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/services.h"

namespace GameTests {

struct FakeServices final : Engine::AdService, Engine::AnalyticsService {
    bool initialised = true, noAds = false, tablet = false;
    std::map<Engine::AdKind, bool> ready{
        {Engine::AdKind::Banner, true}, {Engine::AdKind::Interstitial, true}, {Engine::AdKind::RewardedVideo, true}};
    std::optional<bool> answerInsideShow;  // set: Show answers at once with it
    bool answerTwice = false;
    std::vector<std::string> shown;  // "interstitial:placement"
    Engine::Callback<bool> pending, pendingCopy;
    bool bannerOn = false;
    int testSuites = 0;

    std::vector<std::string> progressions;  // "start:Level_0001"
    std::vector<std::string> designs;       // names
    std::vector<Engine::Json> designFields;
    std::vector<std::optional<float>> designValues;
    bool remoteReady = false;
    std::map<std::string, std::string> remote;

    FakeServices() {
        Engine::Services::SetAds(this);
        Engine::Services::SetAnalytics(this);
    }
    ~FakeServices() override {
        // Without a current runtime the registrations are left alone. ServicesFixture destroys the
        // fake before the runtime, so there they are cleared.
        if (Engine::Runtime::TryCurrent()) {
            Engine::Services::SetAds(nullptr);
            Engine::Services::SetAnalytics(nullptr);
        }
    }

    bool Initialised() const override { return initialised; }
    bool HasNoAds() const override { return noAds; }
    bool IsTablet() const override { return tablet; }
    // A kind missing from the map throws, so tests change its entries and do not erase them.
    bool IsReady(Engine::AdKind kind) const override { return ready.at(kind); }
    void Show(Engine::AdKind kind, std::string_view placement, Engine::Callback<bool> done) override {
        shown.push_back(std::string(kind == Engine::AdKind::Interstitial ? "interstitial:" : "rewarded:") +
                        std::string(placement));
        // An answer given inside Show leaves pending untouched, so there is nothing for Finish to
        // deliver.
        if (answerInsideShow) {
            done.Invoke(*answerInsideShow);
            return;
        }
        // The copy has to be taken before the move below empties the callback. Finish then
        // delivers the same result twice.
        if (answerTwice) pendingCopy = done;
        pending = std::move(done);
    }
    /// The shown ad closes with that result.
    void Finish(bool value) {
        // The callback is kept after the call, so pending does not tell whether the ad has already
        // been finished.
        pending.Invoke(value);
        pendingCopy.Invoke(value);
    }
    void ShowBanner() override { bannerOn = true; }
    void HideBanner() override { bannerOn = false; }
    void ShowTestSuite() override { ++testSuites; }

    void Progression(Engine::ProgressionStatus status, const std::vector<std::string>& parts,
                     const Engine::Json&) override {
        std::string s = status == Engine::ProgressionStatus::Start      ? "start"
                        : status == Engine::ProgressionStatus::Complete ? "complete"
                                                                        : "fail";
        for (auto& p : parts) s += ":" + p;
        progressions.push_back(s);
    }
    void Design(std::string_view name, std::optional<float> value, const Engine::Json& fields) override {
        // The three lists grow together, so one index gives the name, value and fields of the same
        // event.
        designs.emplace_back(name);
        designValues.push_back(value);
        designFields.push_back(fields);
    }
    bool RemoteConfigReady() const override { return remoteReady; }
    std::string RemoteValue(std::string_view key, std::string_view fallback) const override {
        auto it = remote.find(std::string(key));
        return it == remote.end() ? std::string(fallback) : it->second;
    }
    std::string AbTestId() const override { return "test"; }
    std::string AbVariantId() const override { return "B"; }

    /// Remote values arrive now.
    void Arrive(std::map<std::string, std::string> values) {
        // The new map replaces the old one whole, and both it and the flag are set before the
        // event, so listeners already read the new values.
        remote = std::move(values);
        remoteReady = true;
        Engine::Services::RemoteConfigUpdated().Invoke();
    }
};

}  // namespace GameTests
