/*
 * Stands in for ad, analytics and remote configuration services: ads are placeholder cards and a
 * banner built on the engine's canvas, events go to an EventLog, and remote values come from the
 * config. Show and ShowTestSuite fill card_ through OpenCard; the close button or the countdown in
 * RunPhase ends it through CloseCard, which logs the result and answers the caller's callback.
 * RunPhase also announces the remote values once their time has come. Everything is timed from the
 * construction of the object, which needs a current Runtime.
 */
#include "host/services/local_services.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/camera/screen.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace Host {

namespace {

// Above the game's screens and the SDK's banner backdrop.
constexpr int kCardSortingOrder = 32000;
// Below the cards, so that a full-screen card covers the banner.
constexpr int kBannerSortingOrder = 31000;
constexpr float kBannerHeight = 50;  // density-independent pixels

const Engine::Color kCardColor{0.16f, 0.13f, 0.25f, 0.97f};
const Engine::Color kStripColor{0.95f, 0.76f, 0.31f, 1};
const Engine::Color kInk{0.23f, 0.18f, 0.31f, 1};
const Engine::Color kButtonColor{0.96f, 0.45f, 0.36f, 1};

const char* KindName(Engine::AdKind kind) {
    switch (kind) {
        case Engine::AdKind::Banner: return "banner";
        case Engine::AdKind::Interstitial: return "interstitial";
        case Engine::AdKind::RewardedVideo: return "rewarded video";
    }
    return "";
}

const char* OfferName(ServicesConfig::Offer offer) {
    switch (offer) {
        case ServicesConfig::Offer::Available: return "available";
        case ServicesConfig::Offer::Unavailable: return "unavailable";
        case ServicesConfig::Offer::Fails: return "fails to display";
    }
    return "";
}

/// A persistent overlay canvas of its own, so that scene loads leave it be.
Engine::SceneObject& OverlayRoot(std::string_view name, int sortingOrder) {
    Engine::SceneObject& root = Engine::SceneObject::Create(name);
    Engine::Runtime::Current().Scenes().MarkPersistent(root);
    root.AddComponent<Engine::Canvas>().SetSortingOrder(sortingOrder);
    return root;
}

/// A rectangle across its parent at a height fraction (0 bottom, 1 top).
Engine::RectTransform& Band(Engine::RectTransform& r, float centre, float height, float margin = 0) {
    r.SetAnchors({0, centre}, {1, centre});
    r.SetPivot({0.5f, 0.5f});
    // The anchors span the parent's width, so the x size is a difference from it: a margin of 20
    // gives -40, which is 20 off each side.
    r.SetSizeDelta({-2 * margin, height});
    r.SetAnchoredPosition({0, 0});
    return r;
}

Engine::Text& Label(Engine::Transform& parent, std::string_view name, std::string text, float size,
                    const Engine::Color& color) {
    Engine::SceneObject& o = Engine::SceneObject::Create(name, &parent);
    Engine::Text& t = o.AddComponent<Engine::Text>();
    t.SetText(std::move(text));
    t.SetFontSize(size);
    t.SetColor(color);
    t.SetAlignment(Engine::TextAnchor::MiddleCenter);
    t.SetWrapping(true);
    // Labels let touches through, so that the caption on the close button does not take the press
    // meant for the button.
    t.SetRaycastTarget(false);
    return t;
}

/// Seconds of wall time, to the millisecond.
double Stamp() {
    // For example 12.34567 becomes 12345.67, is rounded to 12346 and written as 12.346.
    return std::round(Engine::Time::Wall() * 1000) / 1000;
}

/// Pixels of one unit of a layout drawn for a 540-pixel-wide portrait screen.
float LayoutUnit() {
    float w = static_cast<float>(Engine::Screen::Width()), h = static_cast<float>(Engine::Screen::Height());
    // A 1080 by 1920 screen gives 2. On 1920 by 1080 the height decides: 1080 * 9 / 16 = 607.5, so
    // the unit is 1.125 and the portrait layout still fits. The floor of 0.5 keeps text from
    // shrinking away in small windows.
    return std::max(0.5f, std::min(w, h * 9.0f / 16.0f) / 540.0f);
}

}  // namespace

// events_ takes its bound from config_, so config_ has to be declared before events_ in the class:
// members are initialised in the order of their declaration.
LocalServices::LocalServices(ServicesConfig config, std::filesystem::path eventsFile)
    : config_(std::move(config)), events_(std::move(eventsFile), config_.analyticsMaxFileBytes) {
    Engine::Runtime& rt = Engine::Runtime::Current();
    startWall_ = rt.GetClock().WallTime();
    rt.AddSystem(Engine::Phase::Input, *this);
    Engine::Services::SetAds(this);
    Engine::Services::SetAnalytics(this);
}

// Without a runtime there is nothing left to unhook from. A service slot is cleared only if it
// still holds this object, so that one set later stays in place.
LocalServices::~LocalServices() {
    Engine::Runtime* rt = Engine::Runtime::TryCurrent();
    if (!rt) return;
    if (Engine::Services::Ads() == this) Engine::Services::SetAds(nullptr);
    if (Engine::Services::Analytics() == this) Engine::Services::SetAnalytics(nullptr);
    rt->RemoveSystem(*this);
    // The canvases are persistent and would outlive this object, and the close button's listener
    // holds this; a press after destruction would call into freed memory.
    if (Engine::SceneObject* o = card_.root.Get()) o->Destroy();
    if (Engine::SceneObject* o = banner_.Get()) o->Destroy();
}

double LocalServices::Elapsed() const {
    return Engine::Time::Wall() - startWall_;
}

bool LocalServices::Initialised() const {
    return Elapsed() >= config_.adsStartAfter;
}

// An offer that Fails still counts as ready, so that a game meets the failure in Show, after it
// was told an ad was there. A card on screen holds back full-screen ads but not the banner.
bool LocalServices::IsReady(Engine::AdKind kind) const {
    if (!Initialised()) return false;
    ServicesConfig::Offer offer = kind == Engine::AdKind::Banner         ? config_.banner
                                  : kind == Engine::AdKind::Interstitial ? config_.interstitial
                                                                         : config_.rewardedVideo;
    // One full-screen ad at a time.
    return offer != ServicesConfig::Offer::Unavailable && !(kind != Engine::AdKind::Banner && card_.ad);
}

// A refusal calls done with false before Show returns, so callers must be ready for the answer
// during the call. Otherwise done is kept in card_ and called by CloseCard.
void LocalServices::Show(Engine::AdKind kind, std::string_view placement, Engine::Callback<bool> done) {
    ServicesConfig::Offer offer = kind == Engine::AdKind::Interstitial ? config_.interstitial : config_.rewardedVideo;
    // IsReady looks at card_.ad, which the test suite's card leaves empty, so CardShown is asked
    // as well.
    if (kind == Engine::AdKind::Banner || !IsReady(kind) || CardShown()) {
        LogAd(KindName(kind), placement, "not ready");
        done.Invoke(false);
        return;
    }
    if (offer == ServicesConfig::Offer::Fails) {
        LogAd(KindName(kind), placement, "failed to display");
        done.Invoke(false);
        return;
    }
    std::string title = kind == Engine::AdKind::Interstitial ? "Interstitial" : "Rewarded video";
    OpenCard(title, fmt::format("Placement: {}", placement), kind, std::string(placement), std::move(done));
    LogAd(KindName(kind), placement, "shown");
}

// The card opens without an ad kind: it has no countdown, stays until its button is pressed, and
// closes without a callback or a log line.
void LocalServices::ShowTestSuite() {
    if (CardShown()) return;
    std::string detail =
        fmt::format("Ads start after {} s\nBanner: {}\nInterstitial: {}\nRewarded video: {}{}", config_.adsStartAfter,
                    OfferName(config_.banner), OfferName(config_.interstitial), OfferName(config_.rewardedVideo),
                    config_.noAds ? "\nAds are off for this user" : "");
    OpenCard("Ad test suite", detail, std::nullopt, {}, {});
}

// Builds the card's objects first and then overwrites card_ whole, so callers must make sure that
// no card is open. Positions are fractions of the screen's height while sizes are multiples of the
// layout unit, so the bands keep their places on any screen.
void LocalServices::OpenCard(std::string title, std::string detail, std::optional<Engine::AdKind> ad,
                             std::string placement, Engine::Callback<bool> done) {
    float u = LayoutUnit();
    Engine::SceneObject& root = OverlayRoot("PlaceholderAd", kCardSortingOrder);
    Engine::SceneObject& backdrop = Engine::SceneObject::Create("Backdrop", &root.GetTransform());
    Engine::Image& image = backdrop.AddComponent<Engine::Image>();
    image.SetColor(kCardColor);  // takes every touch, as a real full-screen ad does
    Engine::RectTransform& full = *image.GetRect();
    full.SetAnchors({0, 0}, {1, 1});
    // With the anchors at opposite corners, a size difference of zero means exactly as large as
    // the parent.
    full.SetSizeDelta({0, 0});
    Engine::Transform& parent = backdrop.GetTransform();

    Band(*Label(parent, "Tag", "PLACEHOLDER AD", 24 * u, kStripColor).GetRect(), 0.80f, 40 * u, 20 * u);
    Band(*Label(parent, "Title", title, 52 * u, Engine::Color::White()).GetRect(), 0.70f, 80 * u, 20 * u);
    Band(*Label(parent, "Detail", std::move(detail), 26 * u, Engine::Color::White()).GetRect(), 0.55f, 200 * u, 30 * u);
    Band(*Label(parent, "Note", "A stand-in for an ad: nothing was loaded from the network.", 20 * u,
                Engine::Color{1, 1, 1, 0.7f})
              .GetRect(),
         0.40f, 60 * u, 40 * u);
    Engine::Text& countdown = Label(parent, "Countdown", "", 30 * u, kStripColor);
    Band(*countdown.GetRect(), 0.30f, 50 * u, 20 * u);

    Engine::SceneObject& buttonObject = Engine::SceneObject::Create("Close", &parent);
    Engine::Image& buttonImage = buttonObject.AddComponent<Engine::Image>();
    buttonImage.SetColor(kButtonColor);
    Engine::RectTransform& br = *buttonImage.GetRect();
    br.SetAnchors({0.5f, 0.18f}, {0.5f, 0.18f});
    br.SetSizeDelta({300 * u, 80 * u});
    Engine::Button& button = buttonObject.AddComponent<Engine::Button>();
    button.SetTargetGraphic(&buttonImage);
    std::string closeText = ad == Engine::AdKind::RewardedVideo ? "CLOSE (NO REWARD)" : "CLOSE";
    Engine::Text& closeLabel = Label(buttonObject.GetTransform(), "Label", closeText, 26 * u, Engine::Color::White());
    Engine::RectTransform& lr = *closeLabel.GetRect();
    lr.SetAnchors({0, 0}, {1, 1});
    lr.SetSizeDelta({0, 0});
    // The button owns the listener; the services outlive every card.
    button.onClick.Add(&button, [this] { CloseCard(true); });

    card_.root = &root;
    card_.close = &button;
    card_.countdown = &countdown;
    card_.ad = ad;
    card_.placement = std::move(placement);
    card_.remaining = ad ? config_.showSeconds : 0;
    card_.done = std::move(done);
    // Has to come after card_ is filled, as it reads the text, the ad kind and the time from
    // there; otherwise the first frame would show no countdown.
    UpdateCountdown();
}

void LocalServices::UpdateCountdown() {
    Engine::Text* text = card_.countdown.Get();
    if (!text) return;
    if (!card_.ad) {
        text->SetText({});
        return;
    }
    // Rounds up, so 4.2 seconds left reads 5 and the last fraction of a second reads 1. A negative
    // rest counts as 0.
    int seconds = static_cast<int>(std::ceil(std::max(0.0, card_.remaining)));
    text->SetText(card_.ad == Engine::AdKind::RewardedVideo ? fmt::format("Reward in {} s", seconds)
                                                            : fmt::format("Closes in {} s", seconds));
}

// Ends a card both ways: the button passes early as true, the run-out countdown passes false. For
// a rewarded video this decides the reward; an interstitial answers true either way.
void LocalServices::CloseCard(bool early) {
    if (!card_.root) return;
    card_.root->Destroy();
    // card_ is emptied before the callback runs, so that the callback may ask for the next ad at
    // once. Were card_.ad still set, IsReady would refuse it, and a card opened there would be
    // wiped by a later reset.
    Card card = std::move(card_);
    card_ = Card{};
    if (!card.ad) return;
    // An interstitial is shown once it is on screen; a video pays only when watched to the end.
    bool value = *card.ad == Engine::AdKind::Interstitial || !early;
    LogAd(KindName(*card.ad), card.placement, early ? "closed early" : "completed");
    card.done.Invoke(value);
}

// Calling this again while a banner stands changes nothing. A call before the ads have started is
// not remembered, so the caller has to ask again later.
void LocalServices::ShowBanner() {
    if (banner_ || !Initialised() || config_.banner != ServicesConfig::Offer::Available) {
        if (!banner_ && config_.banner == ServicesConfig::Offer::Fails) LogAd("banner", {}, "failed to display");
        return;
    }
    // 160 dots per inch is the density at which one such pixel is one real pixel; at 320 the 50
    // units become 100 pixels.
    float density = Engine::Screen::Dpi() / 160.0f;
    Engine::SceneObject& root = OverlayRoot("PlaceholderBanner", kBannerSortingOrder);
    Engine::SceneObject& strip = Engine::SceneObject::Create("Strip", &root.GetTransform());
    Engine::Image& image = strip.AddComponent<Engine::Image>();
    image.SetColor(kStripColor);
    Engine::RectTransform& r = *image.GetRect();
    r.SetAnchors({0, 0}, {1, 0});
    // The pivot lies on the lower edge, so the strip grows upwards from the bottom of the safe
    // area.
    r.SetPivot({0.5f, 0});
    r.SetSizeDelta({0, kBannerHeight * density});
    r.SetAnchoredPosition({0, Engine::Screen::SafeArea().y});
    Engine::Text& label =
        Label(strip.GetTransform(), "Label", "AD BANNER \xC2\xB7 PLACEHOLDER", 0.45f * kBannerHeight * density, kInk);
    label.GetRect()->SetAnchors({0, 0}, {1, 1});
    label.GetRect()->SetSizeDelta({0, 0});
    banner_ = &root;
    LogAd("banner", {}, "shown");
}

void LocalServices::HideBanner() {
    if (Engine::SceneObject* o = banner_.Get()) {
        o->Destroy();
        LogAd("banner", {}, "hidden");
    }
    // Runs even when the object is already gone, so that no handle to a destroyed banner stays
    // behind.
    banner_.Reset();
}

void LocalServices::RunPhase(Engine::Phase phase) {
    if (phase != Engine::Phase::Input) return;
    if (!remoteArrived_ && config_.remoteArrivesAfter && Elapsed() >= *config_.remoteArrivesAfter) {
        // Set before the listeners are called, because RemoteValue gives out fallbacks until then;
        // a listener that reads its values at once gets the new ones. It also keeps the
        // announcement to a single time. Without remoteArrivesAfter in the config, it never comes.
        remoteArrived_ = true;
        Engine::Services::RemoteConfigUpdated().Invoke();
    }
    if (card_.ad) {
        card_.remaining -= Engine::Time::UnscaledDelta();  // game time stands still under an ad
        if (card_.remaining <= 0) {
            CloseCard(false);
        } else {
            // Rewrites the text on each input phase while the ad runs, so the number follows the
            // time left.
            UpdateCountdown();
        }
    } else if (card_.root && !card_.root.Get()) {
        card_ = Card{};  // removed from outside
    }
}

// Gives the fallback for a key the config lacks, and for every key until the values have arrived.
std::string LocalServices::RemoteValue(std::string_view key, std::string_view fallback) const {
    if (remoteArrived_)
        for (auto& [k, v] : config_.remoteValues)
            if (k == key) return v;
    return std::string(fallback);
}

void LocalServices::Progression(Engine::ProgressionStatus status, const std::vector<std::string>& parts,
                                const Engine::Json& fields) {
    const char* name = status == Engine::ProgressionStatus::Start      ? "start"
                       : status == Engine::ProgressionStatus::Complete ? "complete"
                                                                       : "fail";
    Engine::Json line{{"time", Stamp()}, {"event", "progression"}, {"status", name}, {"parts", parts}};
    // Anything but a non-empty object, null included, is left out, so the line has no empty fields
    // entry.
    if (fields.is_object() && !fields.empty()) line["fields"] = fields;
    events_.Append(line);
}

void LocalServices::Design(std::string_view name, std::optional<float> value, const Engine::Json& fields) {
    Engine::Json line{{"time", Stamp()}, {"event", "design"}, {"name", std::string(name)}};
    // Tests whether a value was given, not what it is: a value of 0 is written.
    if (value) line["value"] = *value;
    if (fields.is_object() && !fields.empty()) line["fields"] = fields;
    events_.Append(line);
}

// Ad results share the event file with the game's own events. An empty placement, as the banner
// passes, leaves the key out.
void LocalServices::LogAd(std::string_view kind, std::string_view placement, std::string_view result) {
    Engine::Json line{{"time", Stamp()}, {"event", "ad"}, {"kind", std::string(kind)}};
    if (!placement.empty()) line["placement"] = std::string(placement);
    line["result"] = std::string(result);
    events_.Append(line);
}

}  // namespace Host
