// Smart (non-owning) pointers to node interfaces. Assigning a node of
// another kind gives an invalid pointer; dereferencing an invalid pointer
// throws LogicalErrorException "NULL pointer dereferenced".
#pragma once

#include <GenApi/Interfaces.h>
#include <GenICam/GCException.h>

namespace GenApi {

[[noreturn]] void ThrowNullPointerDereferenced();

// Holds a bare address and never deletes it. The interfaces keep their destructors protected, so
// the node has to outlive each pointer to it.
template <class T>
class CPointer
{
public:
    CPointer() noexcept = default;
    CPointer(std::nullptr_t) noexcept {}
    CPointer(T* p) noexcept : m_p(p) {}
    // Taken only when U* does not convert to T* by itself, for example INode* to IInteger*. The
    // dynamic_cast then looks for the T interface in the same node object and yields null if the
    // node's kind lacks it. Convertible types use the T* constructor and need no run-time check.
    template <class U, class = std::enable_if_t<!std::is_convertible<U*, T*>::value>>
    CPointer(U* p) : m_p(p ? dynamic_cast<T*>(p) : nullptr)
    {}
    template <class U>
    CPointer(const CPointer<U>& other) : CPointer(static_cast<U*>(other))
    {}

    CPointer& operator=(T* p) noexcept
    {
        m_p = p;
        return *this;
    }
    // Goes through a temporary so that assignment follows the same cast rules as construction; a
    // failed cast replaces the old target with null.
    template <class U>
    CPointer& operator=(U* p)
    {
        *this = CPointer(p);
        return *this;
    }

    T* operator->() const
    {
        if (!m_p)
            ThrowNullPointerDereferenced();
        return m_p;
    }
    T& operator*() const
    {
        if (!m_p)
            ThrowNullPointerDereferenced();
        return *m_p;
    }
    // Unlike the two dereference operators, this hands out null without throwing, which lets a
    // pointer be tested in a condition or passed to helpers such as IsReadable that accept null.
    operator T*() const noexcept { return m_p; }
    T* get() const noexcept { return m_p; }
    bool IsValid() const noexcept { return m_p != nullptr; }

private:
    T* m_p = nullptr;
};

using CBasePtr = CPointer<IBase>;
using CNodePtr = CPointer<INode>;
using CValuePtr = CPointer<IValue>;
using CIntegerPtr = CPointer<IInteger>;
using CFloatPtr = CPointer<IFloat>;
using CBooleanPtr = CPointer<IBoolean>;
using CCommandPtr = CPointer<ICommand>;
using CStringPtr = CPointer<IString>;
using CEnumerationPtr = CPointer<IEnumeration>;
using CEnumEntryPtr = CPointer<IEnumEntry>;
using CCategoryPtr = CPointer<ICategory>;
using CRegisterPtr = CPointer<IRegister>;
using CPortPtr = CPointer<IPort>;
using CSelectorPtr = CPointer<ISelector>;

} // namespace GenApi
