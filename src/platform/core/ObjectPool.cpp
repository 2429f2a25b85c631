// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/ObjectPool.h"

#include <new>

void* CObjectPool::Cut() {
    if (m_nLeft == 0) {
        auto* block = static_cast<Block*>(::operator new(blockSize));
        block->pNext = m_pBlocks;
        m_pBlocks = block;
        ++m_nBlocks;
        m_pCut = reinterpret_cast<unsigned char*>(block) + kHeaderSize;
        // With a 16-byte header and 48-byte slots, 65520 / 48 gives 1365 slots.
        m_nLeft = (blockSize - kHeaderSize) / m_nSlotSize;
        Poison(m_pCut, blockSize - kHeaderSize);
    }
    void* p = m_pCut;
    m_pCut += m_nSlotSize;
    --m_nLeft;
    Unpoison(p, m_nSlotSize);
    return p;
}
