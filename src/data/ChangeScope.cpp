// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ChangeScope.h"

#include "data/TresslinDoc.h"

CChangeScope::CChangeScope(CTresslinDoc& doc, unsigned nNameId)
    : m_doc(doc), m_nNameId(nNameId), m_before(doc.StateBytes()) {}

CChangeScope::~CChangeScope() {
    m_doc.RecordChange(m_nNameId, m_before, m_note);
}
