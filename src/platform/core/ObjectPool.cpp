#include "platform/core/ObjectPool.h"

#include <new>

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

namespace {

// A slot not handed out is poisoned, so that the sanitizer catches a record used after its
// delete; deleting one twice stops the program.
void Poison([[maybe_unused]] void* p, [[maybe_unused]] std::size_t n) {
#ifdef TRESSLIN_ASAN
    ASAN_POISON_MEMORY_REGION(p, n);
#endif
}

void Unpoison([[maybe_unused]] void* p, [[maybe_unused]] std::size_t n) {
#ifdef TRESSLIN_ASAN
    ASAN_UNPOISON_MEMORY_REGION(p, n);
#endif
}

void CheckHandedOut([[maybe_unused]] void* p) {
#ifdef TRESSLIN_ASAN
    if (__asan_address_is_poisoned(p))
        __builtin_trap();
#endif
}

} // namespace

void CObjectPool::NewBlock() {
    auto* block = static_cast<Block*>(::operator new(blockSize));
    block->pNext = m_pBlocks;
    m_pBlocks = block;
    ++m_nBlocks;
    m_pCut = reinterpret_cast<unsigned char*>(block) + kHeaderSize;
    m_nLeft = (blockSize - kHeaderSize) / m_nSlotSize;
    Poison(m_pCut, blockSize - kHeaderSize);
}

void* CObjectPool::Allocate() {
    if (void* p = m_pFree) {
        Unpoison(p, m_nSlotSize);
        m_pFree = *static_cast<void**>(p);
        return p;
    }
    if (m_nLeft == 0)
        NewBlock();
    void* p = m_pCut;
    m_pCut += m_nSlotSize;
    --m_nLeft;
    Unpoison(p, m_nSlotSize);
    return p;
}

void CObjectPool::Free(void* p) noexcept {
    if (!p)
        return;
    CheckHandedOut(p);
    *static_cast<void**>(p) = m_pFree;
    m_pFree = p;
    Poison(p, m_nSlotSize);
}
