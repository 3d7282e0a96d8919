/*
 * Evaluates and prints the nodes of a formula tree and binds lists of arguments to its named
 * parameters. Each read walks the tree again from the root, and no computed result is kept between
 * reads. A delegate resolves its parameter names once; each call then writes its arguments into
 * the shared parameter nodes and evaluates. Those values stay set after the call, so delegates and
 * direct reads of one expression see each other's arguments.
 */
#include "game/economy/formula/expression.h"

#include <cmath>

#include "engine/core/text.h"
#include "game/economy/formula/expression_parser.h"

namespace Zorvan::ExpressionParser {

namespace {
std::string Join(const std::vector<ValuePtr>& values, std::string_view separator) {
    std::string out;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) out += separator;
        out += values[i]->ToString();
    }
    return out;
}
}  // namespace

std::string Number::ToString() const {
    return Engine::Text::Of(m_Value);
}

OperationSum::OperationSum(std::vector<ValuePtr> values) {
    for (ValuePtr& v : values) {
        if (auto* sum = dynamic_cast<OperationSum*>(v.get())) {
            // The inner sum is already flat, having gone through this constructor itself, so
            // unpacking one level is enough: (a + b) + c ends as the three terms a, b, c.
            m_Values.insert(m_Values.end(), sum->m_Values.begin(), sum->m_Values.end());
        } else {
            m_Values.push_back(std::move(v));
        }
    }
}

double OperationSum::Value() const {
    double total = 0;
    for (const ValuePtr& v : m_Values) total += v->Value();
    return total;
}

std::string OperationSum::ToString() const {
    return "(" + Join(m_Values, " + ") + ")";
}

double OperationProduct::Value() const {
    double total = 1;
    for (const ValuePtr& v : m_Values) total *= v->Value();
    return total;
}

std::string OperationProduct::ToString() const {
    return "(" + Join(m_Values, " * ") + ")";
}

double OperationPower::Value() const {
    return std::pow(m_Value->Value(), m_Power->Value());
}

std::string MultiParameterList::ToString() const {
    return "(" + Join(m_Values, ", ") + ")";
}

double CustomFunction::Value() const {
    if (!m_Params) return m_Delegate({});
    std::vector<double> values;
    values.reserve(m_Params->size());
    for (const ValuePtr& p : *m_Params) values.push_back(p->Value());
    return m_Delegate(values);
}

std::string CustomFunction::ToString() const {
    return m_Name + (m_Params ? "(" + Join(*m_Params, ", ") + ")" : "");
}

std::shared_ptr<Expression> Expression::Parse(const std::string& text) {
    return ExpressionParser().EvaluateExpression(text);
}

std::optional<std::vector<double>> Expression::MultiValue() const {
    // The cast also gives null when there is no tree. A text such as "5," is a list of one, so it
    // yields a vector with one value.
    auto* list = dynamic_cast<const MultiParameterList*>(ExpressionTree.get());
    if (!list) return std::nullopt;
    std::vector<double> out;
    for (const ValuePtr& v : list->Parameters()) out.push_back(v->Value());
    return out;
}

Parameter* Expression::Find(const std::string& name) const {
    auto it = Parameters.find(name);
    return it == Parameters.end() ? nullptr : it->second.get();
}

std::vector<Parameter*> Expression::Lookup(const std::vector<std::string>& paramOrder) const {
    std::vector<Parameter*> found;
    // An unknown name keeps its place as a null entry, so that position i here still matches
    // argument i in Invoke.
    for (const std::string& name : paramOrder) found.push_back(Find(name));
    return found;
}

double Expression::Invoke(std::span<const double> values, const std::vector<Parameter*>& parameters) {
    // Surplus arguments are ignored, and a parameter without an argument keeps its earlier value.
    // With parameters {Level, null} and values {3, 7}, Level becomes 3 and the 7 is dropped.
    for (size_t i = 0; i < std::min(values.size(), parameters.size()); ++i)
        if (parameters[i]) parameters[i]->SetValue(values[i]);
    return Value();
}

std::optional<std::vector<double>> Expression::InvokeMultiResult(std::span<const double> values,
                                                                 const std::vector<Parameter*>& parameters) {
    // Called to set the parameters; the single value it returns is not used.
    Invoke(values, parameters);
    return MultiValue();
}

ExpressionDelegate Expression::ToDelegate(const std::vector<std::string>& paramOrder) {
    // The expression must already be owned by a shared_ptr, or shared_from_this throws. Holding it
    // also keeps the raw parameter pointers valid, because its Parameters map owns them.
    return [self = shared_from_this(), parameters = Lookup(paramOrder)](std::span<const double> values) {
        return self->Invoke(values, parameters);
    };
}

MultiResultDelegate Expression::ToMultiResultDelegate(const std::vector<std::string>& paramOrder) {
    return [self = shared_from_this(), parameters = Lookup(paramOrder)](std::span<const double> values) {
        return self->InvokeMultiResult(values, parameters);
    };
}

}  // namespace Zorvan::ExpressionParser
