#pragma once
// PriceRender: the price label of an unlock zone, an amount and its
// currency's icon.

#include "engine/canvas/text.h"

class PriceRender final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PriceRender>& type);
    /// "120<sprite name=CoinIcon>".
    void UdpateDisplay(int value, std::string_view iconName);

private:
    Engine::Ref<Engine::Text> _priceText;
};
