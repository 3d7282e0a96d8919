/*
 * Plays the debug console through a simulated finger and keyboard, and returns a sentence for each
 * thing that did not answer as expected. Each touch or key goes into the input system, then the
 * frame callback runs the game on before the result is read back from the live components. The
 * stages run in a fixed order, and one starts only if those before it found no fault. Later stages
 * lean on earlier ones: the log filter needs the lines that the commands wrote, and the closing
 * check expects the double speed that DebugSpeed left behind.
 */
#include "tests/playtest/console_tour.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "debug/agents.h"
#include "debug/color_picker.h"
#include "debug/dummy.h"
#include "debug/logs.h"
#include "debug/nice_toggle.h"
#include "debug/vesper_gui.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/canvas/widgets/dropdown.h"
#include "engine/canvas/widgets/input_field.h"
#include "engine/canvas/widgets/slider.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "game/flow/world/game_manager.h"
#include "game/flow/world/world_level.h"

namespace Playtest {

namespace {

using namespace BriskTools::Vesper;
using Engine::Vector2;

/// A finger of its own, and the keyboard: each act plays the frames it takes.
class Hand {
public:
    explicit Hand(const TourFrame& frame) : frame_(frame) {}

    // The picture's name goes with the last of the n frames only, so Frames(2, "console-agents")
    // plays one plain frame and takes the picture on the second, when the screen has had time to
    // change.
    void Frames(int n, const char* picture = nullptr) {
        for (int i = 0; i < n; ++i) frame_(i + 1 == n ? picture : nullptr);
    }
    // The press and the release fall on different frames, so a widget sees the finger down for a
    // frame before it lifts. The three frames after it let the tap take effect before the caller
    // checks anything.
    void Tap(Vector2 at) {
        Engine::InputSystem::Get().PointerDown(kFinger, at);
        Frames(1);
        Engine::InputSystem::Get().PointerUp(kFinger, at);
        Frames(3);
    }
    // A null component is skipped without a fault, so a widget that was not found shows up in the
    // check that follows the tap.
    void Tap(const Engine::Component* c) {
        if (c) Tap(At(*c));
    }
    void Drag(Vector2 from, Vector2 to, int steps = 12) {
        Engine::InputSystem& input = Engine::InputSystem::Get();
        input.PointerDown(kFinger, from);
        Frames(1);
        // The finger moves in equal parts and lands exactly on the target at the last step: a drag
        // of 240 in 12 steps moves 20 a frame.
        for (int i = 1; i <= steps; ++i) {
            input.PointerMove(kFinger, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Frames(1);
        }
        input.PointerUp(kFinger, to);
        Frames(2);
    }
    /// Clears the selected text input and types `text` into it, then Enter.
    void Type(const std::string& text) {
        Engine::InputSystem& input = Engine::InputSystem::Get();
        // The caret has to stand after the last character, because Backspace eats backwards from
        // it.
        input.PressKey(Engine::Key::End);
        Frames(1);
        // Twelve presses clear twelve characters at most; a longer text would keep its start and
        // the typed text would be added to it.
        for (int i = 0; i < 12; ++i) input.PressKey(Engine::Key::Backspace);
        Frames(1);
        input.TypeText(text);
        Frames(1);
        input.PressKey(Engine::Key::Enter);
        Frames(2);
    }

    // The transform's x and y are used as the pointer's position as they are, which holds as long
    // as the canvas is laid out in the same units as the pointer.
    static Vector2 At(const Engine::Component& c) {
        const Engine::Vector3 p = c.GetTransform().Position();
        return {p.x, p.y};
    }

private:
    static constexpr int kFinger = 7;
    // A reference, not a copy: the callback must outlive the hand, as it does when TourConsole
    // passes its own argument down.
    const TourFrame& frame_;
};

class Tour {
public:
    explicit Tour(const TourFrame& frame) : hand_(frame) {}

    // A failed check does not by itself end its stage, so one run can report several faults of the
    // same stage, but the stages after it are skipped because they build on what it leaves.
    std::vector<std::string> Run() {
        panel_ = Engine::Runtime::Current().Scenes().FindObjectOfType<VesperGUI>();
        if (!panel_) return {"the console's panel is not there"};
        hand_.Frames(240);  // the loading cover lifts
        Open();
        if (faults_.empty()) Fields();
        if (faults_.empty()) Commands();
        if (faults_.empty()) LogsTab();
        if (faults_.empty()) InfosTab();
        if (faults_.empty()) Close();
        return faults_;
    }

private:
    void Fault(std::string what) { faults_.push_back(std::move(what)); }
    // This records and carries on, so the code after a check must cope with the check having
    // failed.
    void Expect(bool ok, const std::string& what) {
        if (!ok) Fault(what);
    }

    // Finds a widget by its object's name. One that is hidden gives null just like one that does
    // not exist, so look it up only once its tab or window is open.
    Engine::Component* Named(const char* id) const {
        std::vector<Engine::RectTransform*> rects;
        panel_->GetObject().GetComponentsInChildren(rects);
        for (Engine::RectTransform* r : rects)
            if (r->GetObject().Name() == id && r->GetObject().ActiveInHierarchy()) return r;
        return nullptr;
    }

    void Open() {
        // Starting from a known speed of 1 makes the check for 0 below prove that showing the
        // panel stopped the time.
        Engine::Time::SetScale(1);
        hand_.Tap(panel_->closeButtonImage.Get());
        hand_.Frames(2, "console-agents");
        Expect(panel_->Shown(), "the Vesper button did not show the panel");
        Expect(Engine::Time::Scale() == 0, "time runs on while the panel shows");
        Expect(panel_->closeButtonText && panel_->closeButtonText->GetText() == "Close",
               "the shown panel's button does not read Close");
        for (const char* type : {"BriskTools.Vesper.Dummy<", "BriskTools.Vesper.Dummy2<", "Garage.GameManager<"})
            Expect(Group(type) != nullptr, fmt::format("no group for {}", type));
        for (const auto& m : panel_->Minions()) Expect(m && m->folded, "a group starts unfolded");
    }

    // The title only has to contain the text. The "<" at the end of the names passed in matters:
    // without it "BriskTools.Vesper.Dummy" would match the title of Dummy2 as well.
    Minion* Group(const char* type) const {
        for (const auto& m : panel_->Minions())
            if (m && m->title && m->title->GetText().find(type) != std::string::npos) return m.Get();
        return nullptr;
    }
    template <class T>
    T* Widget(Minion* group, const std::string& field) const {
        // A group that was not found gives no widget, so the caller reports the missing widget and
        // needs no check of its own. A field's widget of another type is passed over too.
        if (!group) return nullptr;
        for (const auto& a : group->agents)
            if (a && a->field == field)
                if (auto* t = dynamic_cast<T*>(a.Get())) return t;
        return nullptr;
    }

    /// Unfolds a group by its header, alone: every other group folds first.
    Minion* Unfold(const char* type) {
        // The wanted group is folded here as well if it was open. A tap on a header toggles, so
        // the tap further down unfolds it only if it starts folded.
        for (const auto& m : panel_->Minions())
            if (m && !m->folded) {
                hand_.Tap(m->title.Get());
                hand_.Frames(2);
            }
        Minion* group = Group(type);
        // No fault is recorded here; the callers meet the null in Widget or in a check of their
        // own.
        if (!group) return nullptr;
        ScrollIntoView(group->title.Get());
        hand_.Tap(group->title.Get());
        hand_.Frames(3);
        Expect(!group->folded, fmt::format("a tap on its header did not unfold {}", type));
        return group;
    }

    /// Drags the Agents page until the rectangle's middle is well inside it.
    void ScrollIntoView(const Engine::Component* c) {
        const auto* view = panel_->agentsPanel.Get();
        if (!c || !view) return;
        // Each round measures again and drags the widget toward the band between 20% and 80% of
        // the view's height. In a view from 0 to 1000, a widget at 1500 asks for 1500 - 800 + 20 =
        // 720, is cut to half the height and comes to 1000; the next round drags 220 and leaves it
        // at 780, inside. The limit of 20 rounds stops a page that never gets there.
        for (int i = 0; i < 20; ++i) {
            Engine::Vector3 corners[4];
            view->GetWorldCorners(corners);
            const float bottom = corners[0].y, top = corners[1].y, x = corners[0].x + 30;
            const float y = Hand::At(*c).y, margin = (top - bottom) * 0.2f;
            float by = 0;
            if (y < bottom + margin)
                by = std::min(bottom + margin - y + 20, (top - bottom) * 0.5f);
            else if (y > top - margin)
                by = -std::min(y - (top - margin) + 20, (top - bottom) * 0.5f);
            else
                return;
            // The finger starts at half height and a drag is at most half the height, so it never
            // ends beyond the view's edge.
            const float mid = (top + bottom) / 2;
            hand_.Drag({x, mid}, {x, mid + by});
            // The position is read again only once the page rests. If it has hardly moved, the
            // page is at its end, and a widget at 150 in a view from 0 to 1000 is accepted
            // although the margin is 200.
            hand_.Frames(60);  // the glide after the finger lifts
            // At an end of the page it moves no further: inside is enough.
            if (std::abs(Hand::At(*c).y - y) < 1 && y > bottom + 20 && y < top - 20) return;
        }
        Fault("a widget could not be scrolled into view");
    }

    // Edits one field through each kind of widget and reads the result from the demo component
    // itself, not from the widget, so a widget that only looks changed still fails. A missing
    // widget is a fault, and the tour goes on to the next kind.
    void Fields() {
        auto* dummy = Engine::Runtime::Current().Scenes().FindObjectOfType<Dummy>();
        auto* dummy2 = Engine::Runtime::Current().Scenes().FindObjectOfType<Dummy2>();
        if (!dummy || !dummy2) return Fault("the console's demo components are not there");

        Minion* group = Unfold("BriskTools.Vesper.Dummy<");
        hand_.Frames(2, "console-agents-unfolded");
        // The switch.
        if (auto* w = Widget<ToggleAgent>(group, "dead")) {
            const bool before = dummy->dead;
            ScrollIntoView(w->niceToggle.Get());
            hand_.Tap(w->niceToggle.Get());
            Expect(dummy->dead != before, "the switch did not flip its bool");
        } else {
            Fault("no switch for a bool field");
        }
        // The slider: an int with a range, dragged to its right end.
        if (auto* w = Widget<SliderAgent>(group, "index")) {
            Engine::Slider* slider = w->slider.Get();
            ScrollIntoView(slider);
            if (slider && slider->HandleRect()) {
                // The 400 to the right is meant to overshoot, so that the slider stops at the top
                // of its range, which the check takes to be 10.
                const Vector2 from = Hand::At(*slider->HandleRect());
                hand_.Drag(from, from + Vector2(400, 0));
            }
            Expect(dummy->index == 10, fmt::format("the slider left the int at {}, not 10", dummy->index));
        } else {
            Fault("no slider for an int with a range");
        }
        // The counter: a float with a step of 1.
        if (auto* w = Widget<CounterAgent>(group, "health")) {
            // Two steps forward and one back try both buttons at once: 50 becomes 51, 52, then 51.
            // A dead back button would leave 52, and a dead forward button 49.
            const float before = dummy->health;
            ScrollIntoView(w->forwardButton.Get());
            hand_.Tap(w->forwardButton.Get());
            hand_.Tap(w->forwardButton.Get());
            hand_.Tap(w->backwardButton.Get());
            Expect(dummy->health == before + 1, fmt::format("the counter made {} of {}", dummy->health, before));
            Expect(w->forwardText && w->forwardText->GetText() == "+1", "the plus button does not read +1");
        } else {
            Fault("no counter for a float with a step");
        }
        // The text input: a string, and an int typed into it.
        if (auto* w = Widget<InputFieldAgent>(group, "message")) {
            ScrollIntoView(w->input.Get());
            hand_.Tap(w->input.Get());
            hand_.Type("Typed here");
            Expect(dummy->message == "Typed here", fmt::format("the text input left \"{}\"", dummy->message));
        } else {
            Fault("no text input for a string");
        }
        // The list: an enumeration.
        if (auto* w = Widget<DropAgent>(group, "animal")) {
            ScrollIntoView(w->dropdown.Get());
            hand_.Tap(w->dropdown.Get());
            hand_.Frames(2, "console-dropdown");
            // The item is looked for after the tap, while the list is open and can be touched, and
            // by its label, so the order of the enumeration does not matter.
            Engine::DropdownItem* cat = nullptr;
            if (Engine::Dropdown* list = w->dropdown.Get())
                for (Engine::DropdownItem* item : list->Items())
                    if (item->Label() && item->Label()->GetText() == "CAT") cat = item;
            if (cat)
                hand_.Tap(cat);
            else
                Fault("the opened list offers no CAT");
            Expect(dummy->animal == Dummy::Animal::CAT, "choosing CAT did not set the enumeration");
        } else {
            Fault("no list for an enumeration");
        }

        // A command with a text and a switch, run as it comes: "string", off.
        MethodAgent* logMessage = nullptr;
        // Without a group this loops over an empty vector and ends in the fault below. The
        // conditional makes a temporary, which the loop keeps alive until it ends.
        for (const auto& a : group ? group->agents : std::vector<Engine::Ref<Agent>>{})
            if (auto* m = dynamic_cast<MethodAgent*>(a.Get()); m && m->field == "LogMessage") logMessage = m;
        if (logMessage) {
            const size_t before = panel_->logs ? panel_->logs->Items().size() : 0;
            ScrollIntoView(logMessage->executeButton.Get());
            hand_.Tap(logMessage->executeButton.Get());
            const auto& items = panel_->logs->Items();
            // A longer log is not enough, since the new line could be another's, so the last
            // message must also begin with the default text. With position 0, rfind matches only
            // at the very start.
            Expect(items.size() > before && items.back().message.rfind("string ", 0) == 0,
                   "LogMessage did not run with its text's default");
        } else {
            Fault("no command widget for LogMessage");
        }

        // From here on group means Dummy2's group, which vectorInput below reads through its
        // reference capture.
        group = Unfold("BriskTools.Vesper.Dummy2<");
        // A float typed, then the first component of a 2-vector and the
        // third of a 3-vector.
        if (auto* w = Widget<InputFieldAgent>(group, "euh")) {
            ScrollIntoView(w->input.Get());
            hand_.Tap(w->input.Get());
            hand_.Type("2.25");
            // The numbers typed in this group, 2.25, 3 and -4.5, have exact float values, so
            // comparing with == is sound; 0.1 would not do.
            Expect(dummy2->euh == 2.25f, fmt::format("the float input left {}", dummy2->euh));
        } else {
            Fault("no text input for a float");
        }
        // Here i counts the components: 0 is x and 2 is z. It is checked against the number of
        // inputs before it is used.
        auto vectorInput = [&](const char* field, size_t i, const char* typed) {
            auto* w = Widget<VectorAgent>(group, field);
            if (!w || i >= w->inputs.size() || !w->inputs[i] || !w->inputs[i]->input)
                return Fault(fmt::format("no vector input for {}", field));
            Engine::InputField* input = w->inputs[i]->input.Get();
            ScrollIntoView(input);
            hand_.Tap(input);
            hand_.Type(typed);
        };
        vectorInput("coord", 0, "3");
        // That y is still 0 shows that the typing went into x alone; this relies on y starting at
        // 0.
        Expect(dummy2->coord.x == 3 && dummy2->coord.y == 0, "the 2-vector's first input did not write x");
        vectorInput("pos", 2, "-4.5");
        Expect(dummy2->pos.z == -4.5f, fmt::format("the 3-vector's third input left z at {}", dummy2->pos.z));
        // The colour: the swatch opens the picker, a touch on its picture
        // takes a colour and OK writes it.
        if (auto* w = Widget<ColorAgent>(group, "color")) {
            const Engine::Color before = dummy2->color;
            ScrollIntoView(w->button.Get());
            hand_.Tap(w->button.Get());
            ColorPicker* picker = panel_->GetColorPicker();
            Expect(picker && picker->GetObject().ActiveInHierarchy(), "the swatch did not open the colour picker");
            if (picker && picker->textureRectTransform) {
                const Vector2 middle = Hand::At(*picker->textureRectTransform);
                // The touch ends 60 left of the picture's middle and 30 above it. The colour
                // counts as written only after the OK button, which Named can find only while the
                // picker is open.
                hand_.Drag(middle + Vector2(40, 60), middle + Vector2(-60, 30));
                hand_.Frames(2, "console-color-picker");
                hand_.Tap(Named("VesperColorPickerValidate"));
            }
            hand_.Frames(2, "console-agents-edited");
            Expect(dummy2->color != before, "the picker's colour was not written");
            Expect(w->text && w->text->GetText().size() == 9, "the swatch's text is not #RRGGBBAA");
        } else {
            Fault("no swatch for a colour");
        }
    }

    /// The game manager's commands: money, then double speed.
    void Commands() {
        Minion* group = Unfold("Garage.GameManager<");
        Garage::GameManager* game = Garage::GameManager::Existing();
        Garage::WorldLevel* world = game ? game->CurrentWorld() : nullptr;
        if (!group || !world) return Fault("no game manager group or no world");
        // Adds up all currencies afresh at each call, so a gain shows whichever one it goes to.
        // Without an account it gives 0 before and after, and the checks on a gain fail.
        auto money = [&] {
            double sum = 0;
            if (auto account = world->PlayerAccount())
                for (float f : account->Currencies) sum += f;
            return sum;
        };
        // Records the fault itself when the command has no widget, so the callers just skip their
        // part on null.
        auto method = [&](const char* name) -> MethodAgent* {
            for (const auto& a : group->agents)
                if (auto* m = dynamic_cast<MethodAgent*>(a.Get()); m && m->field == name) return m;
            Fault(fmt::format("no command widget for {}", name));
            return nullptr;
        };
        if (MethodAgent* gain = method("DebugGain")) {
            // Its amount, typed into the parameter's input, then execute.
            std::vector<InputFieldAgent*> inputs;
            gain->GetObject().GetComponentsInChildren(inputs);
            if (!inputs.empty() && inputs[0]->input) {
                ScrollIntoView(inputs[0]->input.Get());
                hand_.Tap(inputs[0]->input.Get());
                hand_.Type("250");
            }
            // Read after the typing and just before the tap, so that only the command itself can
            // account for the difference.
            const double before = money();
            ScrollIntoView(gain->executeButton.Get());
            hand_.Tap(gain->executeButton.Get());
            Expect(money() == before + 250, fmt::format("DebugGain 250 took the money from {} to {}", before, money()));
        }
        if (MethodAgent* gain = method("DebugGain10K")) {
            const double before = money();
            ScrollIntoView(gain->executeButton.Get());
            hand_.Tap(gain->executeButton.Get());
            Expect(money() == before + 10000, "DebugGain10K did not give 10000");
        }
        if (MethodAgent* speed = method("DebugSpeed")) {
            ScrollIntoView(speed->executeButton.Get());
            hand_.Tap(speed->executeButton.Get());
            hand_.Frames(2, "console-commands");
            // Time stands at 0 while the panel shows, so the new speed has to wait in
            // previousTimeScale. Close later expects it to become the real speed.
            Expect(panel_->previousTimeScale == 2, "DebugSpeed did not set double speed for the hide");
        }
        Expect(Engine::Time::Scale() == 0, "time ran while commands were run from the panel");
    }

    void LogsTab() {
        Logs* logs = panel_->logs.Get();
        if (!logs) return Fault("no log view");
        // The view draws a line a frame.
        auto drawn = [&] {
            bool done = false;
            // The listener writes to a local through a reference, so it has to be removed before
            // this lambda returns. The wait gives up after 2000 frames without a fault and leaves
            // it to the line counts to tell.
            logs->onDraw.Add(panel_, [&done] { done = true; });
            for (int i = 0; i < 2000 && !done; ++i) hand_.Frames(1);
            logs->onDraw.RemoveAll(panel_);
            hand_.Frames(2);
        };
        hand_.Tap(panel_->logsButtonImage.Get());
        drawn();
        hand_.Frames(1, "console-logs");
        Expect(logs->GetObject().ActiveInHierarchy(), "the Logs tab did not open");
        Expect(panel_->sendButton && panel_->sendButton->ActiveInHierarchy(), "the send button does not show");
        // Empty entries are left out, so this counts the lines that have a text at the moment.
        auto lines = [&] {
            size_t n = 0;
            for (const auto& t : logs->Texts())
                if (t) ++n;
            return n;
        };
        const size_t all = lines();
        Expect(all > 0, "the log view is empty after the commands logged");
        // The Log filter hides the plain messages and shows them again.
        const size_t plain = logs->Filters().empty() ? 0 : static_cast<size_t>(logs->Filters()[0].count);
        hand_.Tap(Named("VesperFilterLog"));
        drawn();
        hand_.Frames(1, "console-logs-filtered");
        // With 12 lines of which 9 are plain, 3 must remain. The test for plain > 0 is needed
        // because with no plain lines a filter that does nothing would pass.
        Expect(plain > 0 && lines() == all - plain,
               fmt::format("the Log filter left {} of {} lines ({} plain)", lines(), all, plain));
        hand_.Tap(Named("VesperFilterLog"));
        drawn();
        Expect(lines() == all, "the Log filter did not bring the lines back");
    }

    void InfosTab() {
        Infos* infos = panel_->infos.Get();
        if (!infos) return Fault("no facts list");
        // Opening the tab twice shows that its rows are not added a second time: the count must
        // stay 11 and not become 22. The number has to follow when the tab gains or loses a row.
        for (int i = 0; i < 2; ++i) {
            hand_.Tap(panel_->infosButtonImage.Get());
            hand_.Frames(2, i == 0 ? "console-infos" : nullptr);
        }
        Expect(infos->groups.size() == 11,
               fmt::format("the Infos tab opened twice shows {} rows", infos->groups.size()));
        Expect(!panel_->logs->GetObject().ActiveInHierarchy(), "the log view still shows on the Infos tab");
        hand_.Tap(panel_->agentsButtonImage.Get());
    }

    void Close() {
        hand_.Tap(panel_->closeButtonImage.Get());
        hand_.Frames(2, "console-closed");
        Expect(!panel_->Shown(), "the Close button did not hide the panel");
        // Hiding the panel must bring back the speed kept for it, which is the 2 from DebugSpeed
        // and not the 1 that Open started from, so Commands has to run first.
        Expect(Engine::Time::Scale() == 2,
               fmt::format("hidden after DebugSpeed, time runs at {}", Engine::Time::Scale()));
        Expect(panel_->closeButtonText && panel_->closeButtonText->GetText() == "Vesper",
               "the hidden panel's button does not read Vesper");
        // What plays after the tour goes on at normal speed instead of DebugSpeed's.
        Engine::Time::SetScale(1);
    }

    Hand hand_;
    VesperGUI* panel_ = nullptr;
    std::vector<std::string> faults_;
};

}  // namespace

// An empty list means that all stages ran and found nothing wrong. The tour is a temporary, but
// the list is returned by value and outlives it.
std::vector<std::string> TourConsole(const TourFrame& frame) {
    return Tour(frame).Run();
}

}  // namespace Playtest
