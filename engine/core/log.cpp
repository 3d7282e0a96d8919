/*
 * Keeps one log state for the whole process, made on first use, which every call here reads or
 * changes. A written line is counted if it is an error, echoed to standard error if the settings
 * allow, and then handed to the listeners in the order they were added.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace Engine {

struct Log::State {
    std::vector<std::pair<int, Listener>> listeners;
    int nextId = 1;
    bool echo = true;
    bool verbose = false;
    size_t errors = 0;
    bool inside = false;
};

Log::State& Log::GetState() {
    static State state;
    return state;
}

void Log::Write(LogLevel level, std::string_view message) {
    State& s = GetState();
    if (level == LogLevel::Error) ++s.errors;
    // Info lines need both flags; warnings and errors need only echo, so turning echo off silences
    // all three levels here but not the listeners.
    if (s.echo && (level != LogLevel::Info || s.verbose)) {
        const char* tag = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
        // A string_view need not end in a null, so its length is passed as the precision of %.*s.
        std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(message.size()), message.data());
    }
    if (s.inside) return;  // a listener that logs does not reach the listeners again
    s.inside = true;
    // The loop runs over a copy, so a listener may add or remove listeners without upsetting it.
    // Such a change takes effect from the next line written: one removed halfway through still
    // gets this line.
    auto snapshot = s.listeners;
    for (auto& [id, l] : snapshot) l(level, message);
    s.inside = false;
}

int Log::AddListener(Listener listener) {
    State& s = GetState();
    s.listeners.emplace_back(s.nextId, std::move(listener));
    return s.nextId++;
}

void Log::RemoveListener(int id) {
    auto& l = GetState().listeners;
    std::erase_if(l, [id](auto& p) { return p.first == id; });
}

void Log::SetEcho(bool echoErrors, bool verbose) {
    GetState().echo = echoErrors;
    GetState().verbose = verbose;
}

void Log::ClearListeners() {
    GetState().listeners.clear();
}

size_t Log::ErrorCount() {
    return GetState().errors;
}

}  // namespace Engine
