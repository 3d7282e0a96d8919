/*
 * Turns a formula text into a tree by recursive splitting. EvaluateExpression sets up a fresh
 * expression and bracket list, then Parse moves the bracketed parts into that list, splits at the
 * loosest operator present and calls itself on the pieces. A piece without operators goes to
 * ParseOperand, which resolves calls, constants, bracket tokens, numbers and names, and goes back
 * to Parse for bracket contents. The bracket list, the depth counter and the current expression
 * are members shared by the whole recursion, so a parser handles one text at a time.
 */
#include "game/economy/formula/expression_parser.h"

#include <charconv>
#include <cmath>
#include <numbers>

#include "engine/runtime.h"

namespace Zorvan::ExpressionParser {

namespace {

constexpr const char* kBracketNotClosed = "Bracket not closed!";
constexpr const char* kBadToken = "Can't parse substitude token";
constexpr const char* kUnexpectedEnd = "Reached unexpected end within the parsing tree";
constexpr const char* kTooDeep = "Formula nested too deeply";
constexpr std::string_view kSection = "\xC2\xA7";  // "§", which may start a name

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> Split(std::string_view s, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    // Runs one past the end so that the last piece is closed too. There is at least one piece, and
    // empty ones are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty piece.
    for (size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == separator) {
            pieces.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    return pieces;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Digits with an optional decimal point and an optional exponent ("1e3"),
/// read the same whatever the locale. Too large a number reads as infinity.
bool ReadNumber(std::string_view s, double& out) {
    size_t i = 0, mantissaDigits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++mantissaDigits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) ++i, ++mantissaDigits;
    }
    // ".5" and "5." pass, "." does not. Checking the shape before from_chars also keeps out "inf"
    // and "nan", which from_chars would accept as numbers.
    if (mantissaDigits == 0) return false;
    const size_t mantissaEnd = i;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        size_t exponentDigits = 0;
        while (i < s.size() && IsDigit(s[i])) ++i, ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    if (i != s.size()) return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    if (r.ec == std::errc()) return true;
    if (r.ec != std::errc::result_out_of_range) return false;
    // Out of range: overflow gives infinity, underflow 0.
    double mantissa = 0;
    std::from_chars(s.data(), s.data() + mantissaEnd, mantissa);
    double exponent = 0;
    for (size_t k = mantissaEnd + 1; k < s.size(); ++k) exponent = std::min(exponent * 10 + (s[k] - '0'), 1e9);
    out = std::log10(mantissa) + exponent > 0 ? HUGE_VAL : 0.0;
    return true;
}

double Arg(std::span<const double> args, size_t i) {
    // A missing argument reads as 0, so max(-5) compares -5 with 0 and gives 0.
    return i < args.size() ? args[i] : 0.0;
}

/// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
double RoundHalfEven(double x) {
    double below = std::floor(x), rest = x - below;
    if (rest > 0.5) return below + 1;
    if (rest < 0.5) return below;
    // Exactly half way. For -2.5, below is -3, which is odd, so the result is -2.
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

struct DepthGuard {
    explicit DepthGuard(int& depth) : depth_(depth) {
        if (++depth_ > ExpressionParser::kMaxDepth) {
            // A destructor does not run when its constructor throws, so the count has to be taken
            // back here.
            --depth_;
            throw ExpressionParser::ParseException(kTooDeep);
        }
    }
    ~DepthGuard() { --depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    int& depth_;
};

}  // namespace

ExpressionParser::ExpressionParser() {
    Engine::Runtime* rt = Engine::Runtime::TryCurrent();
    m_Random.Seed(rt ? rt->GetRandom().NextUInt() : 1);

    AddConst("PI", [] { return std::numbers::pi; });
    AddConst("e", [] { return std::numbers::e; });
    auto unary = [this](const char* name, double (*f)(double)) {
        AddFunc(name, [f](std::span<const double> a) { return f(Arg(a, 0)); });
    };
    unary("sqrt", [](double x) { return std::sqrt(x); });
    unary("abs", [](double x) { return std::fabs(x); });
    unary("ln", [](double x) { return std::log(x); });
    unary("floor", [](double x) { return std::floor(x); });
    unary("ceiling", [](double x) { return std::ceil(x); });
    unary("round", RoundHalfEven);
    unary("sin", [](double x) { return std::sin(x); });
    unary("cos", [](double x) { return std::cos(x); });
    unary("tan", [](double x) { return std::tan(x); });
    unary("asin", [](double x) { return std::asin(x); });
    unary("acos", [](double x) { return std::acos(x); });
    unary("atan", [](double x) { return std::atan(x); });
    AddFunc("atan2", [](std::span<const double> a) { return std::atan2(Arg(a, 0), Arg(a, 1)); });
    // Just the first two arguments count: min(3, 2, 1) is 2.
    AddFunc("min", [](std::span<const double> a) { return std::min(Arg(a, 0), Arg(a, 1)); });
    AddFunc("max", [](std::span<const double> a) { return std::max(Arg(a, 0), Arg(a, 1)); });
    AddFunc("rnd", [this](std::span<const double> a) {
        const double r = m_Random.NextUInt() / 4294967296.0;  // [0, 1)
        if (a.size() >= 2) return a[0] + r * (a[1] - a[0]);
        if (a.size() == 1) return r * a[0];
        return r;
    });
}

std::shared_ptr<Expression> ExpressionParser::EvaluateExpression(const std::string& text) {
    // The bracket list is cleared on the way out whatever happens, so that a
    // failed parse leaves no tokens for the next text to reach.
    struct Cleanup {
        ExpressionParser& p;
        ~Cleanup() {
            p.m_Context.reset();
            p.m_BracketHeap.clear();
            p.m_Depth = 0;
        }
    } cleanup{*this};
    m_BracketHeap.clear();
    m_Depth = 0;
    auto expression = std::make_shared<Expression>();
    // Set before parsing, because ParseOperand registers each parameter it meets in this
    // expression.
    m_Context = expression;
    expression->ExpressionTree = Parse(text);
    return expression;
}

long ExpressionParser::FindClosingBracket(std::string_view text, size_t index) {
    int count = 0;
    // Expects text[index] to be the opening bracket, which brings the count to 1. In "(a(b)c)" the
    // count runs 1, 2, 1, 0 and the result is 6.
    for (size_t i = index; i < text.size(); ++i) {
        if (text[i] == '(') ++count;
        if (text[i] == ')' && --count == 0) return static_cast<long>(i);
    }
    return -1;
}

std::string ExpressionParser::SubstitudeBracket(std::string_view text, size_t index) {
    const long close = FindClosingBracket(text, index);
    // Covers two cases: no closing bracket, where close is -1, and an empty pair, where close is
    // index + 1. A call such as "rnd()" therefore raises this error too.
    if (close <= static_cast<long>(index) + 1) throw ParseException(kBracketNotClosed);
    const auto end = static_cast<size_t>(close);
    // The token number is the entry's position in the list. With an empty list, "2*(a+b)" stores
    // "a+b" and becomes "2*&0;". Brackets inside the stored text stay as they are until that text
    // is parsed itself.
    m_BracketHeap.emplace_back(text.substr(index + 1, end - index - 1));
    return std::string(text.substr(0, index)) + "&" + std::to_string(m_BracketHeap.size() - 1) + ";" +
           std::string(text.substr(end + 1));
}

bool ExpressionParser::IsName(std::string_view text) const {
    return m_Consts.find(text) != m_Consts.end() || m_Funcs.find(text) != m_Funcs.end();
}

bool ExpressionParser::ValidIdentifier(std::string_view text) const {
    text = Trim(text);
    if (text.empty() || text.find(' ') != std::string_view::npos) return false;
    // Setting this bit maps A-Z onto a-z, so one range test covers both cases. Apart from the ban
    // on spaces, the first character alone decides: "Level2" and "a.b" are names, "2a" is not.
    const char c = static_cast<char>(text.front() | 0x20);
    const bool letter = (c >= 'a' && c <= 'z') || text.front() == '$' || text.starts_with(kSection);
    return letter && !IsName(text);
}

ValuePtr ExpressionParser::Parse(std::string_view input) {
    // Each Parse call is one level, so splitting at an operator uses up depth just as entering a
    // bracket does.
    DepthGuard depth(m_Depth);
    std::string text(Trim(input));
    // Has to come before the operator splits: a token contains no operator character, so "(a+b)*2"
    // cannot be cut inside its bracket.
    for (size_t open = text.find('('); open != std::string::npos; open = text.find('('))
        text = SubstitudeBracket(text, open);

    if (text.find(',') != std::string::npos) {
        std::vector<ValuePtr> values;
        for (std::string_view piece : Split(text, ','))
            if (!Trim(piece).empty()) values.push_back(Parse(piece));
        return std::make_shared<MultiParameterList>(std::move(values));
    }
    // "+" must be split before "-": 10-2+3 becomes (10-2) + 3 = 11, while splitting at "-" first
    // would give 10 - (2+3) = 5.
    if (text.find('+') != std::string::npos) {
        std::vector<ValuePtr> values;
        // The piece is not trimmed here. "a++b" skips the empty piece, but "a+ +b" parses a blank
        // one and raises ParseException.
        for (std::string_view piece : Split(text, '+'))
            if (!piece.empty()) values.push_back(Parse(piece));
        if (values.size() == 1) return values.front();
        return std::make_shared<OperationSum>(std::move(values));
    }
    if (text.find('-') != std::string::npos) {
        std::vector<ValuePtr> values;
        auto pieces = Split(text, '-');
        // What stands before the first minus is the one positive term; it is empty for a leading
        // minus. The pieces after it are negated one by one, so 10-3-2 is 10 + -3 + -2 = 5, and
        // 5--3 is 2, as the empty piece between the signs is skipped.
        if (!pieces.front().empty()) values.push_back(Parse(pieces.front()));
        for (size_t i = 1; i < pieces.size(); ++i)
            if (!pieces[i].empty()) values.push_back(std::make_shared<OperationNegate>(Parse(pieces[i])));
        if (values.size() == 1) return values.front();
        return std::make_shared<OperationSum>(std::move(values));
    }
    if (text.find('*') != std::string::npos) {
        std::vector<ValuePtr> values;
        // Empty pieces are parsed here, not skipped, so "2*" raises ParseException.
        for (std::string_view piece : Split(text, '*')) values.push_back(Parse(piece));
        return std::make_shared<OperationProduct>(std::move(values));
    }
    if (text.find('/') != std::string::npos) {
        std::vector<ValuePtr> values;
        auto pieces = Split(text, '/');
        // The first piece is the numerator and the others become reciprocals: 8/4/2 is 8 * 1/4 *
        // 1/2 = 1. Without a numerator, "/4" is 0.25.
        if (!pieces.front().empty()) values.push_back(Parse(pieces.front()));
        for (size_t i = 1; i < pieces.size(); ++i)
            if (!pieces[i].empty()) values.push_back(std::make_shared<OperationReciprocal>(Parse(pieces[i])));
        return std::make_shared<OperationProduct>(std::move(values));
    }
    if (const size_t caret = text.find('^'); caret != std::string::npos) {
        std::string_view view(text);
        // Splitting at the first caret makes powers group to the right: 2^3^2 is 2^(3^2) = 512.
        ValuePtr base = Parse(view.substr(0, caret));
        return std::make_shared<OperationPower>(std::move(base), Parse(view.substr(caret + 1)));
    }
    return ParseOperand(text);
}

ValuePtr ExpressionParser::ParseOperand(std::string_view text) {
    const size_t amp = text.find('&');
    // A function call: the name, then its bracket token.
    if (amp != std::string_view::npos && amp >= 1) {
        // The name must touch its bracket. "max (1, 5)" looks up "max " with the space, finds no
        // function and is read further down as the bracket alone.
        if (auto f = m_Funcs.find(text.substr(0, amp)); f != m_Funcs.end()) {
            std::string name(f->first);
            // A copy, so RemoveFunc or a new AddFunc of the same name does not change trees that
            // are already parsed.
            FunctionDelegate function = f->second;
            ValuePtr argument = Parse(text.substr(amp));
            std::vector<ValuePtr> params;
            if (auto* list = dynamic_cast<MultiParameterList*>(argument.get())) {
                // The entries of a list become separate arguments; any other node is one single
                // argument.
                params = list->Parameters();
            } else {
                params.push_back(std::move(argument));
            }
            return std::make_shared<CustomFunction>(std::move(name), std::move(function), std::move(params));
        }
    }
    if (auto c = m_Consts.find(text); c != m_Consts.end()) {
        ConstDelegate constant = c->second;
        return std::make_shared<CustomFunction>(
            std::string(text), [constant](std::span<const double>) { return constant(); }, std::nullopt);
    }
    // A bracket token; what stands before "&" or after ";" is ignored.
    const size_t semi = text.find(';');
    if (amp != std::string_view::npos && semi != std::string_view::npos && semi >= 2) {
        size_t index = 0;
        // A ";" before the "&" leaves the digits empty, which raises the error below. So does a
        // token typed into the formula whose number has no entry in the list.
        const std::string_view digits = semi > amp ? text.substr(amp + 1, semi - amp - 1) : std::string_view();
        auto r = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        if (digits.empty() || !IsDigit(digits.front()) || r.ec != std::errc() ||
            r.ptr != digits.data() + digits.size() || index >= m_BracketHeap.size())
            throw ParseException(kBadToken);
        const std::string inner = m_BracketHeap[index];  // the list grows while the inner text parses
        return Parse(inner);
    }
    if (double value = 0; ReadNumber(text, value)) return std::make_shared<Number>(value);
    if (ValidIdentifier(text)) {
        // The map lookup makes repeated names share a node: in "Level * Level" both factors are
        // the same Parameter, and one SetValue changes both.
        auto& parameter = m_Context->Parameters[std::string(text)];
        if (!parameter) parameter = std::make_shared<Parameter>(std::string(text));
        return parameter;
    }
    throw ParseException(kUnexpectedEnd);
}

}  // namespace Zorvan::ExpressionParser
