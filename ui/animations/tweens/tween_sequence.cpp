/*
 * Builds an engine sequence from a list of parts, walking them in order. Each animation's own Play
 * runs while the sequence is being built, so its jump to the start value happens then and not when
 * the timeline reaches the part. The two SetTo methods write values directly and leave a running
 * sequence alone.
 */
#include "ui/animations/tweens/tween_sequence.h"

namespace TweenAnimations {

void SequencePart::Describe(Engine::TypeBuilder<SequencePart>& type) {
    Engine::DescribeEnum<AddMethod>({{"Append", AddMethod::Append},
                                     {"Insert", AddMethod::Insert},
                                     {"AppendInterval", AddMethod::AppendInterval},
                                     {"AppendCallback", AddMethod::AppendCallback}});
    type.Name("TweenAnimations.SequencePart");
    type.Field("addMethod", &SequencePart::addMethod)
        .Field("insertAtPosition", &SequencePart::insertAtPosition)
        .Field("animation", &SequencePart::animation)
        .Field("intervalDuration", &SequencePart::intervalDuration)
        .Field("callback", &SequencePart::callback);
}

// Each call restarts the animation, so call it once per build.
Engine::Tween SequencePart::Tweener() const {
    return animation ? animation->Play(true) : Engine::Tween();
}

void TweenSequence::Describe(Engine::TypeBuilder<TweenSequence>& type) {
    type.Name("TweenAnimations.TweenSequence").Base<Engine::Component>();
    type.Field("sequenceParts", &TweenSequence::sequenceParts);
    // The name Play is bound to PlayFromData, which drops the Sequence that Play returns.
    type.Method("Play", &TweenSequence::PlayFromData)
        .Method("SetToStartValue", &TweenSequence::SetToStartValue)
        .Method("SetToEndValue", &TweenSequence::SetToEndValue);
}

Engine::Sequence TweenSequence::Play() {
    if (sequence.IsActive()) sequence.Kill();
    sequence = Engine::Sequence::Create();
    for (size_t i = 0; i < sequenceParts.size(); ++i) {
        const SequencePart& part = sequenceParts[i];
        switch (part.addMethod) {
            case AddMethod::Append:
                // A part with no animation set adds nothing, and the parts after it close up.
                if (part.animation) sequence.Append(part.Tweener());
                break;
            case AddMethod::Insert:
                if (part.animation) sequence.Insert(part.insertAtPosition, part.Tweener());
                break;
            case AddMethod::AppendInterval: sequence.AppendInterval(part.intervalDuration); break;
            case AddMethod::AppendCallback:
                // By index: the part list may be replaced while the sequence runs.
                sequence.AppendCallback(this, [this, i] {
                    // If the list shrank from four parts to two, the callback of index 3 is
                    // skipped.
                    if (i < sequenceParts.size()) sequenceParts[i].callback.Invoke();
                });
                break;
        }
    }
    return sequence;
}

// Goes backwards so the first part writes last. With two parts fading 0 to 1 and then 1 to 2, it
// writes 1, then 0, and leaves 0.
void TweenSequence::SetToStartValue() {
    for (auto it = sequenceParts.rbegin(); it != sequenceParts.rend(); ++it)
        if (it->animation) it->animation->SetToStartValue(true);
}

// Goes forwards, and false selects the end field: the same two parts write 1, then 2, and leave 2.
void TweenSequence::SetToEndValue() {
    for (SequencePart& part : sequenceParts)
        if (part.animation) part.animation->SetToStartValue(false);
}

}  // namespace TweenAnimations
