// SwissKnife formulas: parsed once into a postfix program, evaluated on a
// small value stack. Integer formulas compute in int64 until a float
// literal, a float variable or a function brings in a double; float
// formulas compute in double throughout (bit operators on the integer part).
#pragma once

#include <GenICam/GCString.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace GenApi {
namespace Detail {

// strtod as in the "C" locale: descriptions, formulas and feature files write
// a decimal point whatever locale the process runs in.
double StrToDouble(const char* text, char** end);

struct Number
{
    bool isFloat = false;
    int64_t i = 0;
    double d = 0.0;

    static Number Int(int64_t v) { return Number{false, v, 0.0}; }
    static Number Float(double v) { return Number{true, 0, v}; }
    double AsDouble() const { return isFloat ? d : static_cast<double>(i); }
    int64_t AsInt() const;
};

class Formula
{
public:
    // Resolves an identifier: returns a variable index >= 0, or -1 when the
    // name is unknown (then the parse fails). Called once per occurrence.
    using Resolver = std::function<int(const std::string& name)>;
    // Named sub-expressions (<Expression Name=...>) and constants.
    using Macros = std::map<std::string, std::string>;

    Formula() = default;
    // Throws std::runtime_error with a message on syntax errors.
    void Parse(const std::string& text, bool floatMode, const Resolver& resolve, const Macros& expressions = {},
               const std::map<std::string, Number>& constants = {});

    // Evaluates with variables read through the callback.
    template <class ReadVar>
    Number Evaluate(ReadVar&& read) const;

    const std::string& Text() const { return m_text; }
    bool Empty() const { return m_code.empty(); }
    // The variable indices the program reads.
    std::vector<int> Variables() const;

    enum Op : uint8_t
    {
        PushConst,
        PushVar,
        Neg,
        Not,
        BitNot,
        // Binary operators, Add to RoundTo: two operands, one result.
        Add,
        Sub,
        Mul,
        Div,
        Mod,
        Pow,
        Shl,
        Shr,
        BitAnd,
        BitOr,
        BitXor,
        LogAnd,
        LogOr,
        Eq,
        Ne,
        Lt,
        Gt,
        Le,
        Ge,
        RoundTo, // ROUND(x, n): x rounded to n decimal places
        JumpIfFalse,
        Jump,
        FnSgn,
        FnNeg,
        FnAtan,
        FnCos,
        FnSin,
        FnTan,
        FnAbs,
        FnExp,
        FnLn,
        FnLg,
        FnSqrt,
        FnTrunc,
        FnFloor,
        FnCeil,
        FnRound,
        FnAsin,
        FnAcos
    };
    struct Instr
    {
        Op op;
        int32_t arg = 0; // variable index or jump target
        Number value;
    };

    static bool IsBinary(Op op) { return op >= Add && op <= RoundTo; }
    static Number Apply(Op op, Number a, Number b, bool floatMode);
    static Number Apply1(Op op, Number a, bool floatMode);

private:
    std::vector<Instr> m_code;
    std::string m_text;
    bool m_float = false;
    size_t m_maxStack = 0;
    friend class FormulaParser;
};

template <class ReadVar>
Number Formula::Evaluate(ReadVar&& read) const
{
    Number stackBuffer[32];
    std::vector<Number> heap;
    Number* stack = stackBuffer;
    if (m_maxStack > 32) {
        heap.resize(m_maxStack);
        stack = heap.data();
    }
    size_t sp = 0;
    const size_t n = m_code.size();
    for (size_t pc = 0; pc < n; ++pc) {
        const Instr& in = m_code[pc];
        switch (in.op) {
        case PushConst:
            stack[sp++] = in.value;
            break;
        case PushVar: {
            Number v = read(in.arg);
            if (m_float && !v.isFloat)
                v = Number::Float(static_cast<double>(v.i));
            stack[sp++] = v;
            break;
        }
        case JumpIfFalse: {
            const Number c = stack[--sp];
            if (c.isFloat ? c.d == 0.0 : c.i == 0)
                pc = static_cast<size_t>(in.arg) - 1;
            break;
        }
        case Jump:
            pc = static_cast<size_t>(in.arg) - 1;
            break;
        default:
            if (IsBinary(in.op)) {
                const Number b = stack[--sp];
                stack[sp - 1] = Apply(in.op, stack[sp - 1], b, m_float);
            } else {
                stack[sp - 1] = Apply1(in.op, stack[sp - 1], m_float);
            }
            break;
        }
    }
    return sp ? stack[sp - 1] : Number::Int(0);
}

} // namespace Detail
} // namespace GenApi
