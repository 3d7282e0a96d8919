/*
 * Carries remote tuning texts into the static values they belong to. Marks are collected once per
 * process; Initialize copies them into the master's own lists, restores the stored texts and then
 * applies what the analytics service holds, now or on its update signal. Marks therefore have to
 * be made before Initialize, since later ones are not seen until it runs again. Each application
 * writes the values first, then runs the hooks, and last releases the callbacks waiting for a
 * fetch.
 */
#include "services/analytics/remote_config.h"

#include <algorithm>
#include <charconv>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/services/services.h"
#include "engine/storage/preferences.h"

namespace BriskTools::RemoteConfigs {

namespace {

// What the code marks is a fact about the code, like its type list; what a
// run holds is in the master.
struct Marks {
    // The attributes hold string views, so the key and description texts must outlive this list,
    // as string literals do.
    std::vector<std::pair<RemoteConfigAttribute, RemoteField>> fields;
    std::vector<void (*)()> hooks;
};
Marks& AllMarks() {
    // Built on the first call, so marks may be registered even during static initialization.
    static Marks marks;
    return marks;
}

// Returns a view into the caller's text, or an empty one if it is all blanks. For "  12 " the
// first kept index is 2 and the last is 3, giving a length of 2.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\r\f\v";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool ParseInt(std::string_view text, int32_t& out) {
    text = Trimmed(text);
    // Drops a single leading plus before the engine's parser sees the text; "+5" becomes "5", and
    // "++5" is refused.
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    if (text.empty() || text[0] == '+') return false;
    return Engine::Text::Parse(text, out);
}

/// Invariant float text: blanks around, a sign, thousands separators in the
/// whole part, a decimal point and an exponent.
bool ParseFloat(std::string_view text, float& out) {
    // Copies the text into a plain form that from_chars accepts: "+1,234.5e+2" becomes "1234.5e2".
    // Nothing is written to out until the whole text has been accepted.
    text = Trimmed(text);
    std::string plain;
    bool wholePart = true, exponent = false, mantissaDigits = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // A sign may stand only at the very start or directly after the exponent letter.
        bool leading = plain.empty() || (exponent && (plain.back() == 'e' || plain.back() == 'E'));
        if (c >= '0' && c <= '9') {
            // Digits after the exponent letter do not count, so "." and "-" are refused for having
            // no mantissa digit.
            mantissaDigits = mantissaDigits || !exponent;
        } else if (c == ',') {
            if (!wholePart || plain.empty()) return false;
            continue;  // a thousands separator
        } else if (c == '.') {
            if (!wholePart) return false;
            wholePart = false;
        } else if (c == 'e' || c == 'E') {
            if (exponent || !mantissaDigits) return false;
            exponent = true;
            wholePart = false;
        } else if (c == '+' || c == '-') {
            if (!leading) return false;
            // The plus is dropped because from_chars does not accept one at the start of a number.
            if (c == '+') continue;
        } else {
            return false;
        }
        plain.push_back(c);
    }
    if (!mantissaDigits) return false;
    float v = 0;
    auto r = std::from_chars(plain.data(), plain.data() + plain.size(), v);
    // Refuses out-of-range numbers and leftovers: in "1e" only the "1" is read, so the end pointer
    // stops short.
    if (r.ec != std::errc() || r.ptr != plain.data() + plain.size()) return false;
    out = v;
    return true;
}

}  // namespace

std::string RemoteField::ToText() const {
    void* p = address();
    switch (kind) {
        case Kind::Bool: return Engine::Text::Of(*static_cast<bool*>(p));
        case Kind::Int: return Engine::Text::Of(*static_cast<int32_t*>(p));
        case Kind::Float: return Engine::Text::Of(*static_cast<float*>(p));
        case Kind::String: return *static_cast<std::string*>(p);
        case Kind::Other: return {};
    }
    return {};
}

bool RemoteField::Parse(std::string_view text) const {
    void* p = address();
    switch (kind) {
        case Kind::Bool: {
            // Parsed into a local first, so a refused text cannot disturb the stored flag.
            bool v = false;
            if (!Engine::Text::Parse(Trimmed(text), v)) return false;
            *static_cast<bool*>(p) = v;
            return true;
        }
        case Kind::Int: return ParseInt(text, *static_cast<int32_t*>(p));
        case Kind::Float: return ParseFloat(text, *static_cast<float*>(p));
        // Taken exactly as received, blanks included, and never refused.
        case Kind::String: *static_cast<std::string*>(p) = std::string(text); return true;
        case Kind::Other: return false;
    }
    return false;
}

void RegisterRemoteConfig(RemoteConfigAttribute attribute, RemoteField field) {
    // Keys are compared by content and the first mark wins, even if the second names another
    // field.
    for (auto& [a, f] : AllMarks().fields)
        if (a.Key == attribute.Key) return;  // a module's list may run twice
    AllMarks().fields.emplace_back(attribute, std::move(field));
}

void RegisterOnRemoteConfigsUpdated(void (*hook)()) {
    auto& hooks = AllMarks().hooks;
    // The same function is kept once, so it runs once per application.
    if (std::find(hooks.begin(), hooks.end(), hook) == hooks.end()) hooks.push_back(hook);
}

// ---- RemoteConfig --------------------------------------------------------------

RemoteConfig::RemoteConfig(RemoteConfigAttribute attribute, RemoteField field)
    : key_(attribute.Key), description_(attribute.Description), field_(std::move(field)) {
    switch (field_.kind) {
        case RemoteField::Kind::Int: type_ = "Int"; break;
        case RemoteField::Kind::Float: type_ = "Float"; break;
        case RemoteField::Kind::Bool: type_ = "Bool"; break;
        case RemoteField::Kind::String: type_ = "String"; break;
        case RemoteField::Kind::Other: {
            // Keeps the part after the last dot: "A.B.Curve" gives "Curve", and a name without a
            // dot is kept whole.
            auto dot = field_.typeName.rfind('.');
            type_ = dot == std::string::npos ? field_.typeName : field_.typeName.substr(dot + 1);
            break;
        }
    }
    // Until something is set, Value() is the text of whatever the field holds at registration.
    value_ = field_.ToText();
}

void RemoteConfig::SetValue(std::string_view value) {
    // Set before parsing and regardless of its result: a Float of 30 given "abc" stays 30, while
    // Value() and the stored text become "abc".
    value_ = std::string(value);
    field_.Parse(value);
    // Stored also when it does not parse: the next run restores the same text.
    Engine::Preferences::Get().SetString(key_, value_);
}

bool RemoteConfig::ResetToPlayerPrefValue() {
    Engine::Preferences& prefs = Engine::Preferences::Get();
    // Without this check, a key that was never stored would replace the value's default.
    if (!prefs.HasKey(key_)) return false;
    SetValue(prefs.GetString(key_));
    return true;
}

// ---- RemoteConfigMaster --------------------------------------------------------

void RemoteConfigMaster::Describe(Engine::TypeBuilder<RemoteConfigMaster>& type) {
    Engine::DescribeEnum<Backends>({{"AnalyticsService", Backends::AnalyticsService}});
    // The build needs the remote configuration's scripting symbol.
    type.Name("BriskTools.RemoteConfigs.RemoteConfigMaster")
        .Base<Singleton<RemoteConfigMaster>>()
        .Mark("ScriptingSymbol:EASYREMOTECONFIG");
    type.Field("initializeAtStart", &RemoteConfigMaster::initializeAtStart);
    type.Field("backend", &RemoteConfigMaster::backend);
}

void RemoteConfigMaster::Start() {
    // Off by default; unless the field is set, Initialize has to be called from elsewhere.
    if (initializeAtStart) Initialize();
}

void RemoteConfigMaster::Initialize() {
    RegisterRemoteConfigsAttributes();
    // Restoring comes before the remote values, so that newer ones overwrite the old, and a run
    // without a fetch still has the last known texts.
    ResetRemoteConfigsToLastKnownValue();
    if (backend != Backends::AnalyticsService) return;
    Engine::AnalyticsService* analytics = Engine::Services::Analytics();
    // Covers values that arrived before this call; the subscription below is made in either case.
    if (analytics && analytics->RemoteConfigReady()) OnRemoteConfigsUpdatedEvent();
    Engine::Services::RemoteConfigUpdated().AddOnce(this, &RemoteConfigMaster::OnRemoteConfigsUpdatedEvent);
}

void RemoteConfigMaster::RegisterRemoteConfigsAttributes() {
    // Rebuilt from the marks, so a second Initialize does not duplicate entries. References taken
    // from RemoteConfigs() become invalid here.
    remoteConfigs.clear();
    onRemoteConfigsUpdateds.clear();
    for (auto& [attribute, field] : AllMarks().fields) remoteConfigs.emplace_back(attribute, field);
    onRemoteConfigsUpdateds = AllMarks().hooks;
}

void RemoteConfigMaster::ResetRemoteConfigsToLastKnownValue() {
    for (RemoteConfig& config : remoteConfigs)
        if (config.ResetToPlayerPrefValue())
            Engine::Log::Info("[RemoteConfig] Set last known value to {} at {} ", config.Key(), config.Value());
}

void RemoteConfigMaster::OnRemoteConfigsUpdatedEvent() {
    Engine::AnalyticsService* analytics = Engine::Services::Analytics();
    for (RemoteConfig& config : remoteConfigs) {
        // The current text is handed over as the fallback; with no service it is simply applied
        // again.
        std::string text = analytics ? analytics->RemoteValue(config.Key(), config.Value()) : config.Value();
        config.SetValue(text);
        // Sent after SetValue, so the event name carries the new text.
        if (analytics)
            analytics->Design("RemoteConfig:RemoteConfigs:" + config.Key() + ":" + config.Value(), std::nullopt,
                              nullptr);
    }
    if (analytics)
        analytics->Design("RemoteConfig:ABTesting:" + analytics->AbTestId() + ":" + analytics->AbVariantId(),
                          std::nullopt, nullptr);
    // Walks a copy, so a hook that causes the list to be rebuilt does not break the loop.
    for (void (*hook)() : std::vector<void (*)()>(onRemoteConfigsUpdateds))
        if (hook) hook();
    // Set before the callbacks run, so one that calls WhenRemoteConfigFetched again is served at
    // once. A callback added by a hook above is still queued and runs below in this same pass.
    isRemoteConfigFetched = true;
    // Moved out first, so each waiter runs once and the loop does not depend on the member list.
    std::vector<Engine::Callback<>> waiters = std::move(whenRemoteConfigFetched);
    whenRemoteConfigFetched.clear();
    for (auto& waiter : waiters) waiter.Invoke();
}

void RemoteConfigMaster::WhenRemoteConfigFetched(Engine::Callback<> callback) {
    if (isRemoteConfigFetched) {
        callback.Invoke();
        return;
    }
    whenRemoteConfigFetched.push_back(std::move(callback));
}

}  // namespace BriskTools::RemoteConfigs
