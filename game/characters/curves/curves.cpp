/*
 * Flattens 3D samples into 2D ones, writes a list of points as one log entry and registers the
 * refresh modes by name. It holds no state, so the curve components call it without an instance.
 */
#include "game/characters/curves/curves.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/reflection/type_info.h"

namespace Curve {

std::vector<Engine::Vector2> Curves::GetVector2List(const std::vector<Engine::Vector3>& points) {
    std::vector<Engine::Vector2> out;
    out.reserve(points.size());
    // The z value is dropped, not projected: (1, 2, 5) becomes (1, 2). Order and count stay as
    // they were.
    for (const Engine::Vector3& p : points) out.push_back(GetVector2(p));
    return out;
}

void Curves::ShowLogPoints(const std::vector<Engine::Vector3>& points) {
    std::string text = fmt::format("Points size : {}", points.size());
    for (const Engine::Vector3& p : points) text += fmt::format(" | ({:.2f}, {:.2f}, {:.2f})", p.x, p.y, p.z);
    Engine::Log::Info(text);
}

void Curves::DescribeEnums() {
    Engine::DescribeEnum<ERefreshMode>({{"Never", ERefreshMode::Never},
                                        {"PhysicsStep", ERefreshMode::PhysicsStep},
                                        {"EveryFrame", ERefreshMode::EveryFrame},
                                        {"Delay", ERefreshMode::Delay},
                                        {"OnAsk", ERefreshMode::OnAsk}});
}

}  // namespace Curve
