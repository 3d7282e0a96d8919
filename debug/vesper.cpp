/*
 * Keeps the debug console's registry in the current runtime's storage and turns the text marks on
 * members into commands. Subscribe and UnSubscribe maintain the list of components. Scan walks
 * each listed type and its bases, reads the marks through Command::From, and files the marked
 * methods and public fields under their component's minion. Scan rebuilds the minions from
 * nothing, so a component subscribed afterwards has no record until the next one.
 */
#include "debug/vesper.h"

#include <algorithm>
#include <set>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/runtime.h"

namespace BriskTools::Vesper {

namespace {

constexpr std::string_view kStepInt = "Vesper.Command.StepInt:";
constexpr std::string_view kRangeInt = "Vesper.Command.RangeInt:";
constexpr std::string_view kStepFloat = "Vesper.Command.StepFloat:";
constexpr std::string_view kRangeFloat = "Vesper.Command.RangeFloat:";

// Writes rest only on a match; on false the caller's view is untouched.
bool StartsWith(std::string_view text, std::string_view prefix, std::string_view& rest) {
    if (text.substr(0, prefix.size()) != prefix) return false;
    rest = text.substr(prefix.size());
    return true;
}

template <class N>
bool ParsePair(std::string_view text, std::pair<N, N>& out) {
    // Splits at the first comma, so "-10,10" gives -10 and 10. The result is written only when
    // both halves parse.
    auto comma = text.find(',');
    if (comma == std::string_view::npos) return false;
    N a{}, b{};
    if (!Engine::Text::Parse(text.substr(0, comma), a) || !Engine::Text::Parse(text.substr(comma + 1), b)) return false;
    out = {a, b};
    return true;
}

}  // namespace

// ---- Command -------------------------------------------------------------------

std::optional<Vesper::Command> Vesper::Command::From(const std::vector<std::string>& marks) {
    // The first mark that reads wins. One with a known prefix but unreadable numbers is logged and
    // the search moves on to the next mark; unrelated marks are passed over silently.
    for (const std::string& mark : marks) {
        std::string_view rest;
        // A bare mark gives an empty description, not a missing one, which lets Mark write it back
        // as the same text.
        if (mark == CommandMark) return Command(std::string());
        if (StartsWith(mark, "Vesper.Command:", rest)) return Command(std::string(rest));
        if (StartsWith(mark, kStepInt, rest)) {
            int32_t step = 0;
            if (Engine::Text::Parse(rest, step)) return Command(static_cast<int>(step));
        } else if (StartsWith(mark, kRangeInt, rest)) {
            std::pair<int32_t, int32_t> range;
            if (ParsePair(rest, range)) return Command(static_cast<int>(range.first), static_cast<int>(range.second));
        } else if (StartsWith(mark, kStepFloat, rest)) {
            float step = 0;
            if (Engine::Text::Parse(rest, step)) return Command(step);
        } else if (StartsWith(mark, kRangeFloat, rest)) {
            std::pair<float, float> range;
            if (ParsePair(rest, range)) return Command(range.first, range.second);
        } else {
            continue;
        }
        Engine::Log::Error("The console mark \"{}\" does not read as a step or a range", mark);
    }
    return std::nullopt;
}

// Zero stands for unset in steps and ranges, so a command built with step 0 or range 0,0 comes out
// as the bare mark.
std::string Vesper::Command::Mark() const {
    using Engine::Text::Of;
    if (description) return description->empty() ? std::string(CommandMark) : "Vesper.Command:" + *description;
    if (stepInt != 0) return std::string(kStepInt) + Of(stepInt);
    if (rangeInt != std::pair<int, int>{0, 0})
        return std::string(kRangeInt) + Of(rangeInt.first) + "," + Of(rangeInt.second);
    if (stepFloat != 0) return std::string(kStepFloat) + Of(stepFloat);
    if (rangeFloat != std::pair<float, float>{0, 0})
        return std::string(kRangeFloat) + Of(rangeFloat.first) + "," + Of(rangeFloat.second);
    return std::string(CommandMark);
}

// ---- Registry ------------------------------------------------------------------

Vesper::State& Vesper::GetState() {
    return Engine::Runtime::Current().GetStorage().Get<State>();
}
const std::vector<Vesper::Entry>& Vesper::Components() {
    return GetState().components;
}
const std::vector<Vesper::Minion>& Vesper::Minions() {
    return GetState().minions;
}
Vesper::MailSettings& Vesper::Mail() {
    return GetState().mail;
}

// Entries compare by component alone, so subscribing twice leaves one entry.
void Vesper::Subscribe(Engine::Component& component) {
    Entry entry{Engine::Ref<Engine::Component>(&component), &component.Type()};
    auto& components = GetState().components;
    if (std::find(components.begin(), components.end(), entry) == components.end()) components.push_back(entry);
}

void Vesper::UnSubscribe(Engine::Component& component) {
    auto& components = GetState().components;
    Engine::Ref<Engine::Component> ref(&component);
    std::erase_if(components, [&](const Entry& e) { return e.component == ref; });
}

void Vesper::Clear() {
    GetState().components.clear();
}

// The returned reference points into a vector that can grow here: use it before asking for another
// component's minion.
Vesper::Minion& Vesper::GetMinion(const Entry& component) {
    auto& minions = GetState().minions;
    for (Minion& m : minions)
        if (m.component == component) return m;
    minions.push_back(Minion{component, {}, {}});
    return minions.back();
}

void Vesper::Field(const Entry& component, std::string_view field, const Command& attribute) {
    GetMinion(component).fields.push_back(FieldReference{std::string(field), attribute});
}

void Vesper::Method(const Entry& component, const Engine::MethodInfo& method, const Command& attribute) {
    GetMinion(component).methods.push_back(MethodReference{&method, attribute});
}

// A minion is created only when a marked member is found, so a component without commands gets
// none.
void Vesper::Scan(const std::vector<Entry>& components) {
    GetState().minions.clear();
    for (const Entry& entry : components) {
        if (!entry.type) continue;
        // Methods, the class's own first: an override that carries no mark
        // of its own takes the mark of the method it overrides.
        std::set<std::string, std::less<>> seen;
        // Goes from the derived type to its bases and takes each method name once, so an override
        // hides the base's version and an overload of the same name is not listed again.
        for (const Engine::TypeInfo* t = entry.type; t; t = t->base) {
            for (const Engine::MethodInfo& method : t->methods) {
                if (!seen.insert(method.name).second) continue;
                // The search for a mark starts at the type that declares the method and climbs
                // from there. What gets recorded is still the derived method, paired with the
                // nearest mark found.
                for (const Engine::TypeInfo* d = t; d; d = d->base) {
                    auto it = std::find_if(d->methods.begin(), d->methods.end(),
                                           [&](const Engine::MethodInfo& m) { return m.name == method.name; });
                    if (it == d->methods.end()) continue;
                    if (auto command = Command::From(it->marks)) {
                        Method(entry, method, *command);
                        break;
                    }
                }
            }
        }
        for (const Engine::TypeInfo* t = entry.type; t; t = t->base)
            for (const Engine::FieldInfo& field : t->fields)
                if (field.IsPublic())
                    if (auto command = Command::From(field.marks)) Field(entry, field.name, *command);
    }
}

}  // namespace BriskTools::Vesper
