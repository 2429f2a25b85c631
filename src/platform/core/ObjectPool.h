// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define TRESSLIN_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TRESSLIN_ASAN 1
#endif
#endif
#ifdef TRESSLIN_ASAN
#include <sanitizer/asan_interface.h>
#endif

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
    void* Allocate() {
        void* p = m_pFree;
        if (!p)
            return Cut();
        Unpoison(p, m_nSlotSize);
        m_pFree = *static_cast<void**>(p);
        return p;
    }
    void Free(void* p) noexcept {
        if (!p)
            return;
        CheckHandedOut(p);
        *static_cast<void**>(p) = m_pFree;
        m_pFree = p;
        Poison(p, m_nSlotSize);
    }

    // Blocks taken from the heap so far.
    int GetBlockCount() const { return m_nBlocks; }

private:
    struct Block {
        Block* pNext;
    };
    static constexpr std::size_t kHeaderSize = alignof(std::max_align_t);

    // A slot never handed out, from the newest block or a new one.
    void* Cut();

    // A slot not handed out is poisoned, so that the sanitizer catches a record used after its
    // delete; deleting one twice stops the program.
    static void Poison([[maybe_unused]] void* p, [[maybe_unused]] std::size_t n) {
#ifdef TRESSLIN_ASAN
        ASAN_POISON_MEMORY_REGION(p, n);
#endif
    }
    static void Unpoison([[maybe_unused]] void* p, [[maybe_unused]] std::size_t n) {
#ifdef TRESSLIN_ASAN
        ASAN_UNPOISON_MEMORY_REGION(p, n);
#endif
    }
    static void CheckHandedOut([[maybe_unused]] void* p) {
#ifdef TRESSLIN_ASAN
        if (__asan_address_is_poisoned(p))
            __builtin_trap();
#endif
    }

    std::size_t m_nSlotSize;
    void* m_pFree = nullptr;         // freed slots, each holding the next
    unsigned char* m_pCut = nullptr; // the next slot never handed out
    std::size_t m_nLeft = 0;         // slots left to cut from the newest block
    Block* m_pBlocks = nullptr;
    int m_nBlocks = 0;
};
