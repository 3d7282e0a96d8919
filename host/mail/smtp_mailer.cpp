/*
 * Sends mails through libcurl, one thread for each. Send checks the message, builds the payload
 * and starts Run with a shared Job; Run does the transfer, stores the outcome and then sets
 * finished. RunPhase collects finished jobs in the input phase, joins their threads and invokes
 * the callbacks. While a thread runs, the two sides communicate only through the atomics cancel
 * and finished; the other fields are handed over before the start or after the end.
 */
#include "host/mail/smtp_mailer.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>

namespace Host {

namespace {

// Gives up on a server that does not answer at all; the cancel of a
// quitting game comes much sooner, through the progress callback.
constexpr long kConnectTimeoutSeconds = 20;
// Covers the whole transfer, connecting included.
constexpr long kTransferTimeoutSeconds = 120;

// Lets libcurl's global setup run once per process, however many mailers are created.
std::once_flag curlStarted;

// Each three bytes become four characters, and '=' stands in for bytes missing at the end: "Ma"
// gives "TWE=".
std::string Base64(std::string_view bytes, bool wrap) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Room for the growth by a third, two bytes of line break per 57 input bytes (57 bytes fill
    // one 76-character line), and a little for padding.
    out.reserve(bytes.size() * 4 / 3 + bytes.size() / 57 * 2 + 8);
    size_t line = 0;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t n = static_cast<uint8_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= static_cast<uint8_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) n |= static_cast<uint8_t>(bytes[i + 2]);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kAlphabet[n & 63] : '=';
        // 76 characters a line, as MIME asks.
        if (wrap && (line += 4) == 76 && i + 3 < bytes.size()) {
            // Added only when more input follows, so the result never ends in a break: 57 bytes
            // give one line, 58 give two.
            out += "\r\n";
            line = 0;
        }
    }
    return out;
}

/// A header text: as it is when plain ASCII, else as one encoded word.
std::string HeaderText(const std::string& text) {
    // One byte of 0x80 or above is enough to encode the whole text. It is encoded without
    // wrapping, since a line break would split the header.
    bool plain = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return plain ? text : "=?UTF-8?B?" + Base64(text, false) + "?=";
}

// Carriage return and line feed are the ones that matter most: in a header value they would begin
// a new header line. Tabs are refused too, while UTF-8 bytes from 0x80 up pass.
bool HasControlCharacter(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f;
    });
}

/// A file name that cannot end its quoted header parameter.
std::string SafeFileName(const std::string& name) {
    std::string out;
    for (char c : name) {
        auto u = static_cast<unsigned char>(c);
        // The unsigned copy keeps UTF-8 bytes from comparing as negative and being replaced;
        // a"b.png becomes a_b.png.
        out += u < 0x20 || u == 0x7f || c == '"' || c == '\\' ? '_' : c;
    }
    return out.empty() ? "attachment" : out;
}

// Day and month names come from fixed tables, so the locale cannot change them, and the time is
// UTC to match the constant +0000.
std::string DateHeader() {
    static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm t{};
    gmtime_r(&now, &t);
    char text[64];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d +0000", kDays[t.tm_wday], t.tm_mday,
                  kMonths[t.tm_mon], t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec);
    return text;
}

}  // namespace

// One mail's state. The mailer's list and the running thread each hold a shared reference, so it
// lives until both have let go.
struct SmtpMailer::Job {
    // Read by the thread.
    std::string url, from, to, login, password, caFile, payload;
    // Payload bytes already handed to libcurl; moved on by the read callback.
    size_t offset = 0;
    std::atomic<bool> cancel{false};
    // Written by the thread before finished is set, read after.
    Engine::MailOutcome outcome;
    // Must be set after outcome: a reader that sees true is then sure to see the complete outcome.
    std::atomic<bool> finished{false};
    // The main thread's own.
    Engine::Callback<Engine::MailOutcome> done;
    std::thread thread;
};

SmtpMailer::SmtpMailer() {
    std::call_once(curlStarted, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    // Without a current runtime the mailer registers nowhere, and the destructor has nothing to
    // withdraw.
    runtime_ = Engine::Runtime::TryCurrent();
    if (!runtime_) return;
    runtime_->AddSystem(Engine::Phase::Input, *this);
    Engine::Mail::SetTransport(this);
}

SmtpMailer::~SmtpMailer() {
    // Every job is told to cancel before the first join, so the threads wind down together and the
    // waits do not add up.
    for (auto& job : jobs_) job->cancel = true;
    for (auto& job : jobs_)
        if (job->thread.joinable()) job->thread.join();
    jobs_.clear();
    if (runtime_ && Engine::Runtime::TryCurrent() == runtime_) {
        // A transport set by someone else in the meantime is left in place.
        if (Engine::Mail::Transport() == this) Engine::Mail::SetTransport(nullptr);
        runtime_->RemoveSystem(*this);
    }
}

// The HTML part comes first, then the attachments in order. "--" plus the boundary opens each
// part, and a further "--" after it ends the mail.
std::string SmtpMailer::Compose(const Engine::MailMessage& message, const std::vector<Attachment>& attachments,
                                const std::string& boundary) {
    std::ostringstream m;
    m << "Date: " << DateHeader() << "\r\n";
    m << "From: <" << message.from << ">\r\n";
    m << "To: <" << message.to << ">\r\n";
    m << "Subject: " << HeaderText(message.subject) << "\r\n";
    m << "MIME-Version: 1.0\r\n";
    m << "Content-Type: multipart/mixed; boundary=\"" << boundary << "\"\r\n\r\n";
    m << "--" << boundary << "\r\n";
    m << "Content-Type: text/html; charset=UTF-8\r\n";
    m << "Content-Transfer-Encoding: base64\r\n\r\n";
    m << Base64(message.htmlBody, true) << "\r\n";
    for (const Attachment& a : attachments) {
        std::string name = SafeFileName(a.name);
        std::string type =
            name.size() > 4 && name.substr(name.size() - 4) == ".png" ? "image/png" : "application/octet-stream";
        m << "--" << boundary << "\r\n";
        m << "Content-Type: " << type << "; name=\"" << name << "\"\r\n";
        m << "Content-Transfer-Encoding: base64\r\n";
        m << "Content-Disposition: attachment; filename=\"" << name << "\"\r\n\r\n";
        m << Base64(a.bytes, true) << "\r\n";
    }
    m << "--" << boundary << "--\r\n";
    return m.str();
}

void SmtpMailer::Send(Engine::MailMessage message, Engine::MailServer server,
                      Engine::Callback<Engine::MailOutcome> done) {
    // Queues a job that is already finished and has no thread, for RunPhase to answer. It moves
    // done away, so Send must return straight after calling it.
    auto refuse = [&](std::string why) {
        // Answered like any outcome, in the next frame, never from inside.
        auto job = std::make_shared<Job>();
        job->outcome = {false, std::move(why)};
        job->finished = true;
        job->done = std::move(done);
        jobs_.push_back(std::move(job));
    };
    if (server.host.empty() || server.port <= 0 || server.port > 65535) return refuse("no mail server is set");
    if (HasControlCharacter(message.from) || HasControlCharacter(message.to) || HasControlCharacter(message.subject) ||
        HasControlCharacter(server.host))
        return refuse("the subject, an address or the server holds a line break");
    if (message.from.empty() || message.to.empty()) return refuse("the sender or the receiver is missing");

    // Attachments are read now, so that a later capture to the same file
    // cannot change one under a send.
    std::vector<Attachment> attachments;
    for (const Engine::MailAttachment& a : message.attachments) {
        std::ifstream in(a.path, std::ios::binary);
        // One unreadable attachment refuses the whole mail, before any thread exists.
        if (!in) return refuse("the attachment " + a.path.string() + " cannot be read");
        attachments.push_back({a.name, std::string(std::istreambuf_iterator<char>(in), {})});
    }

    auto job = std::make_shared<Job>();
    // Implicit TLS on 465; STARTTLS, required, everywhere else.
    job->url = (server.port == 465 ? "smtps://" : "smtp://") + server.host + ":" + std::to_string(server.port);
    job->from = message.from;
    job->to = message.to;
    job->login = server.login;
    job->password = std::move(server.password);
    job->caFile = server.caFile.string();
    // The counter gives each mail its own boundary, the first being =_garage_report_1_=. Base64
    // has no underscore, so no encoded body can contain it.
    job->payload = Compose(message, attachments, "=_garage_report_" + std::to_string(++sequence_) + "_=");
    job->done = std::move(done);
    // Everything the thread reads must be set before this line, since starting the thread is what
    // makes those plain fields visible to it.
    job->thread = std::thread(&SmtpMailer::Run, job);
    jobs_.push_back(std::move(job));
}

// Runs on the job's own thread and touches the job, never the mailer. Both ways out store an
// outcome before setting finished; without that the job would stay in the list unanswered.
void SmtpMailer::Run(std::shared_ptr<Job> job) {
    CURL* curl = curl_easy_init();
    if (!curl) {
        job->outcome = {false, "the mail library could not start"};
        job->finished = true;
        return;
    }
    // Starts empty so that the code below can tell whether libcurl wrote a message, and must stay
    // alive throughout the transfer.
    char errorText[CURL_ERROR_SIZE] = {};
    // The list copies its text, but libcurl does not copy the list, so it is freed only after the
    // transfer. Strings given to curl_easy_setopt are copied, which is why temporaries will do
    // there.
    curl_slist* recipients = curl_slist_append(nullptr, ("<" + job->to + ">").c_str());
    curl_easy_setopt(curl, CURLOPT_URL, job->url.c_str());
    curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!job->caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, job->caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_USERNAME, job->login.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, job->password.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, ("<" + job->from + ">").c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(job->payload.size()));
    curl_easy_setopt(curl, CURLOPT_READDATA, job.get());
    // The plus sign turns the lambda into a plain function pointer, which a variadic call would
    // not do by itself.
    curl_easy_setopt(
        curl, CURLOPT_READFUNCTION, +[](char* buffer, size_t size, size_t count, void* data) -> size_t {
            auto* j = static_cast<Job*>(data);
            // Never more than what is left: with room for 16384 bytes, a payload of 20000 goes out
            // as 16384 and then 3616. Zero tells libcurl that the input has ended.
            size_t n = std::min(size * count, j->payload.size() - j->offset);
            std::copy_n(j->payload.data() + j->offset, n, buffer);
            j->offset += n;
            return n;
        });
    // Runs often, also while connecting or waiting for the server: a
    // non-zero answer aborts the transfer.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, job.get());
    curl_easy_setopt(
        curl, CURLOPT_XFERINFOFUNCTION, +[](void* data, curl_off_t, curl_off_t, curl_off_t, curl_off_t) -> int {
            return static_cast<Job*>(data)->cancel ? 1 : 0;
        });
    // Keeps libcurl from using signals for its timeouts, which would be unsafe with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTransferTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);

    CURLcode result = curl_easy_perform(curl);
    if (result == CURLE_OK) {
        job->outcome = {true, {}};
    } else {
        // The buffer usually says more than the general text for the result code, but it can be
        // empty.
        std::string why = *errorText ? errorText : curl_easy_strerror(result);
        // Stays 0 when the server never replied; a reply of 535 is added to the reason.
        long code = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
        if (code > 0) why += " (the server's last reply: " + std::to_string(code) + ")";
        job->outcome = {false, why};
    }
    curl_slist_free_all(recipients);
    curl_easy_cleanup(curl);
    job->finished = true;
}

void SmtpMailer::RunPhase(Engine::Phase phase) {
    if (phase != Engine::Phase::Input) return;
    std::vector<std::shared_ptr<Job>> ended;
    for (auto it = jobs_.begin(); it != jobs_.end();) {
        if ((*it)->finished) {
            ended.push_back(std::move(*it));
            // The job leaves the list before its callback runs, so InFlight no longer counts it by
            // then.
            it = jobs_.erase(it);
        } else {
            ++it;
        }
    }
    // Answers may send again, so they run once the list is settled.
    for (auto& job : ended) {
        // Refused mails have no thread to join; for the others, Run has already set finished as
        // its last step, so the wait is short.
        if (job->thread.joinable()) job->thread.join();
        job->done.Invoke(job->outcome);
    }
}

}  // namespace Host
