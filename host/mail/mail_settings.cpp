/*
 * Finds the mail settings file and reads it. Locate chooses the path; Read parses into a local
 * copy and assigns out only at the end, so a failure leaves the caller's settings as they were.
 */
#include "host/mail/mail_settings.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

namespace Host {

std::optional<std::filesystem::path> MailSettings::Locate(const std::filesystem::path& dataDir) {
    // A non-empty variable wins without a check that the file exists, so a wrong path shows up as
    // an error from Read instead of falling back to the data folder.
    if (const char* named = std::getenv(kEnvironmentVariable); named && *named) return std::filesystem::path(named);
    if (dataDir.empty()) return std::nullopt;
    std::error_code ec;
    std::filesystem::path file = dataDir / kFileName;
    if (std::filesystem::exists(file, ec)) return file;
    return std::nullopt;
}

bool MailSettings::Read(const std::filesystem::path& file, MailSettings& out, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "the mail settings file " + file.string() + " cannot be read";
        return false;
    }
    // With exceptions turned off, a syntax error gives a discarded value, tested below.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    auto malformed = [&](const std::string& why) {
        error = "the mail settings file " + file.string() + " is malformed: " + why;
        return false;
    };
    if (j.is_discarded()) return malformed("it is not valid JSON");
    if (!j.is_object()) return malformed("it must hold an object");
    MailSettings s;
    // A missing optional key counts as success and leaves value alone; an optional text may also
    // be empty.
    auto text = [&](const char* key, std::string& value, bool required) {
        auto it = j.find(key);
        if (it == j.end()) return !required || malformed(std::string("\"") + key + "\" is missing");
        if (!it->is_string()) return malformed(std::string("\"") + key + "\" must be a text");
        value = it->get<std::string>();
        if (required && value.empty()) return malformed(std::string("\"") + key + "\" is empty");
        return true;
    };
    std::string caFile;
    if (!text("host", s.host, true) || !text("address", s.address, true) || !text("password", s.password, true) ||
        !text("receiver", s.receiver, false) || !text("caFile", caFile, false))
        return false;
    if (auto it = j.find("port"); it != j.end()) {
        // Compared in 64 bits before narrowing to int; 587.0 and "587" are both refused.
        if (!it->is_number_integer() || it->get<int64_t>() <= 0 || it->get<int64_t>() > 65535)
            return malformed("\"port\" must be a whole number from 1 to 65535");
        s.port = it->get<int>();
    }
    if (!caFile.empty()) {
        s.caFile = caFile;
        // For conf/mail.json, "ca.pem" becomes conf/ca.pem, whatever the working directory.
        if (s.caFile.is_relative()) s.caFile = file.parent_path() / s.caFile;
    }
    out = std::move(s);
    return true;
}

}  // namespace Host
