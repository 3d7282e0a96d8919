// garage_mail_report_check: mails a console log report, screenshot attached,
// through the real mailer and the real window capture, with the settings
// that GARAGE_MAIL_SETTINGS names, and waits for the outcome.
//
//     garage_mail_report_check DATA_DIR expect-sent|expect-refused
//
// Prints every log line, for the caller to search. Exits 0 when the outcome
// is the expected one, 1 when not, 77 when no window can be opened.
#include <GLES3/gl3.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/mail_setup.h"
#include "debug/email.h"
#include "debug/logs.h"
#include "debug/vesper.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "game/game_types.h"
#include "host/mail/frame_captures.h"
#include "host/mail/smtp_mailer.h"
#include "host/window.h"

using BriskTools::Vesper::Email;
using BriskTools::Vesper::Logs;
using BriskTools::Vesper::LogType;
using BriskTools::Vesper::Vesper;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: garage_mail_report_check DATA_DIR expect-sent|expect-refused\n");
        return 2;
    }
    const bool expectSent = std::strcmp(argv[2], "expect-sent") == 0;

    Host::Window window;
    Host::WindowOptions windowOptions;
    windowOptions.width = 180;
    windowOptions.height = 320;
    windowOptions.allowOffscreen = true;
    if (std::string error; !window.Open(windowOptions, error)) {
        std::printf("no window: %s\n", error.c_str());
        return 77;
    }

    Engine::Runtime::Options options;
    options.dataDir = argv[1];
    Engine::Runtime rt(options);
    Engine::Log::SetEcho(false, false);
    std::string sentLine, failedLine;
    Engine::Log::AddListener([&](Engine::LogLevel, std::string_view m) {
        std::printf("log: %.*s\n", static_cast<int>(m.size()), m.data());
        std::fflush(stdout);
        if (m.rfind("The log report was sent", 0) == 0) sentLine = m;
        if (m.rfind("The log report to", 0) == 0) failedLine = m;
    });
    Garage::RegisterGameTypes();
    Garage::App::LoadMailSettings(options.dataDir);
    Host::SmtpMailer mailer;
    Host::FrameCaptures captures;

    Engine::SceneObject& console = Engine::SceneObject::Create("Console");
    Logs& logs = console.AddComponent<Logs>();
    logs.severity = LogType::Exception;
    logs.Initialize();
    Email& email = console.AddComponent<Email>();
    // Remote values and object names reach the log unchecked.
    Engine::Log::Warning("[RemoteConfig] Set last known value to <script>alert('x')</script> & more");
    Engine::Log::Info("Lane1.CurrentLevel = 3");

    std::string body = "<b>VESPER LOGS REPORT</b><br/><br/> LOGS<br/>====================<br/>";
    for (const Logs::Log& entry : logs.Items()) body += entry.Build();
    body += "====================<br/><br/>Thanks for using the console.";
    if (!email.Send(Vesper::Mail().logReceiver, "Vesper logs report from Garage", body, true)) return 1;

    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (sentLine.empty() && failedLine.empty() && std::chrono::steady_clock::now() < deadline) {
        // A plain colour stands for the game's picture.
        glClearColor(0.2f, 0.6f, 0.3f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        rt.Frame(1.0 / 60);
        captures.Flush(window.DrawableWidth(), window.DrawableHeight());
        window.SwapBuffers();
    }
    rt.Quit();
    if (expectSent) return sentLine.empty() ? 1 : 0;
    return failedLine.empty() ? 1 : 0;
}
