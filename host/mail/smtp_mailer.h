#pragma once
// SmtpMailer: the mail transport, over libcurl. Each mail is sent on a
// thread of its own and answered on the main thread in the next frame's
// input phase. TLS is required: STARTTLS on any port but 465, which speaks
// TLS from the start; the server's certificate and name are verified, and
// there is no fallback to plain text, so a server that fails either never
// sees the login.
//
// Destroying the mailer cancels every send still running and waits for its
// thread, which the cancel ends within a fraction of a second; their
// callbacks never run.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/runtime.h"
#include "engine/services/mail.h"

namespace Host {

class SmtpMailer final : public Engine::MailTransport, public Engine::System {
public:
    /// Gives the running engine this transport until destroyed.
    SmtpMailer();
    ~SmtpMailer() override;
    SmtpMailer(const SmtpMailer&) = delete;
    SmtpMailer& operator=(const SmtpMailer&) = delete;

    void Send(Engine::MailMessage message, Engine::MailServer server,
              Engine::Callback<Engine::MailOutcome> done) override;
    void RunPhase(Engine::Phase phase) override;

    /// Sends not yet answered.
    size_t InFlight() const { return jobs_.size(); }

    /// The whole mail as it goes on the wire after the headers' envelope:
    /// headers, an HTML part and the attachments in base64. Exposed for tests.
    struct Attachment {
        std::string name;
        std::string bytes;
    };
    static std::string Compose(const Engine::MailMessage& message, const std::vector<Attachment>& attachments,
                               const std::string& boundary);

private:
    struct Job;
    static void Run(std::shared_ptr<Job> job);

    std::vector<std::shared_ptr<Job>> jobs_;
    Engine::Runtime* runtime_ = nullptr;
    uint64_t sequence_ = 0;
};

}  // namespace Host
