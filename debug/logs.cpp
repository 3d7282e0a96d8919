#include "debug/logs.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/content/content.h"
#include "engine/reflection/type_builder.h"

namespace BriskTools::Vesper {

std::string EscapeHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

// ---- Log -----------------------------------------------------------------------

Logs::DateTime Logs::DateTime::Now() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::string Logs::Log::Date() const {
    return fmt::format("[{}:{}:{}]", date.hour, date.minute, date.second);
}

std::string Logs::Log::Type() const {
    switch (type) {
        case LogType::Error:
        case LogType::Exception: return "<sprite name=error>";
        case LogType::Warning: return "<sprite name=warning>";
        case LogType::Log: return "<sprite name=log>";
        case LogType::Assert: break;
    }
    return {};
}

std::string Logs::Log::Build() const {
    // Messages carry remote values and object names: nothing of theirs may
    // read as markup in the mail.
    return Type() + " " + Date() + " " + EscapeHtml(message) + "<br/>" + EscapeHtml(trace);
}

// ---- Filter --------------------------------------------------------------------

void Logs::Filter::Describe(Engine::TypeBuilder<Filter>& t) {
    t.Name("BriskTools.Vesper.Logs.Filter");
    t.Field("type", &Filter::type)
        .Field("text", &Filter::text)
        .Field("image", &Filter::image)
        .Field("count", &Filter::count)
        .Field("active", &Filter::active);
}

void Logs::Filter::Add() {
    ++count;
    if (Engine::Text* t = text.Get()) t->SetText(std::to_string(count));
}

void Logs::Filter::Clear() {
    count = 0;
    if (Engine::Text* t = text.Get()) t->SetText("0");
}

void Logs::Filter::Toggle() {
    active = !active;
    toggle(active);
}

// ---- Logs ----------------------------------------------------------------------

void Logs::Describe(Engine::TypeBuilder<Logs>& t) {
    Engine::DescribeEnum<LogType>({{"Error", LogType::Error},
                                   {"Assert", LogType::Assert},
                                   {"Warning", LogType::Warning},
                                   {"Log", LogType::Log},
                                   {"Exception", LogType::Exception}});
    t.Name("BriskTools.Vesper.Logs").Base<Engine::Component>();
    t.Field("lineTemplate", &Logs::lineTemplate)
        .Field("holder", &Logs::holder)
        .Field("font", &Logs::font)
        .Field("activeColor", &Logs::activeColor)
        .Field("inactiveColor", &Logs::inactiveColor)
        .Field("size", &Logs::size)
        .Field("severity", &Logs::severity)
        .Field("type", &Logs::type)
        .Field("date", &Logs::date)
        .Field("trace", &Logs::trace)
        .Field("filters", &Logs::filters)
        .Field("onDraw", &Logs::onDraw);
    t.Method("Initialize", &Logs::Initialize)
        .Method("Open", &Logs::Open)
        .Method("Close", &Logs::Close)
        .Method("Refresh", &Logs::Refresh)
        .Method("ClearItems", &Logs::ClearItems)
        .Method("Resize", &Logs::Resize)
        .Method("ToggleFilter", static_cast<void (Logs::*)(int)>(&Logs::ToggleFilter));
}

LogType Logs::FromLevel(Engine::LogLevel level) {
    switch (level) {
        case Engine::LogLevel::Error: return LogType::Error;
        case Engine::LogLevel::Warning: return LogType::Warning;
        case Engine::LogLevel::Info: break;
    }
    return LogType::Log;
}

void Logs::Initialize() {
    if (listener_ < 0) {
        // The engine's log carries no stack traces.
        Engine::Ref<Logs> self(this);
        listener_ = Engine::Log::AddListener([self](Engine::LogLevel level, std::string_view message) {
            if (Logs* logs = self.Get()) logs->HandleLog(message, {}, FromLevel(level));
        });
    }
    for (size_t i = 0; i < filters.size(); ++i) {
        filters[i].toggle = Engine::Callback<bool>(this, [this, i](bool on) {
            if (i >= filters.size()) return;
            Filter& f = filters[i];
            if (Engine::Image* image = f.image.Get()) image->SetColor(on ? activeColor : inactiveColor);
            LogType t = f.type;
            if (on)
                AddFilter(t);
            else
                RemoveFilter(t);
        });
        filters[i].Toggle();
    }
}

void Logs::OnEnabled() {
    ClearTexts();
    DrawTexts();
}

void Logs::OnDestroyed() {
    if (listener_ >= 0) Engine::Log::RemoveListener(listener_);
    listener_ = -1;
}

void Logs::HandleLog(std::string_view logString, std::string_view stackTrace, LogType t) {
    if (static_cast<int>(t) > static_cast<int>(severity)) return;
    items.push_back(Log{DateTime::Now(), std::string(logString), std::string(stackTrace), t, false});
    if (!handling_) {
        handling_ = true;
        TryDraw(items.size() - 1);
        handling_ = false;
    }
    for (Filter& f : filters) {
        if (f.type != t) continue;
        f.Add();
        break;
    }
}

void Logs::TryDraw(size_t index) {
    if (index >= items.size()) return;
    const Log& entry = items[index];
    if (entry.drawn || std::find(types.begin(), types.end(), entry.type) == types.end()) return;
    std::string text = Build(entry);
    Engine::Text* line = Create();
    if (!line) return;
    line->SetText(std::move(text));
    // Making the line may have logged, and a kept message moves the list.
    if (index < items.size()) items[index].drawn = true;
}

Engine::Text* Logs::Create() {
    const Engine::SceneObject* templ = lineTemplate.Get();
    Engine::RectTransform* parent = holder.Get();
    if (!templ || !parent) {
        Engine::Log::Warning("{}: the log view needs a line template and a holder", GetObject().Name());
        return nullptr;
    }
    Engine::SceneObject& copy = Engine::Instantiate(*templ, &parent->GetTransform());
    copy.GetTransform().SetAsFirstSibling();  // the newest line goes on top
    copy.SetActive(true);
    Engine::Text* line = copy.GetComponentInChildren<Engine::Text>(true);
    if (!line) {
        Engine::Log::Warning("{}: the log line template has no text", GetObject().Name());
        copy.Destroy();
        return nullptr;
    }
    if (Engine::Font* f = font.Get()) line->SetFont(f);
    line->SetFontSize(size);
    texts.emplace_back(line);
    return line;
}

std::string Logs::Build(const Log& entry) const {
    std::string out = "<b>";
    if (type) out += entry.Type() + " ";
    if (date) out += entry.Date() + " ";
    out += entry.message + "</b>";
    if (trace) out += "\n" + entry.trace;
    return out;
}

void Logs::ClearTexts() {
    for (Engine::Ref<Engine::Text>& t : texts)
        if (Engine::Text* text = t.Get()) text->GetObject().Destroy();
    texts.clear();
    for (Log& entry : items) entry.drawn = false;
}

void Logs::DrawTexts() {
    if (!GetObject().ActiveInHierarchy()) return;
    // A new pass takes over from one under way; lines already drawn stay.
    StopRoutine(drawing_);
    drawing_ = StartRoutine(Drawing());
}

Engine::Routine Logs::Drawing() {
    // The list may shrink during a wait (ClearItems), so the bound is read
    // afresh each time round.
    for (size_t i = 0; i < items.size(); ++i) {
        co_await Engine::NextFrame();
        TryDraw(i);
    }
    onDraw.Invoke();
}

void Logs::Open() {
    DrawTexts();
    StopRoutine(sizing_);
    sizing_ = StartRoutine(Sizing(size));
}

void Logs::Close() {
    ClearTexts();
}

void Logs::Refresh() {
    ClearTexts();
    DrawTexts();
}

void Logs::Resize(float newSize) {
    size = newSize;
    if (!GetObject().ActiveInHierarchy()) return;
    StopRoutine(sizing_);
    sizing_ = StartRoutine(Sizing(newSize));
}

Engine::Routine Logs::Sizing(float fontSize) {
    // Lines may be cleared or destroyed during a wait: each index and line is
    // checked after it.
    for (size_t i = texts.size(); i-- > 0;) {
        co_await Engine::NextFrame();
        if (i < texts.size())
            if (Engine::Text* t = texts[i].Get()) t->SetFontSize(fontSize);
    }
}

bool Logs::AddFilter(LogType t) {
    if (std::find(types.begin(), types.end(), t) != types.end()) return false;
    types.push_back(t);
    ClearTexts();
    DrawTexts();
    return true;
}

bool Logs::RemoveFilter(LogType t) {
    auto it = std::find(types.begin(), types.end(), t);
    if (it == types.end()) return false;
    types.erase(it);
    ClearTexts();
    DrawTexts();
    return true;
}

bool Logs::ToggleFilter(LogType t) {
    if (std::find(types.begin(), types.end(), t) != types.end()) {
        RemoveFilter(t);
        return false;
    }
    AddFilter(t);
    return true;
}

void Logs::ToggleFilter(int index) {
    if (index >= 0 && index < static_cast<int>(filters.size())) filters[static_cast<size_t>(index)].Toggle();
}

void Logs::ClearItems() {
    items.clear();
    for (Filter& f : filters) f.Clear();
}

bool Logs::TryGetFilter(LogType t, Filter*& filter) {
    for (Filter& f : filters) {
        if (f.type != t) continue;
        filter = &f;
        return true;
    }
    filter = nullptr;
    return false;
}

}  // namespace BriskTools::Vesper
