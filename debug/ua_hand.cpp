#include "debug/ua_hand.h"

#include "debug/vesper.h"
#include "engine/core/time.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "toolkit/input/mobile/mobile_inputs.h"

namespace BriskTools::Vesper {

using MobileInputs::MobileInputs;

void UAHand::Asset::Describe(Engine::TypeBuilder<Asset>& type) {
    type.Name("BriskTools.Vesper.UAHand.Asset");
    type.Field("sprite", &Asset::sprite).Field("offset", &Asset::offset);
}

void UAHand::Describe(Engine::TypeBuilder<UAHand>& type) {
    type.Name("BriskTools.Vesper.UAHand").Base<Engine::Component>().Priority(kPriority);
    type.Field("anim", &UAHand::anim)
        .Field("self", &UAHand::self)
        .Field("circleRT", &UAHand::circleRT)
        .Field("handRT", &UAHand::handRT)
        .Field("handImage", &UAHand::handImage)
        .Field("active", &UAHand::active, {"Vesper.Command:OnActiveChange"})
        .Field("circle", &UAHand::circle, {"Vesper.Command:OnCircleChange"})
        .Field("speed", &UAHand::speed, {"Vesper.Command.RangeFloat:0,25"})
        .Field("size", &UAHand::size, {"Vesper.Command.RangeFloat:2,10"})
        .Field("assets", &UAHand::assets)
        .Field("index", &UAHand::index, {Engine::kNonPublicMark.data()});
    type.Method("OnActiveChange", &UAHand::OnActiveChange)
        .Method("OnCircleChange", &UAHand::OnCircleChange)
        .Method("Hand", &UAHand::Hand)
        .Method("Previous", &UAHand::Previous, {"Vesper.Command"})
        .Method("Next", &UAHand::Next, {"Vesper.Command"});
}

void UAHand::OnCreated() {
    Vesper::Subscribe(*this);
    SetDown(false);
}

void UAHand::SetDown(bool down) {
    if (anim) anim->SetBool(kDownParameter, down);
}

void UAHand::Update() {
    MobileInputs::Tick();
    if (!active) return;
    const MobileInputs::State& input = MobileInputs::Get();
    SetDown((input.down || input.hold) && !input.up);
    if (!self) return;
    Engine::Vector3 finger(input.position.x, input.position.y, 0);
    if (input.down) {
        self->GetTransform().SetPosition(finger);  // a new touch: jump there, unscaled
        return;
    }
    if (!input.hold) return;
    // The frame's real time, so the hand keeps its pace in slow motion;
    // with the clock stopped the scaled step is 0, so the unscaled one serves.
    float scale = Engine::Time::Scale();
    float step = scale > 0 ? Engine::Time::Delta() / scale : Engine::Time::UnscaledDelta();
    Engine::Transform& root = self->GetTransform();
    root.SetPosition(Engine::Maths::Lerp(root.Position(), finger, step * speed));
    root.SetLocalScale(Engine::Vector3(size));
    root.SetAsLastSibling();  // drawn over everything else on its canvas
}

void UAHand::Hand(int _index) {
    if (_index >= 0 && _index < static_cast<int>(assets.size())) index = _index;
    if (index < 0 || index >= static_cast<int>(assets.size())) return;
    const Asset& asset = assets[static_cast<size_t>(index)];
    if (handImage) handImage->SetSprite(asset.sprite.Get());
    if (handRT) handRT->GetTransform().SetLocalPosition(Engine::Vector3(asset.offset.x, asset.offset.y, 0));
}

void UAHand::Previous() {
    if (assets.empty()) return;
    int count = static_cast<int>(assets.size());
    Hand(index <= 0 ? count - 1 : index - 1);
}

void UAHand::Next() {
    if (assets.empty()) return;
    int count = static_cast<int>(assets.size());
    Hand(index + 1 >= count ? 0 : index + 1);
}

void UAHand::OnActiveChange() {
    if (active)
        Hand(0);
    else
        SetDown(false);
}

void UAHand::OnCircleChange() {
    if (circleRT) circleRT->GetObject().SetActive(circle);
}

}  // namespace BriskTools::Vesper
