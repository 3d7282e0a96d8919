// The report mailer: its settings file, what it refuses, and a send cut
// short by the game quitting. Real deliveries over TLS are played against a
// real server by mail_report_test.py.
#include "host/mail/smtp_mailer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>

#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "host/mail/mail_settings.h"
#include "tests/test_temp_dir.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Runs the mailer inside a small engine run and checks its answers without a real mail server. The
// fixture owns an empty folder, a Runtime and the list of outcomes; Send is given a callback tied
// to the owner object, and answers reach the list while frames are run. SilentServer stands in for
// a server that accepts and then stalls, which keeps a send in flight for as long as a test needs
// it. The settings and Compose tests call static functions and need no connection.
struct MailerTest : ::testing::Test {
    fs::path dir = TestSupport::TestTempDir("garage-mailer");
    Runtime rt{{}};
    SceneObject* owner = nullptr;
    std::vector<MailOutcome> outcomes;

    MailerTest() {
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Done in the body, after the rt member is built, because an object is created in the
        // current Runtime.
        owner = &SceneObject::Create("Console");
    }
    ~MailerTest() override { fs::remove_all(dir); }

    Callback<MailOutcome> Record() {
        return Callback<MailOutcome>(owner, [this](MailOutcome o) { outcomes.push_back(o); });
    }
    static MailMessage Message() { return {"console@garage.test", "team@garage.test", "report", "<b>hi</b>", {}}; }
    static MailServer Server(int port) { return {"127.0.0.1", port, "console@garage.test", "pw", {}}; }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next call reads it. Writing to the same name again replaces the old text.
    void Write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }
};

/// A port that takes connections and never says a word.
struct SilentServer {
    int fd = -1;
    int port = 0;
    SilentServer() {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port is still zero here, so the system picks a free one and getsockname below
        // reports which. Nothing calls accept: once listen has run, the system itself completes
        // incoming connections.
        bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        listen(fd, 4);
        socklen_t n = sizeof a;
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
        port = ntohs(a.sin_port);
    }
    ~SilentServer() { close(fd); }
};

}  // namespace

TEST_F(MailerTest, SettingsAreReadFromTheirFileAndAFaultyOneIsNamed) {
    Write(dir / "mail.json",
          R"({"host": "smtp.garage.test", "port": 465, "address": "me@garage.test", "password": "pw",
              "receiver": "team@garage.test", "caFile": "ca.pem"})");
    Host::MailSettings s;
    std::string error;
    ASSERT_TRUE(Host::MailSettings::Read(dir / "mail.json", s, error)) << error;
    EXPECT_EQ(s.host, "smtp.garage.test");
    EXPECT_EQ(s.port, 465);
    EXPECT_EQ(s.address, "me@garage.test");
    EXPECT_EQ(s.password, "pw");
    EXPECT_EQ(s.receiver, "team@garage.test");
    EXPECT_EQ(s.caFile, dir / "ca.pem");  // beside the settings file

    Write(dir / "short.json", R"({"host": "h", "address": "a", "password": "p"})");
    // The same s is reused on purpose: it still holds port 465 and a certificate path, so the
    // checks below also show that Read puts defaults over old values.
    ASSERT_TRUE(Host::MailSettings::Read(dir / "short.json", s, error)) << error;
    EXPECT_EQ(s.port, 587);
    EXPECT_TRUE(s.caFile.empty());

    const struct {
        const char* json;
        const char* error;
    } faulty[] = {
        {"{", "it is not valid JSON"},
        {"[]", "it must hold an object"},
        {R"({"address": "a", "password": "p"})", "\"host\" is missing"},
        {R"({"host": "h", "address": "a", "password": ""})", "\"password\" is empty"},
        {R"({"host": "h", "address": "a", "password": "p", "port": "587"})", "\"port\" must be a whole number"},
        {R"({"host": "h", "address": "a", "password": "p", "port": 70000})", "\"port\" must be a whole number"},
    };
    for (const auto& f : faulty) {
        SCOPED_TRACE(f.json);
        Write(dir / "bad.json", f.json);
        error.clear();
        EXPECT_FALSE(Host::MailSettings::Read(dir / "bad.json", s, error));
        EXPECT_NE(error.find(f.error), std::string::npos) << error;
        // The password in these files is p, and the message must not quote it. A named field such
        // as "port" does not match, since its closing quote comes later.
        EXPECT_EQ(error.find("\"p\""), std::string::npos);
    }
    EXPECT_FALSE(Host::MailSettings::Read(dir / "none.json", s, error));
    EXPECT_NE(error.find("cannot be read"), std::string::npos);
}

TEST_F(MailerTest, TheSettingsFileIsTheEnvironmentsElseTheDataFolders) {
    unsetenv(Host::MailSettings::kEnvironmentVariable);
    EXPECT_FALSE(Host::MailSettings::Locate(dir));
    Write(dir / "mail.json", "{}");
    EXPECT_EQ(Host::MailSettings::Locate(dir), dir / "mail.json");
    // This path is never created and dir still holds a mail.json, so the variable wins over a file
    // that exists.
    setenv(Host::MailSettings::kEnvironmentVariable, "/elsewhere/mail.json", 1);
    EXPECT_EQ(Host::MailSettings::Locate(dir), fs::path("/elsewhere/mail.json"));
    unsetenv(Host::MailSettings::kEnvironmentVariable);
}

TEST_F(MailerTest, AMailThatCannotGoIsRefusedInALaterFrame) {
    Host::SmtpMailer mailer;
    EXPECT_EQ(Mail::Transport(), &mailer);
    MailMessage withHeader = Message();
    withHeader.subject += "\r\nBcc: someone@else.test";
    MailMessage lost = Message();
    lost.attachments.push_back({"shot.png", dir / "missing.png"});
    // The three mails fail for reasons found on this machine, so nothing has to listen on port 25.
    // The outcomes are expected in the order of these calls.
    mailer.Send(withHeader, Server(25), Record());
    mailer.Send(Message(), Server(0), Record());
    mailer.Send(lost, Server(25), Record());
    EXPECT_TRUE(outcomes.empty());  // never from inside the call
    rt.Frame(1.0 / 60);
    ASSERT_EQ(outcomes.size(), 3u);
    for (const MailOutcome& o : outcomes) EXPECT_FALSE(o.sent);
    EXPECT_EQ(outcomes[0].error, "the subject, an address or the server holds a line break");
    EXPECT_EQ(outcomes[1].error, "no mail server is set");
    EXPECT_NE(outcomes[2].error.find("missing.png cannot be read"), std::string::npos);
    EXPECT_EQ(mailer.InFlight(), 0u);
}

TEST_F(MailerTest, QuittingDuringASendCancelsItPromptlyAndAnswersNothing) {
    SilentServer server;
    auto mailer = std::make_unique<Host::SmtpMailer>();
    mailer->Send(Message(), Server(server.port), Record());
    for (int i = 0; i < 10; ++i) rt.Frame(1.0 / 60);  // connected, waiting for a greeting that never comes
    EXPECT_EQ(mailer->InFlight(), 1u);
    auto start = std::chrono::steady_clock::now();
    // Destroying the mailer must break off a wait on the network. The frame run afterwards would
    // deliver any answer still queued.
    mailer.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_EQ(Mail::Transport(), nullptr);
    rt.Frame(1.0 / 60);
    EXPECT_TRUE(outcomes.empty());
}

TEST_F(MailerTest, TheMailIsHtmlWithItsAttachmentAndAnEncodedSubject) {
    MailMessage m = Message();
    m.subject = "Vesper logs report from Garage 🖨";
    // The contents are six bytes, which base64 turns into exactly eight characters, iVBORw0K, with
    // no padding. The last argument is the boundary, fixed here so that the text can be compared.
    std::string mail = Host::SmtpMailer::Compose(m, {{"shot\".png", std::string("\x89PNG\r\n", 6)}}, "B");
    EXPECT_NE(mail.find("From: <console@garage.test>\r\nTo: <team@garage.test>\r\n"), std::string::npos);
    EXPECT_NE(mail.find("Subject: =?UTF-8?B?"), std::string::npos);
    EXPECT_NE(mail.find("Content-Type: multipart/mixed; boundary=\"B\""), std::string::npos);
    EXPECT_NE(mail.find("Content-Type: text/html; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n"
                        "PGI+aGk8L2I+\r\n"),
              std::string::npos);
    EXPECT_NE(mail.find("filename=\"shot_.png\""), std::string::npos);  // a quote cannot end the name
    EXPECT_NE(mail.find("Content-Type: image/png"), std::string::npos);
    EXPECT_NE(mail.find("iVBORw0K\r\n--B--\r\n"), std::string::npos);
}

// Uses no fixture, since MailerTest would hold a Runtime of its own for the whole test. Here the
// run, and the callback's owner with it, must go before the mailer does.
TEST(MailerRunTest, AMailerThatOutlivesItsRunCancelsItsSendWithoutTouchingTheRun) {
    SilentServer server;
    auto run = std::make_unique<Runtime>(Runtime::Options{});
    SceneObject& owner = SceneObject::Create("Console");
    bool answered = false;
    auto mailer = std::make_unique<Host::SmtpMailer>();
    mailer->Send({"console@garage.test", "team@garage.test", "report", "x", {}},
                 {"127.0.0.1", server.port, "console@garage.test", "pw", {}},
                 Callback<MailOutcome>(&owner, [&answered](MailOutcome) { answered = true; }));
    run->Frame(1.0 / 60);
    run.reset();
    EXPECT_EQ(Runtime::TryCurrent(), nullptr);
    auto start = std::chrono::steady_clock::now();
    mailer.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_FALSE(answered);
}
