/*
 * Copies the mail settings file, where one is found, into the console mailer's shared settings.
 * The copy comes after the read has succeeded, so an unreadable file changes nothing there.
 */
#include "app/mail_setup.h"

#include <cstdio>
#include <optional>
#include <string>

#include "debug/vesper.h"
#include "host/mail/mail_settings.h"

namespace Garage::App {

void LoadMailSettings(const std::filesystem::path& dataDir) {
    std::optional<std::filesystem::path> file = Host::MailSettings::Locate(dataDir);
    if (!file) return;
    Host::MailSettings settings;
    if (std::string error; !Host::MailSettings::Read(*file, settings, error)) {
        std::fprintf(stderr, "garage: %s; the log report cannot be mailed\n", error.c_str());
        return;
    }
    std::error_code ec;
    auto perms = std::filesystem::status(*file, ec).permissions();
    // Either read bit is enough to warn: mode 0640 or 0644 does, 0600 does not. The settings are
    // loaded all the same, and a failed status call only skips the warning.
    if (!ec && (perms & (std::filesystem::perms::group_read | std::filesystem::perms::others_read)) !=
                   std::filesystem::perms::none)
        std::fprintf(stderr, "garage: the mail settings file %s holds a password and can be read by others\n",
                     file->string().c_str());
    BriskTools::Vesper::Vesper::MailSettings& mail = BriskTools::Vesper::Vesper::Mail();
    mail.adress = settings.address;
    mail.password = settings.password;
    mail.smtpHost = settings.host;
    mail.smtpPort = settings.port;
    mail.caFile = settings.caFile.string();
    mail.logReceiver = settings.receiver;
}

}  // namespace Garage::App
