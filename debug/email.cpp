#include "debug/email.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <vector>

#include "debug/vesper.h"
#include "engine/core/log.h"
#include "engine/reflection/type_builder.h"
#include "engine/runtime.h"

namespace BriskTools::Vesper {

namespace {

/// A header value with a line break could add headers or commands of its own.
bool HasControlCharacter(const std::string& text) {
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7f) return true;
    return false;
}

/// Hides the password should a server or library ever echo it back.
std::string WithoutPassword(std::string text, const std::string& password) {
    if (password.empty()) return text;
    for (size_t at = text.find(password); at != std::string::npos; at = text.find(password, at + 3))
        text.replace(at, password.size(), "***");
    return text;
}

}  // namespace

void Email::Describe(Engine::TypeBuilder<Email>& type) {
    type.Name("BriskTools.Vesper.Email").Base<Engine::Component>();
}

Engine::MailMessage Email::Build(const std::string& _receiver, const std::string& _subject, const std::string& _body) {
    Engine::MailMessage message;
    message.from = Vesper::Mail().adress;
    message.to = _receiver;
    message.subject = _subject;
    message.htmlBody = _body;
    return message;
}

std::filesystem::path Email::Screenshot() {
    std::shared_ptr<const Engine::ScreenCaptureTicket> ticket;
    return Screenshot(ticket);
}

std::filesystem::path Email::Screenshot(std::shared_ptr<const Engine::ScreenCaptureTicket>& ticket) {
    Engine::ScreenCapture* capture = Engine::Mail::Capture();
    if (!capture) return {};
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // Every capture of a day has the same name.
    std::string name =
        fmt::format("screenshot__{:04}-{:02}-{:02}.png", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    std::filesystem::path path = Engine::Runtime::Current().GetOptions().dataDir / name;
    ticket = capture->Capture(path);
    return path;
}

bool Email::Send(std::string _receiver, std::string _subject, std::string _body, bool _withScreenshot) {
    const Vesper::MailSettings& mail = Vesper::Mail();
    std::vector<std::string> missing;
    if (mail.adress.empty()) missing.emplace_back("the sender's address");
    if (mail.password.empty()) missing.emplace_back("the password");
    if (mail.smtpHost.empty()) missing.emplace_back("the mail server");
    if (_receiver.empty()) missing.emplace_back("the receiver");
    if (!missing.empty()) {
        Engine::Log::Error("The log report is not sent: the mail settings lack {}", fmt::join(missing, ", "));
        return false;
    }
    if (mail.smtpPort <= 0 || mail.smtpPort > 65535) {
        Engine::Log::Error("The log report is not sent: {} is no mail server port", mail.smtpPort);
        return false;
    }
    if (HasControlCharacter(_receiver) || HasControlCharacter(mail.adress) || HasControlCharacter(_subject)) {
        Engine::Log::Error("The log report is not sent: its subject or an address holds a line break");
        return false;
    }
    if (!Engine::Mail::Transport()) {
        Engine::Log::Error("The log report is not sent: this build has no mail transport");
        return false;
    }
    if (!GetObject().ActiveInHierarchy()) {
        Engine::Log::Error("The log report is not sent: {} is inactive", GetObject().Name());
        return false;
    }
    StartRoutine(Sending(Build(_receiver, _subject, _body), _withScreenshot));
    return true;
}

Engine::Routine Email::Sending(Engine::MailMessage message, bool withScreenshot) {
    if (withScreenshot) {
        std::shared_ptr<const Engine::ScreenCaptureTicket> ticket;
        std::filesystem::path path = Screenshot(ticket);
        if (!ticket) {
            Engine::Log::Warning("There is no screen to capture: the log report goes without its screenshot");
        } else {
            // The capture is written once drawing ends; the mail waits for the
            // whole file, as the transport reads it when it takes the mail.
            for (int frame = 0; frame < kCaptureFrames && ticket->state == Engine::ScreenCaptureTicket::State::Pending;
                 ++frame)
                co_await Engine::NextFrame();
            if (ticket->state == Engine::ScreenCaptureTicket::State::Written)
                message.attachments.push_back({path.filename().string(), path});
            else
                Engine::Log::Warning(
                    "The screen capture failed ({}): the log report goes without its screenshot",
                    ticket->state == Engine::ScreenCaptureTicket::State::Pending ? "it never came" : ticket->error);
        }
    }
    Engine::MailTransport* transport = Engine::Mail::Transport();
    if (!transport) {
        Engine::Log::Error("The log report is not sent: the mail transport went away");
        co_return;
    }
    const Vesper::MailSettings& mail = Vesper::Mail();
    Engine::MailServer server{mail.smtpHost, mail.smtpPort, mail.adress, mail.password, mail.caFile};
    std::string receiver = message.to;
    transport->Send(std::move(message), std::move(server),
                    Engine::Callback<Engine::MailOutcome>(
                        this, [this, receiver](Engine::MailOutcome outcome) { OnSent(receiver, outcome); }));
}

void Email::OnSent(const std::string& receiver, const Engine::MailOutcome& outcome) {
    if (outcome.sent)
        Engine::Log::Info("The log report was sent to {}", receiver);
    else
        Engine::Log::Error("The log report to {} could not be sent: {}", receiver,
                           WithoutPassword(outcome.error, Vesper::Mail().password));
}

}  // namespace BriskTools::Vesper
