#pragma once
// The box storage's fast paths, inlined into the boxes' operator new and
// delete (every box class is defined in this library). Blocks of 8 to 64
// bytes, by steps of 8, come from the calling thread's free list, refilled
// from slabs; other sizes, and every size when built with the address
// sanitizer, come from the global heap.
#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define ZEMQUV_BOX_STORAGE_POOLED 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZEMQUV_BOX_STORAGE_POOLED 0
#endif
#endif
#ifndef ZEMQUV_BOX_STORAGE_POOLED
#define ZEMQUV_BOX_STORAGE_POOLED 1
#endif

namespace ZEMQUVBoxStorage {
constexpr std::size_t kGrain = 8;
constexpr std::size_t kClasses = 8;
constexpr std::size_t kLargest = kGrain * kClasses;

struct FreeBlock
{
  FreeBlock* next;
};

#if ZEMQUV_BOX_STORAGE_POOLED
// Initial-exec: one load from the thread pointer per access. The lists are
// small enough for the static TLS space the loader keeps for libraries
// loaded late.
// Arrays of plain pointers, zero at thread start: no initialisation call on
// access. t_free: the free lists; t_next, t_end: the rest of the current slab.
extern __attribute__((tls_model("initial-exec"))) constinit thread_local FreeBlock* t_free[kClasses];
extern __attribute__((tls_model("initial-exec"))) constinit thread_local char* t_next[kClasses];
extern __attribute__((tls_model("initial-exec"))) constinit thread_local char* t_end[kClasses];

// The block of size class i_class from a new slab or the rest of the current one.
void* Carve(std::size_t i_class);

inline void* Allocate(std::size_t i_size)
{
  if (i_size == 0 || i_size > kLargest) return ::operator new(i_size);
  const std::size_t c = (i_size - 1) / kGrain;
  if (FreeBlock* block = t_free[c]) {
    t_free[c] = block->next;
    return block;
  }
  return Carve(c);
}

inline void Free(void* i_pBlock, std::size_t i_size)
{
  if (!i_pBlock) return;
  if (i_size == 0 || i_size > kLargest) {
    ::operator delete(i_pBlock);
    return;
  }
  auto* block = static_cast<FreeBlock*>(i_pBlock);
  const std::size_t c = (i_size - 1) / kGrain;
  block->next = t_free[c];
  t_free[c] = block;
}
#else
inline void* Allocate(std::size_t i_size) { return ::operator new(i_size); }
inline void Free(void* i_pBlock, std::size_t) { ::operator delete(i_pBlock); }
#endif
} // namespace ZEMQUVBoxStorage
