/*
 * Compiles the text of a formula into a flat program for a stack machine and supplies the
 * arithmetic for its operations. The parser descends through the grammar with one token of
 * lookahead and appends instructions in postfix order: operands first, then their operator.
 * Conditionals become jumps to absolute positions in the program, and named expressions are
 * expanded in place. While emitting, the parser also follows the stack height, so that the formula
 * knows the deepest stack it needs. Values are 64-bit integers or doubles; integer sums,
 * differences and products wrap, and a double operand makes an arithmetic result a double.
 */
#include "Formula.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>

namespace GenApi {
namespace Detail {

// Drops the fraction and clamps what does not fit, because a plain cast of NaN or of a value out
// of range is undefined in C++.
int64_t Number::AsInt() const
{
    if (!isFloat)
        return i;
    if (std::isnan(d))
        return 0;
    // The constant is 2^63, one more than the largest int64_t. That maximum has no exact double,
    // so the comparison has to include equality.
    if (d >= 9.2233720368547758e18)
        return std::numeric_limits<int64_t>::max();
    if (d <= -9.2233720368547758e18)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(d);
}

namespace {

// One lexical unit. value counts for numbers alone, text serves comparisons and messages, and pos
// is the offset that Fail() reports. A default token means the end of the text.
struct Token
{
    enum Kind
    {
        End,
        Num,
        Ident,
        Sym,
        LParen,
        RParen
    } kind = End;
    std::string text;
    Number value;
    size_t pos = 0;
};

// Next() takes the first entry that fits, so longer symbols must stand before their own
// beginnings. With "<" ahead of "<=", the text "a<=b" would be read as "<" followed by "=".
const char* const kSymbols[] = {"**", "<<", ">>", "<=", ">=", "<>", "&&", "||", "?", ":", "|", "^",
                                "&",  "=",  "<",  ">",  "+",  "-",  "*",  "/",  "%", "~", "!", ","};

} // namespace

// Each parse method starts with its first token in m_tok, leaves the token after its part there,
// and emits code whose net effect is one value on the stack.
class FormulaParser
{
public:
    // Keeps references to all arguments, so the parser must not outlive them; Formula::Parse uses
    // it as a local.
    FormulaParser(Formula& f, const Formula::Resolver& resolve, const Formula::Macros& expressions,
                  const std::map<std::string, Number>& constants)
        : m_f(f), m_resolve(resolve), m_expressions(expressions), m_constants(constants)
    {}

    // The first Next() fills the lookahead that the parse methods expect. A token left over is an
    // error, which is how "1 2" is refused.
    void Run(const std::string& text)
    {
        m_src = text;
        m_pos = 0;
        Next();
        ParseTernary();
        if (m_tok.kind != Token::End)
            Fail("unexpected '" + m_tok.text + "'");
    }

private:
    // The text and position are those of the source being read at the moment, which inside a named
    // expression is that expression and not the outer formula.
    [[noreturn]] void Fail(const std::string& why)
    {
        throw std::runtime_error("formula '" + m_src + "': " + why + " at position " + std::to_string(m_tok.pos));
    }

    void Next()
    {
        while (m_pos < m_src.size() && std::isspace(static_cast<unsigned char>(m_src[m_pos])))
            ++m_pos;
        m_tok = Token();
        m_tok.pos = m_pos;
        if (m_pos >= m_src.size())
            return;
        const char c = m_src[m_pos];
        // A dot starts a number when a digit follows, as in ".5"; otherwise it ends up as an
        // unexpected character.
        if (std::isdigit(static_cast<unsigned char>(c))
            || (c == '.' && m_pos + 1 < m_src.size() && std::isdigit(static_cast<unsigned char>(m_src[m_pos + 1])))) {
            LexNumber();
            return;
        }
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            // Dots belong to a name after its first character, so "A.B" is one identifier.
            size_t end = m_pos;
            while (end < m_src.size()
                   && (std::isalnum(static_cast<unsigned char>(m_src[end])) || m_src[end] == '_' || m_src[end] == '.'))
                ++end;
            m_tok.kind = Token::Ident;
            m_tok.text = m_src.substr(m_pos, end - m_pos);
            m_pos = end;
            return;
        }
        if (c == '(' || c == ')') {
            m_tok.kind = c == '(' ? Token::LParen : Token::RParen;
            m_tok.text = std::string(1, c);
            ++m_pos;
            return;
        }
        for (const char* sym : kSymbols) {
            const size_t len = std::char_traits<char>::length(sym);
            if (m_src.compare(m_pos, len, sym) == 0) {
                m_tok.kind = Token::Sym;
                m_tok.text = sym;
                m_pos += len;
                return;
            }
        }
        m_tok.text = std::string(1, c);
        Fail("unexpected character '" + m_tok.text + "'");
    }

    void LexNumber()
    {
        const char* begin = m_src.c_str() + m_pos;
        char* end = nullptr;
        if (begin[0] == '0' && (begin[1] == 'x' || begin[1] == 'X')) {
            errno = 0;
            // All 64 bits may be given, and the top one becomes the sign: 0xFFFFFFFFFFFFFFFF is
            // -1.
            const unsigned long long v = std::strtoull(begin + 2, &end, 16);
            if (end == begin + 2 || errno == ERANGE)
                Fail("bad hexadecimal number");
            m_tok.value = Number::Int(static_cast<int64_t>(v));
        } else {
            size_t len = 0;
            bool isFloat = false;
            while (std::isdigit(static_cast<unsigned char>(begin[len])))
                ++len;
            // A dot or an exponent letter after the digits makes a double, so "1e3" is the double
            // 1000 and not an integer.
            if (begin[len] == '.' || begin[len] == 'e' || begin[len] == 'E')
                isFloat = true;
            if (isFloat) {
                const double v = StrToDouble(begin, &end);
                m_tok.value = Number::Float(v);
            } else {
                errno = 0;
                // Parsed unsigned, so numbers from 2^63 up to 2^64-1 are accepted and wrap to
                // negative ones; beyond that is an error.
                const unsigned long long v = std::strtoull(begin, &end, 10);
                if (errno == ERANGE)
                    Fail("number out of range");
                m_tok.value = Number::Int(static_cast<int64_t>(v));
            }
        }
        // Refuses text such as "12ab", which would otherwise fall apart into a number and a name.
        if (end && (std::isalpha(static_cast<unsigned char>(*end)) || *end == '_'))
            Fail("bad number");
        m_tok.kind = Token::Num;
        m_tok.text = std::string(begin, static_cast<const char*>(end));
        m_pos += static_cast<size_t>(end - begin);
    }

    bool IsSym(const char* s) const { return m_tok.kind == Token::Sym && m_tok.text == s; }

    // Appends one instruction and keeps m_depth in step with its effect on the stack: a push adds
    // a value, a binary operation turns two into one, a conditional jump consumes its condition,
    // and the others leave the height alone. An operation with a different effect needs its own
    // case here, or m_maxStack comes out wrong.
    void Emit(Formula::Op op, int32_t arg = 0, Number v = Number())
    {
        // Named expressions expand in place; nesting them can grow a program
        // exponentially, so stop at a size no real formula comes near.
        if (m_f.m_code.size() >= 65536)
            Fail("formula too long");
        m_f.m_code.push_back(Formula::Instr{op, arg, v});
        switch (op) {
        case Formula::PushConst:
        case Formula::PushVar:
            ++m_depth;
            break;
        case Formula::JumpIfFalse:
            --m_depth;
            break;
        default:
            if (Formula::IsBinary(op))
                --m_depth;
        }
        if (m_depth > static_cast<int>(m_f.m_maxStack))
            m_f.m_maxStack = static_cast<size_t>(m_depth);
    }

    void ParseTernary()
    {
        Guard g(*this);
        ParseBinary(0);
        if (IsSym("?")) {
            Next();
            // Both jumps are emitted without a target and filled in once it is known. "c ? 1 : 2"
            // becomes 0 push c, 1 jump to 4 if false, 2 push 1, 3 jump to 5, 4 push 2. The second
            // branch is again a full conditional, so "a ? b : c ? d : e" groups to the right.
            const size_t jf = m_f.m_code.size();
            Emit(Formula::JumpIfFalse);
            ParseTernary();
            if (!IsSym(":"))
                Fail("expected ':'");
            Next();
            const size_t j = m_f.m_code.size();
            Emit(Formula::Jump);
            --m_depth; // only one branch leaves its value
            m_f.m_code[jf].arg = static_cast<int32_t>(m_f.m_code.size());
            ParseTernary();
            m_f.m_code[j].arg = static_cast<int32_t>(m_f.m_code.size());
        }
    }

    // Higher numbers bind tighter. As in C, comparisons bind tighter than the bit operators, so "a
    // & 1 = 1" means a & (1 = 1). Symbols that are no binary operator, such as "?", ":" and ",",
    // give -1, which ends the loop in ParseBinary().
    static int Precedence(const std::string& op)
    {
        if (op == "||")
            return 1;
        if (op == "&&")
            return 2;
        if (op == "|")
            return 3;
        if (op == "^")
            return 4;
        if (op == "&")
            return 5;
        if (op == "=" || op == "<>")
            return 6;
        if (op == "<" || op == ">" || op == "<=" || op == ">=")
            return 7;
        if (op == "<<" || op == ">>")
            return 8;
        if (op == "+" || op == "-")
            return 9;
        if (op == "*" || op == "/" || op == "%")
            return 10;
        if (op == "**")
            return 11;
        return -1;
    }

    // Covers the same operators as Precedence(), and a new one has to be added to both; otherwise
    // it would end at the final return and be compiled as an addition.
    static Formula::Op BinaryOp(const std::string& op)
    {
        static const std::pair<const char*, Formula::Op> table[] = {
            {"||", Formula::LogOr}, {"&&", Formula::LogAnd}, {"|", Formula::BitOr}, {"^", Formula::BitXor},
            {"&", Formula::BitAnd}, {"=", Formula::Eq},      {"<>", Formula::Ne},   {"<", Formula::Lt},
            {">", Formula::Gt},     {"<=", Formula::Le},     {">=", Formula::Ge},   {"<<", Formula::Shl},
            {">>", Formula::Shr},   {"+", Formula::Add},     {"-", Formula::Sub},   {"*", Formula::Mul},
            {"/", Formula::Div},    {"%", Formula::Mod},     {"**", Formula::Pow}};
        for (const auto& entry : table)
            if (op == entry.first)
                return entry.second;
        return Formula::Add;
    }

    // Precedence climbing; ** is right-associative.
    void ParseBinary(int minPrec)
    {
        // ParseUnary() also takes any power that follows the operand, so the loop starts behind
        // it.
        ParseUnary();
        for (;;) {
            if (m_tok.kind != Token::Sym)
                return;
            const int prec = Precedence(m_tok.text);
            if (prec < 0 || prec < minPrec)
                return;
            const std::string op = m_tok.text;
            Next();
            // Asking for one level more on the right makes equal operators group to the left:
            // 8-3-2 is (8-3)-2 = 3.
            ParseBinary(op == "**" ? prec : prec + 1);
            Emit(BinaryOp(op));
        }
    }

    void ParseUnary()
    {
        // Guarded as well as ParseTernary(), because a run of signs such as "----1" recurses here
        // without passing through it.
        Guard g(*this);
        if (IsSym("-") || IsSym("+") || IsSym("!") || IsSym("~")) {
            const std::string op = m_tok.text;
            Next();
            ParseUnary();
            // The operator follows its operand in the program. A unary plus emits nothing.
            if (op == "-")
                Emit(Formula::Neg);
            else if (op == "!")
                Emit(Formula::Not);
            else if (op == "~")
                Emit(Formula::BitNot);
            return;
        }
        ParsePower();
    }

    // Binds tighter than the unary operators on its left: -2**2 is -(2**2).
    void ParsePower()
    {
        ParsePrimary();
        if (IsSym("**")) {
            Next();
            // Taking the exponent through ParseUnary() permits 2**-1 and groups to the right:
            // 2**3**2 is 2**9 = 512.
            ParseUnary();
            Emit(Formula::Pow);
        }
    }

    void ParsePrimary()
    {
        switch (m_tok.kind) {
        case Token::Num:
            Emit(Formula::PushConst, 0, m_tok.value);
            Next();
            return;
        // Parentheses emit nothing; their effect lies in the order of the instructions.
        case Token::LParen:
            Next();
            ParseTernary();
            if (m_tok.kind != Token::RParen)
                Fail("expected ')'");
            Next();
            return;
        case Token::Ident:
            ParseIdentifier();
            return;
        case Token::End:
            Fail("unexpected end");
        default:
            Fail("unexpected '" + m_tok.text + "'");
        }
    }

    void ParseIdentifier()
    {
        // Constants, expressions and variables are looked up by the exact spelling, functions and
        // the built-in PI and E by the upper-case form.
        const std::string name = m_tok.text;
        std::string upper = name;
        // ASCII only: a Turkish locale would leave 'i' as it is.
        for (char& c : upper)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        Next();
        // The parenthesis decides: a name followed by one is looked up among the functions and
        // nowhere else, so a variable may still be called SIN.
        if (m_tok.kind == Token::LParen) {
            static const std::pair<const char*, Formula::Op> functions[] = {
                {"SGN", Formula::FnSgn},     {"NEG", Formula::FnNeg},   {"ATAN", Formula::FnAtan},
                {"COS", Formula::FnCos},     {"SIN", Formula::FnSin},   {"TAN", Formula::FnTan},
                {"ABS", Formula::FnAbs},     {"EXP", Formula::FnExp},   {"LN", Formula::FnLn},
                {"LG", Formula::FnLg},       {"SQRT", Formula::FnSqrt}, {"TRUNC", Formula::FnTrunc},
                {"FLOOR", Formula::FnFloor}, {"CEIL", Formula::FnCeil}, {"ROUND", Formula::FnRound},
                {"ASIN", Formula::FnAsin},   {"ACOS", Formula::FnAcos}};
            for (const auto& fn : functions) {
                if (upper == fn.first) {
                    Next();
                    ParseTernary();
                    // ROUND alone takes a second argument, the number of decimal places; it is
                    // pushed last and so becomes the right operand of RoundTo.
                    if (fn.second == Formula::FnRound && IsSym(",")) {
                        Next();
                        ParseTernary();
                        Emit(Formula::RoundTo);
                    } else {
                        Emit(fn.second);
                    }
                    if (m_tok.kind != Token::RParen)
                        Fail("expected ')' after " + upper);
                    Next();
                    return;
                }
            }
            Fail("unknown function '" + name + "'");
        }
        // Constants come first, then named expressions, then variables. An earlier kind hides a
        // later one of the same name.
        const auto constant = m_constants.find(name);
        if (constant != m_constants.end()) {
            Emit(Formula::PushConst, 0, constant->second);
            return;
        }
        const auto expr = m_expressions.find(name);
        if (expr != m_expressions.end()) {
            // Holds the names being expanded right now. Direct and indirect self-reference fail
            // here, while using a name twice in a row is fine, as it is erased after each
            // expansion.
            if (!m_expanding.insert(name).second)
                Fail("expression '" + name + "' refers to itself");
            // Parse the sub-expression in place.
            const std::string savedSrc = m_src;
            // The lookahead has already moved past the name, so source, position and token must be
            // restored together for the outer text to go on where it stopped.
            const size_t savedPos = m_pos;
            const Token savedTok = m_tok;
            m_src = expr->second;
            m_pos = 0;
            Next();
            // Parsed as a complete formula of its own, so the expression acts as if in
            // parentheses: with X defined as "a+b", "2*X" is 2*(a+b).
            ParseTernary();
            if (m_tok.kind != Token::End)
                Fail("unexpected '" + m_tok.text + "' in expression '" + name + "'");
            m_src = savedSrc;
            m_pos = savedPos;
            m_tok = savedTok;
            m_expanding.erase(name);
            return;
        }
        // Declared names win over the built-in constants (a variable may be
        // called E).
        const int index = m_resolve ? m_resolve(name) : -1;
        // The resolver's index becomes the argument of PushVar; a negative one, or no resolver at
        // all, means that the name is not a variable.
        if (index >= 0) {
            Emit(Formula::PushVar, index);
            return;
        }
        if (upper == "PI") {
            Emit(Formula::PushConst, 0, Number::Float(M_PI));
            return;
        }
        if (upper == "E") {
            Emit(Formula::PushConst, 0, Number::Float(M_E));
            return;
        }
        Fail("unknown variable '" + name + "'");
    }

    // Counts the active calls of ParseTernary() and ParseUnary() together, to stop before deep
    // input exhausts the call stack. A pair of parentheses costs two, so a number inside 99 pairs
    // passes and one inside 100 fails.
    struct Guard
    {
        explicit Guard(FormulaParser& p) : parser(p)
        {
            if (++parser.m_nesting > 200)
                parser.Fail("nested too deeply");
        }
        ~Guard() { --parser.m_nesting; }
        FormulaParser& parser;
    };

    Formula& m_f;
    const Formula::Resolver& m_resolve;
    const Formula::Macros& m_expressions;
    const std::map<std::string, Number>& m_constants;
    std::string m_src;
    size_t m_pos = 0;
    Token m_tok;
    // Stack height after the instructions emitted so far; Emit() derives m_maxStack from it.
    int m_depth = 0;
    int m_nesting = 0;
    std::set<std::string> m_expanding;
};

// Replaces the earlier program. If the parser throws, the new text and a partial program remain,
// so the formula needs a successful Parse before it is used.
void Formula::Parse(const std::string& text, bool floatMode, const Resolver& resolve, const Macros& expressions,
                    const std::map<std::string, Number>& constants)
{
    m_code.clear();
    m_text = text;
    m_float = floatMode;
    m_maxStack = 0;
    FormulaParser parser(*this, resolve, expressions, constants);
    parser.Run(text);
    // Makes the integer constants doubles, so that in float mode "1/2" is 0.5 and not the integer
    // quotient 0.
    if (floatMode) {
        for (Instr& in : m_code)
            if (in.op == PushConst && !in.value.isFloat)
                in.value = Number::Float(static_cast<double>(in.value.i));
    }
}

// Gives the indices in program order and with repeats: "a + b*a" yields a, b, a.
std::vector<int> Formula::Variables() const
{
    std::vector<int> vars;
    for (const Instr& in : m_code)
        if (in.op == PushVar)
            vars.push_back(in.arg);
    return vars;
}

namespace {

// NaN counts as true, since it differs from zero.
inline bool Truth(const Number& n) { return n.isFloat ? n.d != 0.0 : n.i != 0; }

// Signed overflow is undefined in C++, so integer operations compute in uint64_t and come back
// through here, keeping the low 64 bits.
int64_t Wrap(uint64_t v) { return static_cast<int64_t>(v); }

} // namespace

Number Formula::Apply(Op op, Number a, Number b, bool)
{
    // One double operand is enough to make the operation a double one.
    const bool useFloat = a.isFloat || b.isFloat;
    switch (op) {
    case RoundTo: {
        // Shifts the wanted digits before the decimal point, rounds and shifts back. For
        // ROUND(2.346, 2) the scale is 100, 234.6 becomes 235 and the result 2.35. Negative places
        // round to tens, hundreds and so on.
        const double x = a.AsDouble();
        const double scale = std::pow(10.0, static_cast<double>(b.AsInt()));
        const double scaled = x * scale;
        // Finer than a double holds: nothing to round; coarser than the
        // largest double: nothing is left.
        if (!std::isfinite(scaled))
            return Number::Float(x);
        if (scale == 0.0)
            return Number::Float(0.0);
        return Number::Float(std::round(scaled) / scale);
    }
    // Both sides have been computed by now, as the parser emits no jump for && or ||. "b <> 0 && a
    // / b" still divides by zero with integers; "b <> 0 ? a / b : 0" does not.
    case LogAnd:
        return Number::Int(Truth(a) && Truth(b));
    case LogOr:
        return Number::Int(Truth(a) || Truth(b));
    case BitAnd:
    case BitOr:
    case BitXor:
    case Shl:
    case Shr: {
        // Double operands lose their fraction and are clamped by AsInt(); the result is turned
        // back into a double at the end.
        const int64_t x = a.AsInt();
        const int64_t y = b.AsInt();
        // Shift counts outside 0 to 63 are undefined in C++ and get fixed results: 0 for a left
        // shift, and for a right shift the sign alone, so -8 >> 70 is -1.
        int64_t r = 0;
        if (op == BitAnd)
            r = x & y;
        else if (op == BitOr)
            r = x | y;
        else if (op == BitXor)
            r = x ^ y;
        else if (op == Shl)
            r = (y < 0 || y > 63) ? 0 : Wrap(static_cast<uint64_t>(x) << y);
        else
            r = (y < 0 || y > 63) ? (x < 0 ? -1 : 0) : (x >> y);
        return useFloat ? Number::Float(static_cast<double>(r)) : Number::Int(r);
    }
    // Comparisons give the integer 0 or 1, also for doubles. Two integers are compared as such,
    // since beyond 2^53 a double could make different ones equal.
    case Eq:
        return Number::Int(useFloat ? a.AsDouble() == b.AsDouble() : a.i == b.i);
    case Ne:
        return Number::Int(useFloat ? a.AsDouble() != b.AsDouble() : a.i != b.i);
    case Lt:
        return Number::Int(useFloat ? a.AsDouble() < b.AsDouble() : a.i < b.i);
    case Gt:
        return Number::Int(useFloat ? a.AsDouble() > b.AsDouble() : a.i > b.i);
    case Le:
        return Number::Int(useFloat ? a.AsDouble() <= b.AsDouble() : a.i <= b.i);
    case Ge:
        return Number::Int(useFloat ? a.AsDouble() >= b.AsDouble() : a.i >= b.i);
    default:
        break;
    }
    if (useFloat) {
        const double x = a.AsDouble();
        const double y = b.AsDouble();
        switch (op) {
        case Add:
            return Number::Float(x + y);
        case Sub:
            return Number::Float(x - y);
        case Mul:
            return Number::Float(x * y);
        // Dividing by zero gives an infinity or NaN here, whereas the integer division below
        // throws.
        case Div:
            return Number::Float(x / y);
        case Mod:
            return Number::Float(std::fmod(x, y));
        case Pow:
            return Number::Float(std::pow(x, y));
        default:
            return Number::Float(0);
        }
    }
    const int64_t x = a.i;
    const int64_t y = b.i;
    switch (op) {
    case Add:
        return Number::Int(Wrap(static_cast<uint64_t>(x) + static_cast<uint64_t>(y)));
    case Sub:
        return Number::Int(Wrap(static_cast<uint64_t>(x) - static_cast<uint64_t>(y)));
    case Mul:
        return Number::Int(Wrap(static_cast<uint64_t>(x) * static_cast<uint64_t>(y)));
    case Div:
    case Mod:
        if (y == 0)
            throw std::domain_error("division by zero");
        // The true quotient, 2^63, does not fit, and the processor may trap on this division or
        // its remainder. The quotient wraps to x itself and the remainder is 0.
        if (x == std::numeric_limits<int64_t>::min() && y == -1)
            return Number::Int(op == Div ? x : 0);
        // Rounds towards zero, so -7 / 2 is -3 and -7 % 2 is -1.
        return Number::Int(op == Div ? x / y : x % y);
    case Pow: {
        // A negative power gives a double even for two integers: 2**-1 is 0.5.
        if (y < 0)
            return Number::Float(std::pow(static_cast<double>(x), static_cast<double>(y)));
        uint64_t r = 1, base = static_cast<uint64_t>(x);
        // Wraps like the other integer operations; at most 63 steps.
        for (int64_t e = y; e > 0; e >>= 1) {
            // Squares the base once per bit of the exponent and multiplies it in where the bit is
            // set. For 3**5, r becomes 3, the base goes through 9 to 81, and r ends as 3 * 81 =
            // 243.
            if (e & 1)
                r *= base;
            base *= base;
        }
        return Number::Int(Wrap(r));
    }
    default:
        return Number::Int(0);
    }
}

// Operations with one operand. Signs, bits and roundings keep an integer an integer, Not gives 0
// or 1, and the mathematical functions at the end give a double in any case.
Number Formula::Apply1(Op op, Number a, bool)
{
    switch (op) {
    case Neg:
    case FnNeg:
        // The smallest integer has no positive counterpart and stays as it is; FnAbs below does
        // the same.
        return a.isFloat ? Number::Float(-a.d) : Number::Int(Wrap(0 - static_cast<uint64_t>(a.i)));
    case Not:
        return Number::Int(!Truth(a));
    case BitNot:
        // A double is cut to an integer first: ~5.7 becomes ~5, which is -6, and is returned as a
        // double.
        return a.isFloat ? Number::Float(static_cast<double>(~a.AsInt())) : Number::Int(~a.i);
    case FnSgn:
        // NaN is neither above nor below zero, so its sign is 0.
        if (a.isFloat)
            return Number::Float(a.d > 0 ? 1.0 : a.d < 0 ? -1.0 : 0.0);
        return Number::Int(a.i > 0 ? 1 : a.i < 0 ? -1 : 0);
    case FnAbs:
        return a.isFloat ? Number::Float(std::fabs(a.d))
                         : Number::Int(a.i < 0 ? Wrap(0 - static_cast<uint64_t>(a.i)) : a.i);
    case FnTrunc:
        // Integers have no fraction and are returned untouched, here and in the next three cases,
        // which keeps large ones exact.
        return a.isFloat ? Number::Float(std::trunc(a.d)) : a;
    case FnFloor:
        return a.isFloat ? Number::Float(std::floor(a.d)) : a;
    case FnCeil:
        return a.isFloat ? Number::Float(std::ceil(a.d)) : a;
    case FnRound:
        return a.isFloat ? Number::Float(std::round(a.d)) : a;
    default:
        break;
    }
    // Arguments outside a function's domain do not throw; SQRT(-1), for instance, gives NaN.
    const double x = a.AsDouble();
    switch (op) {
    case FnAtan:
        return Number::Float(std::atan(x));
    case FnCos:
        return Number::Float(std::cos(x));
    case FnSin:
        return Number::Float(std::sin(x));
    case FnTan:
        return Number::Float(std::tan(x));
    case FnExp:
        return Number::Float(std::exp(x));
    case FnLn:
        return Number::Float(std::log(x));
    case FnLg:
        return Number::Float(std::log10(x));
    case FnSqrt:
        return Number::Float(std::sqrt(x));
    case FnAsin:
        return Number::Float(std::asin(x));
    case FnAcos:
        return Number::Float(std::acos(x));
    default:
        return a;
    }
}

} // namespace Detail
} // namespace GenApi
