#pragma once
// Vesper: the registry of the debug console. Components register with
// Subscribe; when the console's panel shows, it scans them and turns each
// member marked as a command into a widget.
//
// A member is marked in its type's description, with one of:
//
//     "Vesper.Command"                       no help text, no edit call
//     "Vesper.Command:Teleport the player"   a method's help line, or the
//                                            method a field's edits call
//     "Vesper.Command.StepInt:1"             step of an int field's buttons
//     "Vesper.Command.RangeInt:-10,10"       slider range of an int field
//     "Vesper.Command.StepFloat:0.5"         step of a float field's buttons
//     "Vesper.Command.RangeFloat:0,25"       slider range of a float field
//
// Only public fields are listed (a field marked NonPublic never is);
// methods are listed whatever their access.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/reflection/type_info.h"
#include "engine/scene/component.h"

namespace BriskTools::Vesper {

class Vesper {
public:
    static constexpr std::string_view CommandMark = "Vesper.Command";

    /// The mark on a console member. Each constructor sets its own field(s)
    /// only, so a member carries a description, a step or a range.
    struct Command {
        std::optional<std::string> description;
        int stepInt = 0;
        std::pair<int, int> rangeInt{0, 0};
        float stepFloat = 0;
        std::pair<float, float> rangeFloat{0, 0};

        Command() = default;
        explicit Command(std::string text) : description(std::move(text)) {}
        explicit Command(int step) : stepInt(step) {}
        Command(int min, int max) : rangeInt(min, max) {}
        explicit Command(float step) : stepFloat(step) {}
        Command(float min, float max) : rangeFloat(min, max) {}

        /// The first console mark among a member's marks, if any.
        static std::optional<Command> From(const std::vector<std::string>& marks);
        /// The mark text that reads back as this command.
        std::string Mark() const;
    };

    struct FieldReference {
        std::string field;
        Command attribute;
    };
    struct MethodReference {
        const Engine::MethodInfo* info = nullptr;
        Command attribute;
    };
    /// A registered component and its type, kept after the component is
    /// destroyed (its Ref then reads empty) until it is unsubscribed.
    struct Entry {
        Engine::Ref<Engine::Component> component;
        const Engine::TypeInfo* type = nullptr;
        bool operator==(const Entry& other) const { return component == other.component; }
    };
    struct Minion {
        Entry component;
        std::vector<FieldReference> fields;
        std::vector<MethodReference> methods;
    };
    /// The report mailer's login and server, supplied by configuration;
    /// nothing is built in.
    struct MailSettings {
        std::string adress;
        std::string password;
        std::string smtpHost;
        int smtpPort = 587;
        /// Certificate authorities to trust instead of the system's store.
        std::string caFile;
        /// Who receives the console's log report when its settings name nobody.
        std::string logReceiver;
    };

    static void Subscribe(Engine::Component& component);
    static void UnSubscribe(Engine::Component& component);
    static void Clear();
    static void Scan(const std::vector<Entry>& components);
    static Minion& GetMinion(const Entry& component);
    static void Field(const Entry& component, std::string_view field, const Command& attribute);
    static void Method(const Entry& component, const Engine::MethodInfo& method, const Command& attribute);

    static const std::vector<Entry>& Components();
    static const std::vector<Minion>& Minions();
    static MailSettings& Mail();

private:
    struct State {
        std::vector<Entry> components;
        std::vector<Minion> minions;
        MailSettings mail;
    };
    static State& GetState();
};

}  // namespace BriskTools::Vesper
