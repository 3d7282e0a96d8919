#pragma once
// ScriptOrder: the execution order a component class of the touch module
// asks for; its Describe passes `order` to Priority().

namespace BriskTools::TouchInput {

struct ScriptOrder {
    int order = 0;
    constexpr explicit ScriptOrder(int value) : order(value) {}
};

}  // namespace BriskTools::TouchInput
