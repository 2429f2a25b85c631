// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/ObjectPool.h"

#include <new>

class CObject;

struct CObListNode {
    CObListNode* pNext;
    CObListNode* pPrev;
    CObject* data;
};
using POSITION = CObListNode*;

// A doubly linked list of object pointers with positions. It does not own what it points to:
// the document destroys its records in DeleteContents. Nodes come from one pool for all lists,
// so a long list costs a few allocations, not one a record.
class CObList {
public:
    CObList() = default;
    CObList(const CObList&) = delete;
    CObList& operator=(const CObList&) = delete;
    ~CObList() { RemoveAll(); }

    int GetCount() const { return m_nCount; }
    bool IsEmpty() const { return m_nCount == 0; }

    POSITION GetHeadPosition() const { return m_pHead; }
    POSITION GetTailPosition() const { return m_pTail; }
    CObject* GetHead() const;
    CObject* GetTail() const;

    // Return the record at pos and move pos to the next (previous) position, or null at the end.
    CObject*& GetNext(POSITION& pos) {
        CObListNode* node = pos;
        pos = node->pNext;
        return node->data;
    }
    CObject* GetNext(POSITION& pos) const {
        CObListNode* node = pos;
        pos = node->pNext;
        return node->data;
    }
    CObject*& GetPrev(POSITION& pos) {
        CObListNode* node = pos;
        pos = node->pPrev;
        return node->data;
    }
    CObject* GetPrev(POSITION& pos) const {
        CObListNode* node = pos;
        pos = node->pPrev;
        return node->data;
    }
    CObject*& GetAt(POSITION pos) { return pos->data; }
    CObject* GetAt(POSITION pos) const { return pos->data; }

    // Allocating operations throw std::bad_alloc and leave the list as it was.
    POSITION AddTail(CObject* pObject) {
        CObListNode* node = NewNode(nullptr, m_pTail, pObject);
        if (m_pTail)
            m_pTail->pNext = node;
        else
            m_pHead = node;
        m_pTail = node;
        ++m_nCount;
        return node;
    }
    POSITION InsertBefore(POSITION pos, CObject* pObject);
    void SetAt(POSITION pos, CObject* pObject);
    POSITION Find(const CObject* pObject, POSITION startAfter = nullptr) const;
    void RemoveAt(POSITION pos);
    CObject* RemoveTail();
    void RemoveAll();
    // Exchanges the contents of two lists; positions stay valid and follow their records.
    void Swap(CObList& other) noexcept;

private:
    static CObListNode* NewNode(CObListNode* pNext, CObListNode* pPrev, CObject* pObject) {
        return new (s_nodes.Allocate()) CObListNode{pNext, pPrev, pObject};
    }
    static void FreeNode(CObListNode* node) { s_nodes.Free(node); }

    // The nodes of every list.
    static constinit inline CObjectPool s_nodes{sizeof(CObListNode), alignof(CObListNode)};

    POSITION m_pHead = nullptr;
    POSITION m_pTail = nullptr;
    int m_nCount = 0;
};
