#pragma once

#include <cstddef>

// Fixed-size slots for the objects of one class, cut from 64 KiB blocks: opening a long log
// costs a few dozen allocations instead of one a record. Each object is still created with new
// and destroyed with delete by whoever owns it. A freed slot is taken again by the next object;
// the blocks stay for that, so the pool holds as much as the most records of its class that
// were alive at once. The program has one thread, and so do its pools.
class CObjectPool {
public:
    static constexpr std::size_t blockSize = 64 * 1024;

    explicit constexpr CObjectPool(std::size_t objectSize,
                                   std::size_t alignment = alignof(std::max_align_t))
        : m_nSlotSize((objectSize + alignment - 1) / alignment * alignment) {}
    CObjectPool(const CObjectPool&) = delete;
    CObjectPool& operator=(const CObjectPool&) = delete;

    // Throws std::bad_alloc.
    void* Allocate();
    void Free(void* p) noexcept;

    // Blocks taken from the heap so far.
    int GetBlockCount() const { return m_nBlocks; }

private:
    struct Block {
        Block* pNext;
    };
    static constexpr std::size_t kHeaderSize = alignof(std::max_align_t);

    void NewBlock();

    std::size_t m_nSlotSize;
    void* m_pFree = nullptr;         // freed slots, each holding the next
    unsigned char* m_pCut = nullptr; // the next slot never handed out
    std::size_t m_nLeft = 0;         // slots left to cut from the newest block
    Block* m_pBlocks = nullptr;
    int m_nBlocks = 0;
};
