// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/Object.h"

#include <vector>

namespace {

std::vector<const CRuntimeClass*>& SerializableClasses() {
    // Made on first use, so it exists whichever source file's class objects are constructed first.
    static std::vector<const CRuntimeClass*> classes;
    return classes;
}

} // namespace

CRuntimeClass::CRuntimeClass(const char* name, std::uint16_t schema, CObject* (*create)(),
                             Kind kind)
    : m_lpszClassName(name), m_wSchema(schema), m_pfnCreateObject(create) {
    if (kind == serializable)
        SerializableClasses().push_back(this);
}

const CRuntimeClass* CRuntimeClass::FromName(std::string_view name) {
    for (const CRuntimeClass* pClass : SerializableClasses()) {
        if (name == pClass->m_lpszClassName)
            return pClass;
    }
    return nullptr;
}
