#pragma once
// Email: sends the console's log report as an HTML mail, with a capture of
// the screen when asked. The login and server come from the registry
// (Vesper::Mail(), filled from the mail settings at start); the host's mail
// transport sends off the main thread, over TLS only, and the outcome is
// logged when it comes back.
//
// The body is HTML that the caller composes: whatever it interpolates must
// be escaped (EscapeHtml, and Logs::Log::Build for the log entries).

#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scheduling/routine.h"
#include "engine/services/mail.h"

namespace BriskTools::Vesper {

class Email final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Email>& type);

    /// Checks the settings and the addresses, then sends in the background.
    /// Returns false, with a log line and nothing sent, when it cannot.
    bool Send(std::string _receiver, std::string _subject, std::string _body, bool _withScreenshot);
    /// A mail from the registry's address to one receiver, the body as HTML.
    static Engine::MailMessage Build(const std::string& _receiver, const std::string& _subject,
                                     const std::string& _body);
    /// Asks for a capture of the screen at the end of this frame; returns
    /// the full path of the file ("screenshot__yyyy-MM-dd.png" in the data
    /// folder), empty when there is no screen to capture.
    static std::filesystem::path Screenshot();

    /// Frames a send waits for its capture before going without it.
    static constexpr int kCaptureFrames = 30;

private:
    Engine::Routine Sending(Engine::MailMessage message, bool withScreenshot);
    void OnSent(const std::string& receiver, const Engine::MailOutcome& outcome);
    static std::filesystem::path Screenshot(std::shared_ptr<const Engine::ScreenCaptureTicket>& ticket);
};

}  // namespace BriskTools::Vesper
