#pragma once
// The console's report mailer, set up from the mail settings file.

#include <filesystem>

namespace Garage::App {

/// Fills the console's mailer settings from the mail settings file, if any
/// (host/mail/mail_settings.h says where it is looked for). A file that
/// cannot be read leaves the mailer without settings, so that a report is
/// refused with a message; the game plays on either way.
void LoadMailSettings(const std::filesystem::path& dataDir);

}  // namespace Garage::App
