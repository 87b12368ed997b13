/*
 * Reads the small language in which a family of pictures is described. A table of columns becomes
 * one member for each picture, and the expressions in braces are then worked out against one
 * member at a time. The Evaluator has no syntax tree: its methods take tokens from the front of
 * one shared remainder and return values straight away, so the order of the calls is the grammar.
 * Whatever can't be read or computed is thrown as an Error that quotes the text.
 */
#include "picture_exporter/expression.h"

#include "picture_exporter/error.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>

namespace art {
namespace {

constexpr std::string_view blanks = " \t\r\n";

std::string_view trim(std::string_view text)
{
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

/// Splits outside parentheses only, so that "rgb(1,2,3)" stays one value.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    // Returns one piece more than there are separators outside parentheses, so even an empty text
    // gives one empty piece, and so does a separator at the end.
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        depth += (text[i] == '(') - (text[i] == ')');
        if (text[i] == separator && depth == 0) {
            pieces.push_back(trim(text.substr(start, i - start)));
            start = i + 1;
        }
    }
    pieces.push_back(trim(text.substr(start)));
    return pieces;
}

template <typename Number>
std::optional<Number> parseNumber(std::string_view text)
{
    Number number{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // The whole text has to be a number: "12" is one, "12px" is not.
    return error == std::errc{} && end == last ? std::optional(number) : std::nullopt;
}

std::vector<std::string> parseColumn(std::string_view list)
{
    std::vector<std::string> values;
    for (const auto item : split(list, ',')) {
        const auto dots = item.find("..");
        if (dots == std::string_view::npos) {
            values.emplace_back(item);
            continue;
        }
        const auto first = parseNumber<int>(trim(item.substr(0, dots)));
        const auto last = parseNumber<int>(trim(item.substr(dots + 2)));
        if (!first || !last)
            throw Error("\"{}\" is not a range of whole numbers", item);
        // Counts either way with both ends included: "1..3" gives 1, 2, 3, "3..1" gives 3, 2, 1,
        // and "4..4" gives just 4.
        const int step = *first <= *last ? 1 : -1;
        for (int n = *first; n != *last + step; n += step)
            values.push_back(std::to_string(n));
    }
    return values;
}

/// A column may hold a colour or a path as well as a number, so a value is text until arithmetic needs it.
class Value {
public:
    // Keeps the text as written, so "007" prints with its zeros and still counts as 7.
    explicit Value(std::string_view text) : written(text), amount(parseNumber<double>(text)) {}
    // Only the text is rounded, to four decimals, so 0.1 + 0.2 prints as 0.3 while further
    // arithmetic uses the exact amount. Adding 0.0 turns a negative zero into a plain one.
    explicit Value(double number) : written(fmt::format("{}", std::round(number * 1e4) / 1e4 + 0.0)), amount(number) {}

    const std::string& text() const { return written; }

    double number() const
    {
        if (!amount)
            throw Error("\"{}\" is not a number", written);
        return *amount;
    }

    bool operator==(const Value& other) const
    {
        // Two numbers compare by amount, so "1.0" equals "1". Anything else compares as text.
        return amount && other.amount ? *amount == *other.amount : written == other.written;
    }

private:
    std::string written;
    std::optional<double> amount;
};

Value truth(bool condition)
{
    return Value(condition ? 1.0 : 0.0);
}

Value apply(std::string_view sign, const Value& left, const Value& right)
{
    // Handled before the operands are turned into numbers, because text can be compared for
    // equality, while each operator below throws for it.
    if (sign == "==" || sign == "!=")
        return truth((left == right) == (sign == "=="));

    const double a = left.number();
    const double b = right.number();
    // The first character is enough, since == and != are gone by now. What falls through to the
    // default is %.
    switch (sign.front()) {
    case '|': return truth(a != 0 || b != 0);
    case '&': return truth(a != 0 && b != 0);
    case '<': return truth(sign == "<" ? a < b : a <= b);
    case '>': return truth(sign == ">" ? a > b : a >= b);
    case '+': return Value(a + b);
    case '-': return Value(a - b);
    case '*': return Value(a * b);
    case '/': return Value(a / b);
    default: return Value(std::fmod(a, b));
    }
}

double call(std::string_view function, const std::vector<double>& arguments)
{
    // Angles are in degrees: sin(30) is 0.5. The argument list must not be empty for min and max,
    // and named always reads at least one.
    constexpr double degree = std::numbers::pi / 180;
    if (function == "min")
        return std::ranges::min(arguments);
    if (function == "max")
        return std::ranges::max(arguments);
    if (arguments.size() == 1) {
        const double x = arguments.front();
        if (function == "sin")
            return std::sin(x * degree);
        if (function == "cos")
            return std::cos(x * degree);
        if (function == "abs")
            return std::abs(x);
        if (function == "floor")
            return std::floor(x);
    }
    throw Error("there is no function {} of {} argument(s)", function, arguments.size());
}

struct Operator {
    std::string_view sign;
    int precedence;
};

// A sign comes before any shorter sign that it starts with.
constexpr std::array<Operator, 13> operators{{{"||", 1},
                                              {"&&", 2},
                                              {"==", 3},
                                              {"!=", 3},
                                              {"<=", 4},
                                              {">=", 4},
                                              {"<", 4},
                                              {">", 4},
                                              {"+", 5},
                                              {"-", 5},
                                              {"*", 6},
                                              {"/", 6},
                                              {"%", 6}}};

/// Evaluates an expression while reading it.
class Evaluator {
public:
    Evaluator(std::string_view expression, const Member& columns) : whole(expression), rest(expression), member(columns)
    {
    }

    Value result()
    {
        Value value = conditional();
        // A colon left over after the conditional gives a width to fill with zeros: "n:3" with n =
        // 7 gives "007".
        if (accept(":"))
            value = Value(fmt::format("{:0>{}}", value.text(), static_cast<int>(literal().number())));
        if (!trim(rest).empty())
            throw unreadable();
        // Dividing by zero doesn't throw in floating point: 1 / 0 becomes inf, and 0 / 0 or 5 % 0
        // becomes nan. Only the final result is tested, so "n == 0 ? 0 : 6 / n" is fine for n = 0.
        if (value.text() == "inf" || value.text() == "-inf" || value.text().ends_with("nan"))
            throw Error("\"{}\" divides by zero", whole);
        return value;
    }

private:
    Value conditional()
    {
        Value condition = binary(1);
        if (!accept("?"))
            return condition;
        // Both branches are read and evaluated whatever the condition says, because reading is the
        // only way past them. An unknown column in the branch not chosen is therefore still an
        // error.
        const Value yes = conditional();
        expect(":");
        const Value no = conditional();
        return condition.number() != 0 ? yes : no;
    }

    // Takes operators of at least the given precedence and leaves weaker ones for the caller. The
    // right side is read one level higher, which groups equals from the left: "8-3-2" is 5 - 2 =
    // 3, and in "2+3*4" the right side is read as 12 first.
    Value binary(int lowestPrecedence)
    {
        Value left = operand();
        while (true) {
            const auto* next = std::ranges::find_if(operators, [&](const Operator& candidate) {
                return candidate.precedence >= lowestPrecedence && trim(rest).starts_with(candidate.sign);
            });
            if (next == operators.end())
                return left;
            expect(next->sign);
            left = apply(next->sign, left, binary(next->precedence + 1));
        }
    }

    Value operand()
    {
        // A sign takes just the next operand, so "-2*3" is (-2) * 3.
        if (accept("-"))
            return Value(-operand().number());
        if (accept("!"))
            return truth(operand().number() == 0);
        if (accept("(")) {
            Value inner = conditional();
            expect(")");
            return inner;
        }
        if (accept("'")) {
            Value quoted(takeWhile([](unsigned char c) { return c != '\''; }));
            expect("'");
            return quoted;
        }
        // The failed attempts above have already trimmed the remainder, so its first character is
        // not a blank.
        return !rest.empty() && std::isalpha(static_cast<unsigned char>(rest.front())) ? named() : literal();
    }

    Value named()
    {
        const auto name = takeWhile([](unsigned char c) { return std::isalnum(c) || c == '_'; });
        if (accept("(")) {
            std::vector<double> arguments{conditional().number()};
            while (accept(","))
                arguments.push_back(conditional().number());
            expect(")");
            return Value(call(name, arguments));
        }
        const auto column = member.find(name);
        if (column == member.end())
            throw Error("\"{}\" reads \"{}\", which is not a column of data-each", whole, name);
        return Value(column->second);
    }

    Value literal()
    {
        // Takes digits and dots only. Signs belong to operand, and something like "1.2.3" fails to
        // parse as a whole.
        const auto number = parseNumber<double>(takeWhile([](unsigned char c) { return std::isdigit(c) || c == '.'; }));
        if (!number)
            throw unreadable();
        return Value(*number);
    }

    template <typename Predicate>
    std::string_view takeWhile(Predicate belongs)
    {
        const std::string_view taken(rest.begin(), std::ranges::find_if_not(rest, belongs));
        rest.remove_prefix(taken.size());
        return taken;
    }

    // Drops leading blanks even when the token isn't there, which other methods rely on.
    bool accept(std::string_view token)
    {
        rest = trim(rest);
        if (!rest.starts_with(token))
            return false;
        rest.remove_prefix(token.size());
        return true;
    }

    void expect(std::string_view token)
    {
        if (!accept(token))
            throw unreadable();
    }

    Error unreadable() const { return Error("can't read the expression \"{}\" at \"{}\"", whole, rest); }

    std::string_view whole;
    std::string_view rest;
    const Member& member;
};

} // namespace

// Turns "n = 1..2; c = red, rgb(1,2,3)" into two members: n = 1 with c = red, and n = 2 with c =
// rgb(1,2,3).
std::vector<Member> parseFamily(std::string_view table)
{
    std::vector<Member> members;
    for (const auto column : split(table, ';')) {
        if (column.empty())
            continue;
        const auto equals = column.find('=');
        if (equals == std::string_view::npos)
            throw Error("the column \"{}\" of data-each has no name", column);
        const std::string name(trim(column.substr(0, equals)));
        const auto values = parseColumn(column.substr(equals + 1));
        // The first column sets the number of pictures, and the later ones must match it. A column
        // has at least one value, so this happens once.
        if (members.empty())
            members.resize(values.size());
        if (values.size() != members.size())
            throw Error("the column \"{}\" has {} values for {} pictures", name, values.size(), members.size());
        for (std::size_t i = 0; i < values.size(); ++i)
            members[i][name] = values[i];
    }
    // A table without columns still means one picture, whose member is empty.
    if (members.empty())
        members.emplace_back();
    return members;
}

std::string substitute(std::string_view text, const Member& member)
{
    std::string result;
    // The text is cut after each closing brace, so results are never searched for braces
    // themselves. "a{n:2}b" with n = 5 gives "a05b".
    for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const auto close = text.find('}', open);
        if (close == std::string_view::npos)
            throw Error("\"{}\" lacks a closing brace", text);
        result += text.substr(0, open);
        result += Evaluator(text.substr(open + 1, close - open - 1), member).result().text();
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

bool holds(std::string_view condition, const Member& member)
{
    // Held in a variable because the Evaluator only views the text. Both "{n} > 2" and "n > 2"
    // work: with n = 3, the first has become "3 > 2" here.
    const std::string expression = substitute(condition, member);
    return Evaluator(expression, member).result().number() != 0;
}

} // namespace art
