/*
 * Turns the services JSON into a ServicesConfig, or into one message about the first thing found
 * wrong. Read fetches the text and hands it to Parse, which checks a section's keys with Only
 * before the small typed readers take its values. A reader whose key is absent succeeds and leaves
 * its output alone, so the defaults declared in ServicesConfig stay in force. Parse fills a local
 * config and hands it over at the very end, so a failed read leaves the caller's config as it was.
 */
#include "host/services/services_config.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/reflection/json.h"
#include "engine/storage/files.h"

namespace Host {

namespace {

using Engine::Json;

// Has to run before the readers of a section. On a value that is not an object, contains() answers
// false, so without this check "ads": 5 would look like a section with every key left out and pass
// with the defaults.
bool Only(const Json& object, std::string_view where, std::initializer_list<std::string_view> keys,
          std::string& error) {
    if (!object.is_object()) {
        error = fmt::format("\"{}\" must be an object", where);
        return false;
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool known = false;
        for (std::string_view k : keys) known = known || it.key() == k;
        if (!known) {
            error = fmt::format("\"{}\" has an unknown key \"{}\"", where, it.key());
            return false;
        }
    }
    return true;
}

// Whole and fractional numbers both pass, and 0 is allowed. A null counts as present and is
// refused, which is why Parse looks for a null "arrivesAfter" before calling this.
bool Seconds(const Json& object, const char* key, double& out, std::string& error) {
    if (!object.contains(key)) return true;
    // The contains() test above is needed: object is const, and the const operator[] must not be
    // given a key that is missing.
    const Json& v = object[key];
    if (!v.is_number() || v.get<double>() < 0) {
        error = fmt::format("\"{}\" must be a number of seconds, 0 or more", key);
        return false;
    }
    out = v.get<double>();
    return true;
}

// Takes JSON true and false alone; 0, 1 and "true" are refused rather than converted.
bool Flag(const Json& object, const char* key, bool& out, std::string& error) {
    if (!object.contains(key)) return true;
    if (!object[key].is_boolean()) {
        error = fmt::format("\"{}\" must be true or false", key);
        return false;
    }
    out = object[key].get<bool>();
    return true;
}

// An empty text is accepted and replaces the default; leaving the key out keeps the default.
bool Text(const Json& object, const char* key, std::string& out, std::string& error) {
    if (!object.contains(key)) return true;
    if (!object[key].is_string()) {
        error = fmt::format("\"{}\" must be a text", key);
        return false;
    }
    out = object[key].get<std::string>();
    return true;
}

bool ReadOffer(const Json& object, const char* key, ServicesConfig::Offer& out, std::string& error) {
    if (!object.contains(key)) return true;
    const Json& v = object[key];
    // A value that is not a string becomes an empty one, which matches no branch and so ends in
    // the same error as a misspelt word. The comparison is exact: "Available" with a capital is
    // refused.
    std::string s = v.is_string() ? v.get<std::string>() : std::string();
    if (s == "available") {
        out = ServicesConfig::Offer::Available;
    } else if (s == "unavailable") {
        out = ServicesConfig::Offer::Unavailable;
    } else if (s == "fails") {
        out = ServicesConfig::Offer::Fails;
    } else {
        error = fmt::format("\"{}\" must be \"available\", \"unavailable\" or \"fails\"", key);
        return false;
    }
    return true;
}

/// A remote value as the text a remote configuration sends.
bool RemoteText(const Json& v, std::string& out) {
    if (v.is_string()) {
        out = v.get<std::string>();
    } else if (v.is_boolean()) {
        out = Engine::Text::Of(v.get<bool>());
    } else if (v.is_number_integer()) {
        // Integers are tested before numbers in general, because is_number() is true for them too.
        // So 25 is written from an int64_t, while 2.5 goes on to the double branch.
        out = Engine::Text::Of(v.get<int64_t>());
    } else if (v.is_number()) {
        out = Engine::Text::Of(v.get<double>());
    } else {
        // Null, arrays and nested objects have no text form here; the caller names the key in its
        // message.
        return false;
    }
    return true;
}

}  // namespace

bool ServicesConfig::Parse(std::string_view text, ServicesConfig& out, std::string& error) {
    // The last argument turns exceptions off, so bad syntax comes back as a discarded value,
    // tested next, instead of being thrown.
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = "it is not valid JSON";
        return false;
    }
    // Starts with the defaults, and each section below overwrites just what the JSON names.
    ServicesConfig c;
    if (!Only(root, "the file", {"ads", "remoteConfig", "analytics"}, error)) return false;
    if (root.contains("ads")) {
        const Json& ads = root["ads"];
        // The chain stops at the first check that fails, so error holds that check's message and
        // no later one replaces it. Only comes first so that the readers can count on an object
        // with known keys.
        if (!Only(ads, "ads",
                  {"startsAfter", "banner", "interstitial", "rewardedVideo", "noAds", "tablet", "showSeconds"},
                  error) ||
            !Seconds(ads, "startsAfter", c.adsStartAfter, error) || !ReadOffer(ads, "banner", c.banner, error) ||
            !ReadOffer(ads, "interstitial", c.interstitial, error) ||
            !ReadOffer(ads, "rewardedVideo", c.rewardedVideo, error) || !Flag(ads, "noAds", c.noAds, error) ||
            !Flag(ads, "tablet", c.tablet, error) || !Seconds(ads, "showSeconds", c.showSeconds, error))
            return false;
    }
    if (root.contains("remoteConfig")) {
        const Json& remote = root["remoteConfig"];
        if (!Only(remote, "remoteConfig", {"arrivesAfter", "values", "abTestId", "abVariantId"}, error)) return false;
        // A missing key and an explicit null both leave remoteArrivesAfter empty, which stands for
        // values that never arrive. That differs from 0, which is a real delay of no seconds.
        if (remote.contains("arrivesAfter") && !remote["arrivesAfter"].is_null()) {
            double after = 0;
            if (!Seconds(remote, "arrivesAfter", after, error)) return false;
            c.remoteArrivesAfter = after;
        }
        if (remote.contains("values")) {
            const Json& values = remote["values"];
            if (!values.is_object()) {
                error = "\"values\" must be an object of remote keys";
                return false;
            }
            for (auto it = values.begin(); it != values.end(); ++it) {
                std::string value;
                // The values are stored as texts whatever their JSON type. One that cannot be
                // converted fails the whole parse; it is not skipped.
                if (!RemoteText(it.value(), value)) {
                    error = fmt::format("the remote value \"{}\" must be a text, a number or a flag", it.key());
                    return false;
                }
                c.remoteValues.emplace_back(it.key(), value);
            }
        }
        if (!Text(remote, "abTestId", c.abTestId, error) || !Text(remote, "abVariantId", c.abVariantId, error))
            return false;
    }
    if (root.contains("analytics")) {
        const Json& analytics = root["analytics"];
        if (!Only(analytics, "analytics", {"maxFileBytes"}, error)) return false;
        if (analytics.contains("maxFileBytes")) {
            const Json& v = analytics["maxFileBytes"];
            // The number must be written as an integer: 1048576 passes, but 1e6 is parsed as
            // floating point and refused, as is 255 for being too small. The lower bound also
            // rules out negatives before the unsigned read below.
            if (!v.is_number_integer() || v.get<int64_t>() < 256) {
                error = "\"maxFileBytes\" must be a whole number of bytes, 256 or more";
                return false;
            }
            c.analyticsMaxFileBytes = v.get<uint64_t>();
        }
    }
    // Reached once every section has passed; until here out has not been touched.
    out = std::move(c);
    return true;
}

// The error_code overload makes a failed lookup return false instead of throwing. A directory
// fails this test as well, since it is not a regular file.
bool ServicesConfig::Read(const std::filesystem::path& file, ServicesConfig& out, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = fmt::format("the services file {} does not exist", file.string());
        return false;
    }
    std::optional<std::string> text = Engine::Files::ReadAll(file);
    if (!text) {
        error = fmt::format("the services file {} cannot be read", file.string());
        return false;
    }
    if (!Parse(*text, out, error)) {
        // The new message is built in full before it is assigned, so the old text of error can be
        // used inside its own replacement.
        error = fmt::format("the services file {} is malformed: {}", file.string(), error);
        return false;
    }
    return true;
}

}  // namespace Host
