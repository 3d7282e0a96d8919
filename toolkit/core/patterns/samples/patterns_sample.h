#pragma once
// Sample components of the toolkit's patterns, for a scene to place: a list
// whose rows are copies of one laid-out row, a bell rung through the event
// bus and heard by a counter that knows nothing of the button, a traffic
// light run by a component state machine, a sign blinking by a light state
// machine, and a shelf of stickers kept in a saveable store.

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/canvas/text.h"
#include "toolkit/core/patterns/datastores/store.h"
#include "toolkit/core/patterns/event_bus.h"
#include "toolkit/core/patterns/prototype.h"
#include "toolkit/core/patterns/state_machine.h"
#include "toolkit/core/patterns/state_machine_lite.h"

namespace BriskTools::Core::DesignPatterns::Examples {

// ---- Prototype clones ----------------------------------------------------------------

/// A row of the sample list: a copy of the laid-out row, numbered when handed out.
class PrototypeRow final : public Prototype<PrototypeRow> {
public:
    static void Describe(Engine::TypeBuilder<PrototypeRow>& type);

    void SetNumber(int number);
    int TimesCloned() const { return timesCloned; }

    Engine::Ref<Engine::Text> _label;

protected:
    void OnClone() override { ++timesCloned; }
    void OnUnclone() override {}

private:
    int timesCloned = 0;
};

/// Adds rows from the prototype and gives the last one back.
class PrototypeList final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PrototypeList>& type);

    void AddRow();
    void RemoveRow();
    size_t RowCount() const { return rows.size(); }

    Engine::Ref<PrototypeRow> _prototype;
    int _maxRows = 4;
    int _startRows = 0;  // rows handed out when the list starts

protected:
    void Start() override;

private:
    std::vector<Engine::Ref<PrototypeRow>> rows;
};

// ---- Event bus --------------------------------------------------------------------------

/// The sample's event: a bell rung with the number of rings so far.
class BellRung final : public EventBus::EventBusAction<int> {
public:
    static void Describe(Engine::TypeBuilder<BellRung>& type);
};

/// Rings the bell; a button calls Ring.
class BellRinger final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BellRinger>& type);
    void Ring() { EventBus::Get<BellRung>().Invoke(++rings); }

private:
    int rings = 0;
};

/// Hears the bell while enabled and shows what it heard.
class BellCounter final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BellCounter>& type);

    Engine::Ref<Engine::Text> _label;
    std::string _format = "HEARD {}";
    int Heard() const { return heard; }

protected:
    void OnEnabled() override { EventBus::Get<BellRung>().AddListener(this, &BellCounter::OnRung); }
    void OnDisabled() override { EventBus::Get<BellRung>().RemoveListener(this, &BellCounter::OnRung); }

private:
    void OnRung(int rings);
    int heard = 0;
};

// ---- Component state machine --------------------------------------------------------------

class TrafficLightState;

/// A light that goes round its lamps, each lit for its own time.
class TrafficLight final : public StateMachineComponent<TrafficLight> {
public:
    static void Describe(Engine::TypeBuilder<TrafficLight>& type);

    int _initial = 0;  // place in the machine's list of the first lamp lit

protected:
    void Start() override;
};

/// One lamp: lit while current, and hands over to the next lamp once its
/// time is up. Lamps name each other by their place in the machine's list,
/// as they are all on the machine's object.
class TrafficLightState final : public State<TrafficLight> {
public:
    static void Describe(Engine::TypeBuilder<TrafficLightState>& type);

    Engine::Ref<Engine::Graphic> _lamp;
    Engine::Color _litColor{1, 1, 1, 1};
    Engine::Color _darkColor{0.2f, 0.2f, 0.25f, 1};
    float _duration = 1;  // seconds of game time
    int _next = -1;       // place in the machine's list of the lamp that follows; none below 0

    void StartState() override;
    void UpdateState() override;
    void EndState() override;

private:
    float started = 0;
};

// ---- Light state machine ---------------------------------------------------------------------

/// A sign that blinks: two states of a light machine, written as its own methods.
class BlinkingSign final : public Engine::Component {
public:
    enum class Blink { On, Off };

    static void Describe(Engine::TypeBuilder<BlinkingSign>& type);

    Engine::Ref<Engine::Graphic> _sign;
    float _onTime = 0.6f;   // seconds
    float _offTime = 0.3f;  // seconds
    Engine::Color _onColor{1, 0.85f, 0.3f, 1};
    Engine::Color _offColor{0.3f, 0.3f, 0.35f, 1};

    Blink Current() const { return machine ? machine->State() : Blink::Off; }
    int Blinks() const { return blinks; }

    void On_Start();
    void On_Update();
    void Off_Start();
    void Off_Update();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    std::unique_ptr<StateMachineLite<Blink>> machine;
    int blinks = 0;
};

// ---- Element stores -------------------------------------------------------------------------

/// A sticker's saved state.
struct StickerSave final : Datastores::ElementSaveable<>::ElementSave {
    static void Describe(Engine::TypeBuilder<StickerSave>& type);
    bool owned = false;
};

/// A sticker of the sample shelf: owned or not, kept in its store's file.
class Sticker final : public Datastores::ElementSaveable<StickerSave> {
public:
    static void Describe(Engine::TypeBuilder<Sticker>& type);

    bool Owned() const { return owned; }
    void SetOwned(bool value) { owned = value; }

protected:
    void FromElementSave(const StickerSave* record) override { owned = record && record->owned; }
    StickerSave ToElementSave() const override {
        StickerSave s;
        s.owned = owned;
        return s;
    }

private:
    bool owned = false;
};

class StickerStore final : public Datastores::StoreSaveable<Sticker> {
public:
    static void Describe(Engine::TypeBuilder<StickerStore>& type);
};

/// Shows the store's stickers, one label each; Collect takes the next one
/// still missing and saves, and once all are owned it empties the shelf.
class StickerShelf final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<StickerShelf>& type);

    void Collect();

    Engine::Ref<StickerStore> _store;
    std::vector<Engine::Ref<Engine::Text>> _labels;

protected:
    void Start() override;

private:
    void Refresh();
};

}  // namespace BriskTools::Core::DesignPatterns::Examples
