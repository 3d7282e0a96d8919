#pragma once
// Mail and screen captures as a host gives them. The debug console mails its
// log report through the mail transport, and attaches a capture of the
// screen; a host with no network or no screen gives none, and then a report
// is not sent, or goes without its picture.
//
// Calls come on the main thread, and answers come back on it, inside a
// frame. A transport sends off the main thread and must never make a frame
// wait for the network.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime.h"
#include "engine/scheduling/callback.h"

namespace Engine {

struct MailAttachment {
    std::string name;  // the file name the receiver sees
    std::filesystem::path path;
};

/// One HTML mail to one receiver.
struct MailMessage {
    std::string from;
    std::string to;
    std::string subject;
    std::string htmlBody;
    std::vector<MailAttachment> attachments;
};

/// Where and as whom a mail is sent. The password goes to the server and
/// nowhere else: never into a log line, a message or a file.
struct MailServer {
    std::string host;
    int port = 587;
    std::string login;
    std::string password;
    /// Certificate authorities to trust instead of the system's store.
    std::filesystem::path caFile;
};

struct MailOutcome {
    bool sent = false;
    std::string error;  // why it failed; empty when sent
};

class MailTransport {
public:
    virtual ~MailTransport() = default;
    /// Starts sending and returns at once. done runs once, on the main
    /// thread in a later frame, unless its owner is gone by then. A send
    /// still running when the transport goes is cancelled and never answers.
    virtual void Send(MailMessage message, MailServer server, Callback<MailOutcome> done) = 0;
};

/// A capture of the screen as it is drawn at the end of a frame.
struct ScreenCaptureTicket {
    enum class State { Pending, Written, Failed };
    State state = State::Pending;
    std::string error;
};

class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;
    /// Writes the frame being drawn to a PNG at path once drawing ends. The
    /// ticket reads Written only after the whole file is in place.
    virtual std::shared_ptr<const ScreenCaptureTicket> Capture(const std::filesystem::path& path) = 0;
};

/// The run's mail transport and screen capture, given by the host.
class Mail {
public:
    /// Each must outlive the run or be cleared first; null gives none.
    static void SetTransport(MailTransport* transport) { Get().transport = transport; }
    static void SetScreenCapture(ScreenCapture* capture) { Get().capture = capture; }
    static MailTransport* Transport() {
        Slot* s = Find();
        return s ? s->transport : nullptr;
    }
    static ScreenCapture* Capture() {
        Slot* s = Find();
        return s ? s->capture : nullptr;
    }

private:
    struct Slot {
        MailTransport* transport = nullptr;
        ScreenCapture* capture = nullptr;
    };
    static Slot& Get() { return Runtime::Current().GetStorage().Get<Slot>(); }
    static Slot* Find() {
        Runtime* rt = Runtime::TryCurrent();
        return rt ? rt->GetStorage().Find<Slot>() : nullptr;
    }
};

}  // namespace Engine
