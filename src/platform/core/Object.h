#pragma once

#include <cstdint>
#include <string_view>

class CArchive;
class CObject;

// The run-time class of an object: its name and schema number as a log file carries them, and
// how to create a default one by name.
struct CRuntimeClass {
    enum Kind { dynamic, serializable };

    CRuntimeClass(const char* name, std::uint16_t schema, CObject* (*create)(), Kind kind);

    const char* m_lpszClassName;
    std::uint16_t m_wSchema;
    CObject* (*m_pfnCreateObject)();

    CObject* CreateObject() const { return m_pfnCreateObject(); }

    // Only classes declared serializable are found: nothing else may be created from a file.
    static const CRuntimeClass* FromName(std::string_view name);
};

class CObject {
public:
    virtual const CRuntimeClass* GetRuntimeClass() const = 0;
    virtual ~CObject() = default;
    virtual void Serialize(CArchive&) {}

    bool IsKindOf(const CRuntimeClass* pClass) const { return GetRuntimeClass() == pClass; }
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNCREATE(class_name)                                                              \
public:                                                                                            \
    static const CRuntimeClass class##class_name;                                                  \
    static CObject* CreateObject();                                                                \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_SERIAL(class_name) DECLARE_DYNCREATE(class_name)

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
#define IMPLEMENT_SERIAL(class_name, schema)                                                       \
    TRESSLIN_IMPLEMENT_CLASS(class_name, schema, CRuntimeClass::serializable)
