// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/ObjectPool.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

class CArchive;
class CObject;

// The run-time class of an object: its name and schema number as a log file carries them, and
// how to create a default one by name.
struct CRuntimeClass {
    // Decides whether the constructor registers the class for FromName.
    enum Kind { dynamic, serializable };

    CRuntimeClass(const char* name, std::uint16_t schema, CObject* (*create)(), Kind kind);

    // The pointer is kept, not the text, so the name must outlive this object; the macros pass a
    // string literal.
    const char* m_lpszClassName;
    std::uint16_t m_wSchema;
    // Returns a new object that the caller must delete.
    CObject* (*m_pfnCreateObject)();

    CObject* CreateObject() const { return m_pfnCreateObject(); }

    // Only classes declared serializable are found: nothing else may be created from a file.
    static const CRuntimeClass* FromName(std::string_view name);
};

class CObject {
public:
    virtual const CRuntimeClass* GetRuntimeClass() const = 0;
    // Virtual so that deleting through a CObject pointer reaches the operator delete of the real
    // class, with its real size; the pool relies on that size.
    virtual ~CObject() = default;
    virtual void Serialize(CArchive&) {}

    // True only for exactly this class: base classes are not searched, so an object of a derived
    // class with its own run-time class answers false for its base.
    bool IsKindOf(const CRuntimeClass* pClass) const { return GetRuntimeClass() == pClass; }
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNCREATE(class_name)                                                              \
public:                                                                                            \
    static const CRuntimeClass class##class_name;                                                  \
    static CObject* CreateObject();                                                                \
    const CRuntimeClass* GetRuntimeClass() const override;

// A class whose objects a file can create: they come from a pool of their own.
#define DECLARE_SERIAL(class_name)                                                                 \
    DECLARE_DYNCREATE(class_name)                                                                  \
    static void* operator new(std::size_t size);                                                   \
    static void operator delete(void* p, std::size_t size) noexcept;

#define TRESSLIN_IMPLEMENT_CLASS(class_name, schema, kind)                                         \
    CObject* class_name::CreateObject() {                                                          \
        return new class_name;                                                                     \
    }                                                                                              \
    const CRuntimeClass class_name::class##class_name {                                            \
#class_name, schema, &class_name::CreateObject, kind                                       \
    };                                                                                             \
    const CRuntimeClass* class_name::GetRuntimeClass() const {                                     \
        return &class##class_name;                                                                 \
    }

#define IMPLEMENT_DYNCREATE(class_name)                                                            \
    TRESSLIN_IMPLEMENT_CLASS(class_name, 0xFFFF, CRuntimeClass::dynamic)
// Objects of exactly this class come from its pool; those of a derived class, from the heap.
#define IMPLEMENT_SERIAL(class_name, schema)                                                       \
    TRESSLIN_IMPLEMENT_CLASS(class_name, schema, CRuntimeClass::serializable)                      \
    static constinit CObjectPool class_name##Pool{sizeof(class_name), alignof(class_name)};        \
    void* class_name::operator new(std::size_t size) {                                             \
        return size == sizeof(class_name) ? class_name##Pool.Allocate() : ::operator new(size);    \
    }                                                                                              \
    void class_name::operator delete(void* p, std::size_t size) noexcept {                         \
        if (size == sizeof(class_name))                                                            \
            class_name##Pool.Free(p);                                                              \
        else                                                                                       \
            ::operator delete(p);                                                                  \
    }
