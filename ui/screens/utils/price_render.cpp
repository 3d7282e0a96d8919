/*
 * Writes a price as its amount followed directly by the currency's sprite tag, into a text
 * reference that may be empty.
 */
#include "ui/screens/utils/price_render.h"

#include <fmt/format.h>

void PriceRender::Describe(Engine::TypeBuilder<PriceRender>& type) {
    type.Name("PriceRender").Base<Engine::Component>();
    type.Field("_priceText", &PriceRender::_priceText);
}

void PriceRender::UdpateDisplay(int value, std::string_view iconName) {
    if (Engine::Text* text = _priceText.Get()) text->SetText(fmt::format("{0}<sprite name={1}>", value, iconName));
}
