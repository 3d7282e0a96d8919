/*
 * Runs five small samples that share no state with each other, and registers their types, fields
 * and methods by name. The row list borrows and returns copies through its prototype, while the
 * bell counter reacts to an event. The traffic light's states choose their own successor by index,
 * and the sign's update methods switch a machine that lives from OnCreated to OnDestroyed. The
 * sticker shelf changes its store, saves it and then redraws its labels.
 */
#include "toolkit/core/patterns/samples/patterns_sample.h"

#include <fmt/format.h>

#include "engine/core/time.h"

namespace BriskTools::Core::DesignPatterns::Examples {

void PrototypeRow::Describe(Engine::TypeBuilder<PrototypeRow>& type) {
    type.Name("BriskTools.Core.DesignPatterns.Examples.PrototypeRow").Base<Prototype<PrototypeRow>>();
    type.Field("_label", &PrototypeRow::_label);
}

// Clone runs OnClone before the list calls this, so a new first row reads ROW 1 (HANDED OUT 1x).
// The count stays with the copy while it is pooled, so the same row returned and added again shows
// 2x.
void PrototypeRow::SetNumber(int number) {
    if (Engine::Text* label = _label.Get())
        label->SetText(fmt::format("ROW {}  (HANDED OUT {}x)", number, timesCloned));
}

void PrototypeList::Describe(Engine::TypeBuilder<PrototypeList>& type) {
    type.Name("BriskTools.Core.DesignPatterns.Examples.PrototypeList").Base<Engine::Component>();
    type.Field("_prototype", &PrototypeList::_prototype)
        .Field("_maxRows", &PrototypeList::_maxRows)
        .Field("_startRows", &PrototypeList::_startRows)
        .Method("AddRow", &PrototypeList::AddRow)
        .Method("RemoveRow", &PrototypeList::RemoveRow);
}

// AddRow enforces the limit, so 6 starting rows with a maximum of 4 give 4.
void PrototypeList::Start() {
    for (int i = 0; i < _startRows; ++i) AddRow();
}

void PrototypeList::AddRow() {
    PrototypeRow* prototype = _prototype.Get();
    // The size is cast to int so that a negative _maxRows allows no rows; compared as unsigned it
    // would become a huge limit.
    if (!prototype || static_cast<int>(rows.size()) >= _maxRows) return;
    PrototypeRow* row = prototype->Clone();
    rows.push_back(row);
    // Numbered after the push, so the first row is 1. Rows leave only from the end, which keeps
    // the numbers free of gaps.
    row->SetNumber(static_cast<int>(rows.size()));
}

void PrototypeList::RemoveRow() {
    if (rows.empty()) return;
    // The prototype hands out its most recently returned copy first, so the next AddRow normally
    // brings this same row back.
    if (PrototypeRow* row = rows.back().Get()) row->Unclone();
    // Popped even when the row object is gone, so a dead entry stops counting towards the limit.
    rows.pop_back();
}

void BellRung::Describe(Engine::TypeBuilder<BellRung>& type) {
    type.Name("BriskTools.Core.DesignPatterns.Examples.BellRung");
}

void BellRinger::Describe(Engine::TypeBuilder<BellRinger>& type) {
    type.Name("BriskTools.Core.DesignPatterns.Examples.BellRinger").Base<Engine::Component>();
    type.Method("Ring", &BellRinger::Ring);
}

void BellCounter::Describe(Engine::TypeBuilder<BellCounter>& type) {
    type.Name("BriskTools.Core.DesignPatterns.Examples.BellCounter").Base<Engine::Component>();
    type.Field("_label", &BellCounter::_label).Field("_format", &BellCounter::_format);
}

// The count of rings heard here and the ringer's own total can differ: after three rings missed
// while disabled, the fourth makes heard 1 but shows 4. The pattern is a field, so fmt can check
// it only at run time; it must suit a single int.
void BellCounter::OnRung(int rings) {
    ++heard;
    if (Engine::Text* label = _label.Get()) label->SetText(fmt::format(fmt::runtime(_format), rings));
}

void TrafficLight::Describe(Engine::TypeBuilder<TrafficLight>& type) {
    type.Name("BriskTools.Core.DesignPatterns.Examples.TrafficLight").Base<StateMachineComponent<TrafficLight>>();
    type.Field("_initial", &TrafficLight::_initial);
}

void TrafficLight::Start() {
    // An index outside the list, or an empty list, starts no lamp.
    if (_initial >= 0 && _initial < static_cast<int>(States().size())) SwitchToState(States()[_initial].Get());
}

void TrafficLightState::Describe(Engine::TypeBuilder<TrafficLightState>& type) {
    type.Name("BriskTools.Core.DesignPatterns.Examples.TrafficLightState").Base<State<TrafficLight>>();
    type.Field("_lamp", &TrafficLightState::_lamp)
        .Field("_litColor", &TrafficLightState::_litColor)
        .Field("_darkColor", &TrafficLightState::_darkColor)
        .Field("_duration", &TrafficLightState::_duration)
        .Field("_next", &TrafficLightState::_next);
}

void TrafficLightState::StartState() {
    State::StartState();
    // UpdateState measures from this moment, so it is set again each time the lamp becomes
    // current.
    started = Engine::Time::Now();
    if (Engine::Graphic* lamp = _lamp.Get()) lamp->SetColor(_litColor);
}

void TrafficLightState::UpdateState() {
    // A lamp started at 10.0 with a duration of 1 hands over on the first update at or after 11.0.
    if (Engine::Time::Now() - started < _duration) return;
    TrafficLight* light = Context();
    if (!light) return;
    // Three lamps with _next of 1, 2 and 0 go round forever. The default of -1, or an index past
    // the list, disables this state with no successor.
    if (_next >= 0 && _next < static_cast<int>(light->States().size()))
        light->SwitchToState(light->States()[_next].Get());
    else
        DisableState();
}

// The dark colour is applied only here, so a lamp that has not yet been current keeps the colour
// it was laid out with.
void TrafficLightState::EndState() {
    State::EndState();
    if (Engine::Graphic* lamp = _lamp.Get()) lamp->SetColor(_darkColor);
}

void BlinkingSign::Describe(Engine::TypeBuilder<BlinkingSign>& type) {
    // The method names registered below join one of these state names to Start or Update, a
    // pattern to keep when a state is added or renamed.
    Engine::DescribeEnum<Blink>({{"On", Blink::On}, {"Off", Blink::Off}});
    type.Name("BriskTools.Core.DesignPatterns.Examples.BlinkingSign").Base<Engine::Component>();
    type.Field("_sign", &BlinkingSign::_sign)
        .Field("_onTime", &BlinkingSign::_onTime)
        .Field("_offTime", &BlinkingSign::_offTime)
        .Field("_onColor", &BlinkingSign::_onColor)
        .Field("_offColor", &BlinkingSign::_offColor)
        .Method("On_Start", &BlinkingSign::On_Start)
        .Method("On_Update", &BlinkingSign::On_Update)
        .Method("Off_Start", &BlinkingSign::Off_Start)
        .Method("Off_Update", &BlinkingSign::Off_Update);
}

// The machine is given this object, so OnDestroyed drops it again. The two update methods use the
// pointer without a test and must run only between those calls.
void BlinkingSign::OnCreated() {
    machine = std::make_unique<StateMachineLite<Blink>>(*this, Blink::On);
}

void BlinkingSign::OnDestroyed() {
    machine.reset();
}

void BlinkingSign::On_Start() {
    // Counts entries into On, not finished on and off cycles.
    ++blinks;
    if (Engine::Graphic* sign = _sign.Get()) sign->SetColor(_onColor);
}

void BlinkingSign::On_Update() {
    // With the default 0.6 and 0.3 a full blink takes about 0.9 seconds, slightly more as each
    // change waits for an update.
    if (machine->ElapsedTimeInState() >= _onTime) machine->SetState(Blink::Off);
}

void BlinkingSign::Off_Start() {
    if (Engine::Graphic* sign = _sign.Get()) sign->SetColor(_offColor);
}

void BlinkingSign::Off_Update() {
    if (machine->ElapsedTimeInState() >= _offTime) machine->SetState(Blink::On);
}

void StickerSave::Describe(Engine::TypeBuilder<StickerSave>& type) {
    type.Name("BriskTools.Core.DesignPatterns.Examples.StickerSave").Base<Datastores::ElementSaveable<>::ElementSave>();
    type.Field("owned", &StickerSave::owned);
}

void Sticker::Describe(Engine::TypeBuilder<Sticker>& type) {
    type.Name("BriskTools.Core.DesignPatterns.Examples.Sticker").Base<Datastores::ElementSaveable<StickerSave>>();
}

void StickerStore::Describe(Engine::TypeBuilder<StickerStore>& type) {
    type.Name("BriskTools.Core.DesignPatterns.Examples.StickerStore").Base<Datastores::StoreSaveable<Sticker>>();
}

void StickerShelf::Describe(Engine::TypeBuilder<StickerShelf>& type) {
    type.Name("BriskTools.Core.DesignPatterns.Examples.StickerShelf").Base<Engine::Component>();
    type.Field("_store", &StickerShelf::_store)
        .Field("_labels", &StickerShelf::_labels)
        .Method("Collect", &StickerShelf::Collect);
}

void StickerShelf::Start() {
    // The store is initialized first because Refresh reads its elements.
    if (StickerStore* store = _store.Get()) store->Initialize();
    Refresh();
}

// Each call makes one step in store order. With three stickers, all missing, three calls collect
// them one by one and the fourth marks all as missing again.
void StickerShelf::Collect() {
    StickerStore* store = _store.Get();
    if (!store) return;
    Sticker* missing = nullptr;
    for (const auto& e : store->Elements())
        if (Sticker* s = e.Get(); s && !s->Owned()) {
            missing = s;
            break;
        }
    if (missing) {
        missing->SetOwned(true);
    } else {
        for (const auto& e : store->Elements())
            if (Sticker* s = e.Get()) s->SetOwned(false);
    }
    // SetOwned changes only the value in memory, so both branches need this save.
    store->Save();
    Refresh();
}

// Labels and stickers are paired by index. With five labels and three stickers the last two labels
// are blanked, while stickers beyond the last label are not shown.
void StickerShelf::Refresh() {
    StickerStore* store = _store.Get();
    if (!store) return;
    const auto& elements = store->Elements();
    for (size_t i = 0; i < _labels.size(); ++i) {
        Engine::Text* label = _labels[i].Get();
        if (!label) continue;
        const Sticker* s = i < elements.size() ? elements[i].Get() : nullptr;
        label->SetText(s ? fmt::format("{}  {}", s->GetName(), s->Owned() ? "OWNED" : "MISSING") : "");
    }
}

}  // namespace BriskTools::Core::DesignPatterns::Examples
