#pragma once
// LocalServices: a stand-in for the publisher's ad and analytics services
// that opens no network connection. Ads are placeholders drawn with the
// engine's canvas: a full-screen card, plainly labelled, that lasts a few
// seconds and can be closed early (a rewarded video closed early earns
// nothing), and a labelled strip for the banner. Analytics events are
// appended as JSON lines to a bounded file. Remote values come from the
// services file, at the time it names.

#include <filesystem>
#include <optional>
#include <string>

#include "engine/canvas/event_system.h"
#include "engine/canvas/text.h"
#include "engine/services/services.h"
#include "host/services/event_log.h"
#include "host/services/services_config.h"

namespace Host {

class LocalServices final : public Engine::AdService, public Engine::AnalyticsService, public Engine::System {
public:
    /// Gives the running engine these services until destroyed; events go
    /// to eventsFile.
    LocalServices(ServicesConfig config, std::filesystem::path eventsFile);
    ~LocalServices() override;
    LocalServices(const LocalServices&) = delete;
    LocalServices& operator=(const LocalServices&) = delete;

    bool Initialised() const override;
    bool HasNoAds() const override { return config_.noAds; }
    bool IsTablet() const override { return config_.tablet; }
    bool IsReady(Engine::AdKind kind) const override;
    void Show(Engine::AdKind kind, std::string_view placement, Engine::Callback<bool> done) override;
    void ShowBanner() override;
    void HideBanner() override;
    void ShowTestSuite() override;

    void Progression(Engine::ProgressionStatus status, const std::vector<std::string>& parts,
                     const Engine::Json& fields) override;
    void Design(std::string_view name, std::optional<float> value, const Engine::Json& fields) override;
    bool RemoteConfigReady() const override { return remoteArrived_; }
    std::string RemoteValue(std::string_view key, std::string_view fallback) const override;
    std::string AbTestId() const override { return config_.abTestId; }
    std::string AbVariantId() const override { return config_.abVariantId; }

    void RunPhase(Engine::Phase phase) override;

    /// The card on screen (an ad or the test suite), and its close button.
    bool CardShown() const { return card_.root.Get() != nullptr; }
    /// The kind of ad on the card, none for the test suite or no card.
    std::optional<Engine::AdKind> CardAd() const { return CardShown() ? card_.ad : std::nullopt; }
    Engine::Button* CloseButton() const { return card_.close.Get(); }
    bool BannerShown() const { return banner_.Get() != nullptr; }
    const EventLog& Events() const { return events_; }
    const ServicesConfig& Config() const { return config_; }

private:
    struct Card {
        Engine::Ref<Engine::SceneObject> root;
        Engine::Ref<Engine::Button> close;
        Engine::Ref<Engine::Text> countdown;
        std::optional<Engine::AdKind> ad;  // none for the test suite
        std::string placement;
        double remaining = 0;
        Engine::Callback<bool> done;
    };

    double Elapsed() const;
    void OpenCard(std::string title, std::string detail, std::optional<Engine::AdKind> ad, std::string placement,
                  Engine::Callback<bool> done);
    void CloseCard(bool early);
    void UpdateCountdown();
    void LogAd(std::string_view kind, std::string_view placement, std::string_view result);

    ServicesConfig config_;
    EventLog events_;
    double startWall_ = 0;
    bool remoteArrived_ = false;
    Card card_;
    Engine::Ref<Engine::SceneObject> banner_;
};

}  // namespace Host
