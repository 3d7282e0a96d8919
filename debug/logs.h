#pragma once
// Logs: the console's log view. It hears the engine's log, keeps every
// message that passes its severity threshold, and draws the kept messages of
// the shown types as text lines, newest on top. Each filter button shows or
// hides one type and counts its messages. Each message also has a mail form
// for the console's report, with its text escaped for HTML.
//
// A redraw adds one line a frame and a resize sizes one line a frame, so
// neither stalls a frame however many messages are kept.

#include <string>
#include <string_view>
#include <vector>

#include "debug/log_type.h"
#include "engine/canvas/font.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/core/log.h"
#include "engine/maths/maths.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scheduling/callback.h"
#include "engine/scheduling/event.h"
#include "engine/scheduling/routine.h"

namespace BriskTools::Vesper {

/// Message types, by the numbers the severity threshold compares.
/// Text made safe to stand in an HTML body: & < > " and ' as entities.
std::string EscapeHtml(std::string_view text);

class Logs final : public Engine::Component {
public:
    /// A local date and time of day.
    struct DateTime {
        int year = 1970, month = 1, day = 1;
        int hour = 0, minute = 0, second = 0;
        static DateTime Now();
    };

    /// One kept message.
    struct Log {
        DateTime date;
        std::string message;
        std::string trace;
        LogType type = LogType::Log;
        bool drawn = false;  // it has a line in the view

        /// "[14:5:9]": hour, minute and second without leading zeros.
        std::string Date() const;
        /// The sprite tag of the type; Assert has none.
        std::string Type() const;
        /// The mail form: type, date, message, "<br/>", trace; message and
        /// trace escaped for HTML.
        std::string Build() const;
    };

    /// One filter button: it shows or hides its type and counts its messages.
    struct Filter {
        static void Describe(Engine::TypeBuilder<Filter>& type);
        LogType type = LogType::Log;
        Engine::Ref<Engine::Text> text;
        Engine::Ref<Engine::Image> image;
        int32_t count = 0;
        bool active = true;
        Engine::Callback<bool> toggle;  // gets the new state

        void Add();
        void Clear();
        void Toggle();
    };

    static void Describe(Engine::TypeBuilder<Logs>& type);

    /// Starts hearing the engine's log and sets every filter up.
    void Initialize();
    void Open();
    void Close();
    void Resize(float size);
    void Refresh();
    void ToggleFilter(int index);
    bool ToggleFilter(LogType type);
    bool AddFilter(LogType type);
    bool RemoveFilter(LogType type);
    void ClearItems();
    bool TryGetFilter(LogType type, Filter*& filter);

    void HandleLog(std::string_view logString, std::string_view stackTrace, LogType type);
    /// The line text of a message.
    std::string Build(const Log& entry) const;

    void ClearTexts();
    void DrawTexts();

    const std::vector<Log>& Items() const { return items; }
    const std::vector<Engine::Ref<Engine::Text>>& Texts() const { return texts; }
    const std::vector<LogType>& Types() const { return types; }
    std::vector<Filter>& Filters() { return filters; }

    /// Raised when a draw pass has drawn every kept message.
    Engine::Event<> onDraw;

    // References.
    Engine::Ref<Engine::SceneObject> lineTemplate;
    Engine::Ref<Engine::RectTransform> holder;
    Engine::Ref<Engine::Font> font;
    Engine::Color activeColor = Engine::Color::White();
    Engine::Color inactiveColor{0.5f, 0.5f, 0.5f, 1};
    // Settings.
    float size = 24;
    LogType severity = LogType::Error;
    bool type = true;
    bool date = true;
    bool trace = true;
    std::vector<Filter> filters;

private:
    void OnEnabled() override;
    void OnDestroyed() override;

    void TryDraw(size_t index);
    Engine::Text* Create();
    Engine::Routine Drawing();
    Engine::Routine Sizing(float fontSize);
    static LogType FromLevel(Engine::LogLevel level);

    std::vector<LogType> types;
    std::vector<Log> items;
    std::vector<Engine::Ref<Engine::Text>> texts;
    int listener_ = -1;
    bool handling_ = false;  // a message logged while one is kept is kept but not drawn
    Engine::RoutineHandle drawing_, sizing_;
};

}  // namespace BriskTools::Vesper
