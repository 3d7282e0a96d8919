#pragma once
// The report mailer's settings: a JSON file outside the content and the
// repository, named by the environment variable GARAGE_MAIL_SETTINGS, else
// mail.json in the data folder. With neither, the console has no mailer
// settings and a report is refused with a message. Keys:
//
//     {"host": "smtp.example.org", "port": 587, "address": "me@example.org",
//      "password": "...", "receiver": "team@example.org", "caFile": "ca.pem"}
//
// Only "host", "address" and "password" are required; the port is 587 by
// default (465 means TLS from the first byte), the receiver of the report may
// be left out, and "caFile" replaces the system's certificate store.

#include <filesystem>
#include <optional>
#include <string>

namespace Host {

struct MailSettings {
    std::string host;
    int port = 587;
    std::string address;
    std::string password;
    std::string receiver;
    std::filesystem::path caFile;

    static constexpr const char* kEnvironmentVariable = "GARAGE_MAIL_SETTINGS";
    static constexpr const char* kFileName = "mail.json";

    /// The settings file to read: the environment's, else the data folder's
    /// when there is one; none when neither names a file.
    static std::optional<std::filesystem::path> Locate(const std::filesystem::path& dataDir);
    /// Reads a settings file; false with the reason (never the password)
    /// when it is missing or malformed. A relative caFile is read from the
    /// file's own folder.
    static bool Read(const std::filesystem::path& file, MailSettings& out, std::string& error);
};

}  // namespace Host
