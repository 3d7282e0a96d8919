#include "debug/email.h"

#include <fstream>

#include "debug/vesper.h"
#include "debug/vesper_gui.h"
#include "debug/vesper_settings.h"
#include "engine/scene/scene_object.h"
#include "tests/game/game_fixture.h"

using BriskTools::Vesper::Email;
using BriskTools::Vesper::Vesper;

namespace {

/// The host's side, faked: a transport that keeps what it is given and a
/// screen whose captures the test writes when it likes.
struct FakeTransport final : Engine::MailTransport {
    struct Sent {
        Engine::MailMessage message;
        Engine::MailServer server;
        Engine::Callback<Engine::MailOutcome> done;
    };
    std::vector<Sent> sent;
    void Send(Engine::MailMessage message, Engine::MailServer server,
              Engine::Callback<Engine::MailOutcome> done) override {
        sent.push_back({std::move(message), std::move(server), std::move(done)});
    }
};

struct FakeCapture final : Engine::ScreenCapture {
    std::vector<std::pair<std::filesystem::path, std::shared_ptr<Engine::ScreenCaptureTicket>>> asked;
    std::shared_ptr<const Engine::ScreenCaptureTicket> Capture(const std::filesystem::path& path) override {
        asked.emplace_back(path, std::make_shared<Engine::ScreenCaptureTicket>());
        return asked.back().second;
    }
};

constexpr const char* kPassword = "s3cret-Pa55";

struct EmailTest : GameTests::GameFixture {
    FakeTransport transport;
    FakeCapture capture;
    Email* email = nullptr;

    void SetUp() override {
        Restart();
        transport.sent.clear();
        Engine::Mail::SetTransport(&transport);
        Vesper::MailSettings& mail = Vesper::Mail();
        mail.adress = "console@garage.test";
        mail.password = kPassword;
        mail.smtpHost = "127.0.0.1";
        mail.smtpPort = 2525;
        email = &Engine::SceneObject::Create("Console").AddComponent<Email>();
    }

    bool PasswordLogged() const {
        for (auto& [level, line] : log)
            if (line.find(kPassword) != std::string::npos) return true;
        return false;
    }
};

}  // namespace

TEST_F(EmailTest, AReportGoesToTheTransportAndItsOutcomeIsLogged) {
    ASSERT_TRUE(email->Send("team@garage.test", "Vesper logs report from Garage", "<b>body</b>", false));
    ASSERT_EQ(transport.sent.size(), 1u);
    const FakeTransport::Sent& s = transport.sent[0];
    EXPECT_EQ(s.message.from, "console@garage.test");
    EXPECT_EQ(s.message.to, "team@garage.test");
    EXPECT_EQ(s.message.subject, "Vesper logs report from Garage");
    EXPECT_EQ(s.message.htmlBody, "<b>body</b>");
    EXPECT_TRUE(s.message.attachments.empty());
    EXPECT_EQ(s.server.host, "127.0.0.1");
    EXPECT_EQ(s.server.port, 2525);
    EXPECT_EQ(s.server.login, "console@garage.test");
    EXPECT_EQ(s.server.password, kPassword);

    transport.sent[0].done.Invoke({true, {}});
    EXPECT_TRUE(Logged("The log report was sent to team@garage.test"));

    ASSERT_TRUE(email->Send("team@garage.test", "again", "x", false));
    // A server that echoes the password back does not get it into the log.
    transport.sent[1].done.Invoke({false, std::string("535 no such login as ") + kPassword});
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0], "The log report to team@garage.test could not be sent: 535 no such login as ***");
    EXPECT_FALSE(PasswordLogged());
}

TEST_F(EmailTest, MissingSettingsLineBreaksOrNoTransportSendNothing) {
    const struct {
        const char* name;
        void (*spoil)(Vesper::MailSettings&, std::string& receiver, std::string& subject);
        const char* error;
    } cases[] = {
        {"no server", [](Vesper::MailSettings& m, std::string&, std::string&) { m.smtpHost.clear(); },
         "The log report is not sent: the mail settings lack the mail server"},
        {"no login", [](Vesper::MailSettings& m, std::string&, std::string&) { m.adress.clear(), m.password.clear(); },
         "The log report is not sent: the mail settings lack the sender's address, the password"},
        {"no receiver", [](Vesper::MailSettings&, std::string& r, std::string&) { r.clear(); },
         "The log report is not sent: the mail settings lack the receiver"},
        {"bad port", [](Vesper::MailSettings& m, std::string&, std::string&) { m.smtpPort = 0; },
         "The log report is not sent: 0 is no mail server port"},
        {"subject with a header", [](Vesper::MailSettings&, std::string&, std::string& s) { s += "\r\nBcc: x@y.z"; },
         "The log report is not sent: its subject or an address holds a line break"},
        {"receiver with a line break",
         [](Vesper::MailSettings&, std::string& r, std::string&) { r += "\nRCPT TO:<x>"; },
         "The log report is not sent: its subject or an address holds a line break"},
        {"sender with a line break", [](Vesper::MailSettings& m, std::string&, std::string&) { m.adress += "\r"; },
         "The log report is not sent: its subject or an address holds a line break"},
        {"no transport", [](Vesper::MailSettings&, std::string&, std::string&) { Engine::Mail::SetTransport(nullptr); },
         "The log report is not sent: this build has no mail transport"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        std::string receiver = "team@garage.test", subject = "report";
        c.spoil(Vesper::Mail(), receiver, subject);
        EXPECT_FALSE(email->Send(receiver, subject, "body", true));
        Frame(2);
        EXPECT_TRUE(transport.sent.empty());
        EXPECT_EQ(Errors(), (std::vector<std::string>{c.error}));
        EXPECT_FALSE(PasswordLogged());
    }
}

TEST_F(EmailTest, TheScreenshotIsAttachedOnlyOnceItsFileIsWritten) {
    Engine::Mail::SetScreenCapture(&capture);
    ASSERT_TRUE(email->Send("team@garage.test", "report", "body", true));
    ASSERT_EQ(capture.asked.size(), 1u);
    const std::filesystem::path path = capture.asked[0].first;
    EXPECT_EQ(path.parent_path(), data);
    EXPECT_EQ(path.filename().string().rfind("screenshot__20", 0), 0u) << path;
    EXPECT_EQ(path.extension(), ".png");
    EXPECT_EQ(Email::Screenshot(), path);  // every capture of a day has one name

    Frame(3);  // the host has not finished the file yet
    EXPECT_TRUE(transport.sent.empty());
    std::ofstream(path) << "png";
    capture.asked[0].second->state = Engine::ScreenCaptureTicket::State::Written;
    Frame();
    ASSERT_EQ(transport.sent.size(), 1u);
    ASSERT_EQ(transport.sent[0].message.attachments.size(), 1u);
    EXPECT_EQ(transport.sent[0].message.attachments[0].path, path);
    EXPECT_EQ(transport.sent[0].message.attachments[0].name, path.filename().string());
}

TEST_F(EmailTest, WithNoScreenOrAFailedCaptureTheReportGoesWithoutItAndSaysSo) {
    ASSERT_TRUE(email->Send("team@garage.test", "report", "body", true));  // headless: no capture
    ASSERT_EQ(transport.sent.size(), 1u);
    EXPECT_TRUE(transport.sent[0].message.attachments.empty());
    EXPECT_TRUE(Logged("There is no screen to capture: the log report goes without its screenshot"));

    Engine::Mail::SetScreenCapture(&capture);
    ASSERT_TRUE(email->Send("team@garage.test", "report", "body", true));
    capture.asked[0].second->state = Engine::ScreenCaptureTicket::State::Failed;
    capture.asked[0].second->error = "GL error 1282";
    Frame();
    ASSERT_EQ(transport.sent.size(), 2u);
    EXPECT_TRUE(transport.sent[1].message.attachments.empty());
    EXPECT_TRUE(Logged("The screen capture failed (GL error 1282): the log report goes without its screenshot"));

    ASSERT_TRUE(email->Send("team@garage.test", "report", "body", true));  // never written
    Frame(Email::kCaptureFrames + 1);
    ASSERT_EQ(transport.sent.size(), 3u);
    EXPECT_TRUE(transport.sent[2].message.attachments.empty());
}

TEST_F(EmailTest, AnOutcomeAfterTheConsoleIsGoneReachesNothing) {
    ASSERT_TRUE(email->Send("team@garage.test", "report", "body", false));
    email->GetObject().Destroy();
    Frame();
    transport.sent[0].done.Invoke({true, {}});
    EXPECT_FALSE(Logged("The log report was sent to team@garage.test"));
}

TEST_F(EmailTest, TheConsolesSettingsNameTheReportsReceiverAndTheMailSetupFillsInWhenTheyAreEmpty) {
    struct Case {
        const char* onSettings;
        const char* fromMailSetup;
        const char* receiver;
    };
    const Case cases[] = {
        {"desk@garage.test", "team@garage.test", "desk@garage.test"},
        {"desk@garage.test", "", "desk@garage.test"},
        {"", "team@garage.test", "team@garage.test"},
    };
    auto& panel = email->GetObject().AddComponent<BriskTools::Vesper::VesperGUI>();
    auto& settings = Engine::Asset::Make<BriskTools::Vesper::Settings>("ConsoleSettings");
    panel.settings = Engine::Ref<BriskTools::Vesper::Settings>(&settings);
    panel.email = Engine::Ref<Email>(email);
    for (const Case& c : cases) {
        transport.sent.clear();
        log.clear();
        settings.logReceiver = c.onSettings;
        Vesper::Mail().logReceiver = c.fromMailSetup;
        panel.SendLogs();
        ASSERT_EQ(transport.sent.size(), 1u) << c.onSettings << " / " << c.fromMailSetup;
        EXPECT_EQ(transport.sent[0].message.to, c.receiver);
        EXPECT_TRUE(Logged(std::string("Trying to send logs sent to ") + c.receiver + "..."));
    }
    Vesper::Mail().logReceiver.clear();
}
