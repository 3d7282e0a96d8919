#pragma once
// Dummy and Dummy2: demo components that register with the console and
// expose one member of every widget kind, to try the console's widgets.
// Their commands only write to the log.

#include <string>

#include "debug/log_type.h"
#include "engine/maths/maths.h"
#include "engine/scene/component.h"

namespace BriskTools::Vesper {

class Dummy final : public Engine::Component {
public:
    enum class Animal { DOG = 0, CAT = 1, HORSE = 2 };

    static void Describe(Engine::TypeBuilder<Dummy>& type);

    void LogTime();
    void LogMessage(std::string message, bool capslock);
    void Restart();
    /// Writes a line of that type; Assert and Exception write none.
    void Log(LogType type);
    void GoTo(int index);
    void TeleportCoord(Engine::Vector2 coord);
    void TeleportPos(Engine::Vector3 position);
    void LogAnimal(Animal anim);

    bool dead = false;
    int index = 0;
    float health = 0;
    std::string message;
    Animal animal = Animal::CAT;

private:
    void OnCreated() override;
};

class Dummy2 final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Dummy2>& type);

    /// Logs the colour; the console calls it after each edit of color.
    void Test();

    float euh = 0;
    Engine::Vector2 coord{0};
    Engine::Vector3 pos{0};
    Engine::Color color = Engine::Color::White();

private:
    void Start() override;
};

}  // namespace BriskTools::Vesper
