#pragma once
// The tree a formula text parses into: numeric nodes with named parameters.
// A tree is evaluated on every read of Value, so parameters set between reads
// take effect at the next read. Arithmetic is 64-bit IEEE: 1/0 is infinity,
// roots and logarithms of negatives are not-a-number; nothing raises.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Zorvan::ExpressionParser {

/// A node of a formula tree.
class IValue {
public:
    virtual ~IValue() = default;
    virtual double Value() const = 0;
    /// Debug text: numbers as their value, parameters as [name], operations
    /// bracketed in infix form.
    virtual std::string ToString() const = 0;
};
using ValuePtr = std::shared_ptr<IValue>;

class Number : public IValue {
public:
    explicit Number(double value = 0) : m_Value(value) {}
    double Value() const override { return m_Value; }
    void SetValue(double value) { m_Value = value; }
    std::string ToString() const override;

protected:
    double m_Value;
};

/// A named input of a formula; 0 until set. Every occurrence of a name in one
/// expression shares one parameter.
class Parameter final : public Number {
public:
    explicit Parameter(std::string name) : Name(std::move(name)) {}
    std::string ToString() const override { return "[" + Name + "]"; }
    const std::string Name;
};

class OperationSum final : public IValue {
public:
    /// Terms that are sums themselves are replaced by their own terms.
    explicit OperationSum(std::vector<ValuePtr> values);
    double Value() const override;
    std::string ToString() const override;
    const std::vector<ValuePtr>& Values() const { return m_Values; }

private:
    std::vector<ValuePtr> m_Values;
};

class OperationProduct final : public IValue {
public:
    explicit OperationProduct(std::vector<ValuePtr> values) : m_Values(std::move(values)) {}
    double Value() const override;
    std::string ToString() const override;

private:
    std::vector<ValuePtr> m_Values;
};

class OperationNegate final : public IValue {
public:
    explicit OperationNegate(ValuePtr value) : m_Value(std::move(value)) {}
    double Value() const override { return -m_Value->Value(); }
    std::string ToString() const override { return "-" + m_Value->ToString(); }

private:
    ValuePtr m_Value;
};

class OperationReciprocal final : public IValue {
public:
    explicit OperationReciprocal(ValuePtr value) : m_Value(std::move(value)) {}
    double Value() const override { return 1.0 / m_Value->Value(); }
    std::string ToString() const override { return "(1/" + m_Value->ToString() + ")"; }

private:
    ValuePtr m_Value;
};

class OperationPower final : public IValue {
public:
    OperationPower(ValuePtr value, ValuePtr power) : m_Value(std::move(value)), m_Power(std::move(power)) {}
    double Value() const override;
    std::string ToString() const override { return "(" + m_Value->ToString() + "^" + m_Power->ToString() + ")"; }

private:
    ValuePtr m_Value, m_Power;
};

/// The pieces of a text split at commas: function arguments, or a list of
/// results. Its own value is the first entry's, 0 when empty.
class MultiParameterList final : public IValue {
public:
    explicit MultiParameterList(std::vector<ValuePtr> values) : m_Values(std::move(values)) {}
    double Value() const override { return m_Values.empty() ? 0 : m_Values.front()->Value(); }
    std::string ToString() const override;
    const std::vector<ValuePtr>& Parameters() const { return m_Values; }

private:
    std::vector<ValuePtr> m_Values;
};

/// Takes the arguments' values; an empty span when called with none.
using FunctionDelegate = std::function<double(std::span<const double>)>;

/// A named function or constant applied to its parameters' current values.
class CustomFunction final : public IValue {
public:
    CustomFunction(std::string name, FunctionDelegate function, std::optional<std::vector<ValuePtr>> params)
        : m_Name(std::move(name)), m_Delegate(std::move(function)), m_Params(std::move(params)) {}
    double Value() const override;
    std::string ToString() const override;

private:
    std::string m_Name;
    FunctionDelegate m_Delegate;
    std::optional<std::vector<ValuePtr>> m_Params;  // none for constants
};

using ExpressionDelegate = std::function<double(std::span<const double>)>;
using MultiResultDelegate = std::function<std::optional<std::vector<double>>(std::span<const double>)>;

/// A parsed formula: its tree and its parameters by exact, case-sensitive name.
class Expression final : public IValue, public std::enable_shared_from_this<Expression> {
public:
    /// Parses with a new parser; throws ExpressionParser::ParseException.
    static std::shared_ptr<Expression> Parse(const std::string& text);

    double Value() const override { return ExpressionTree ? ExpressionTree->Value() : 0; }
    std::string ToString() const override { return ExpressionTree ? ExpressionTree->ToString() : ""; }
    /// Each entry's value when the tree is a list; none otherwise.
    std::optional<std::vector<double>> MultiValue() const;

    /// The parameter of that name, or null when the text does not use it.
    Parameter* Find(const std::string& name) const;

    /// A function that sets the named parameters, in that order, from its
    /// arguments and returns the value. Names the text does not use are
    /// skipped. The function keeps the expression alive.
    ExpressionDelegate ToDelegate(const std::vector<std::string>& paramOrder);
    MultiResultDelegate ToMultiResultDelegate(const std::vector<std::string>& paramOrder);
    double Invoke(std::span<const double> values, const std::vector<Parameter*>& parameters);
    std::optional<std::vector<double>> InvokeMultiResult(std::span<const double> values,
                                                         const std::vector<Parameter*>& parameters);

    std::map<std::string, std::shared_ptr<Parameter>> Parameters;
    ValuePtr ExpressionTree;

private:
    std::vector<Parameter*> Lookup(const std::vector<std::string>& paramOrder) const;
};

}  // namespace Zorvan::ExpressionParser
