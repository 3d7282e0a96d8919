#pragma once
// The engine's log. Every line goes to the listeners in the order they were
// added, then to standard error unless that is switched off. Game code logs
// failures and goes on; nothing throws across a frame.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);
    static void Info(std::string_view m) { Write(LogLevel::Info, m); }
    static void Warning(std::string_view m) { Write(LogLevel::Warning, m); }
    static void Error(std::string_view m) { Write(LogLevel::Error, m); }

    template <class... A>
    static void Info(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Warning(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Error(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
    }

    /// Returns an id for RemoveListener. The engine removes every listener
    /// still added when it ends, so a restart starts with none.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    /// Standard error shows Info lines only when verbose; warnings and errors always.
    static void SetEcho(bool echoErrors, bool verbose);
    static size_t ErrorCount();
    static void ClearListeners();

private:
    struct State;
    static State& GetState();
};

}  // namespace Engine
