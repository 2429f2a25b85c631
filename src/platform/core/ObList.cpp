// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/ObList.h"

#include <utility>

CObject* CObList::GetHead() const {
    return m_pHead ? m_pHead->data : nullptr;
}

CObject* CObList::GetTail() const {
    return m_pTail ? m_pTail->data : nullptr;
}

POSITION CObList::InsertBefore(POSITION pos, CObject* pObject) {
    if (!pos)
        return AddTail(pObject);
    // Allocated before any link changes, so that a std::bad_alloc leaves the list as it was.
    CObListNode* node = NewNode(pos, pos->pPrev, pObject);
    if (pos->pPrev)
        pos->pPrev->pNext = node;
    else
        m_pHead = node;
    pos->pPrev = node;
    ++m_nCount;
    return node;
}

void CObList::SetAt(POSITION pos, CObject* pObject) {
    pos->data = pObject;
}

// The search begins after startAfter, so passing the last result back finds the next duplicate.
POSITION CObList::Find(const CObject* pObject, POSITION startAfter) const {
    for (POSITION pos = startAfter ? startAfter->pNext : m_pHead; pos; pos = pos->pNext) {
        if (pos->data == pObject)
            return pos;
    }
    return nullptr;
}

void CObList::RemoveAt(POSITION pos) {
    if (pos->pPrev)
        pos->pPrev->pNext = pos->pNext;
    else
        m_pHead = pos->pNext;
    if (pos->pNext)
        pos->pNext->pPrev = pos->pPrev;
    else
        m_pTail = pos->pPrev;
    // Unlinked first: the pool writes its own link into a freed slot, over the node's.
    FreeNode(pos);
    --m_nCount;
}

CObject* CObList::RemoveTail() {
    if (!m_pTail)
        return nullptr;
    CObject* pObject = m_pTail->data;
    RemoveAt(m_pTail);
    return pObject;
}

void CObList::RemoveAll() {
    for (CObListNode* node = m_pHead; node;) {
        // Read before the node is freed, for the same reason.
        CObListNode* next = node->pNext;
        FreeNode(node);
        node = next;
    }
    m_pHead = m_pTail = nullptr;
    m_nCount = 0;
}

void CObList::Swap(CObList& other) noexcept {
    std::swap(m_pHead, other.m_pHead);
    std::swap(m_pTail, other.m_pTail);
    std::swap(m_nCount, other.m_nCount);
}
