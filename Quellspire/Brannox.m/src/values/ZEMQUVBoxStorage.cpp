// The storage of the boxes. Every access by name makes one box and drops it:
// blocks of 8 to 64 bytes (by steps of 8) come from a free list of the
// calling thread, refilled from slabs carved in order. A block freed on
// another thread joins that thread's list. Slabs are kept for the life of the
// process, listed so that they stay reachable.
//
// Built with the address sanitizer, every block comes from the global heap, so
// that the sanitizer still sees each box's lifetime.
#include <cstddef>
#include <mutex>
#include <new>
#include <vector>

#include "ZEMBoxingOf.h"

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

namespace {
constexpr std::size_t kGrain = 8;
constexpr std::size_t kClasses = 8;
constexpr std::size_t kLargest = kGrain * kClasses;
constexpr std::size_t kSlabBytes = 16 * 1024;

struct FreeBlock
{
  FreeBlock* next;
};

struct ThreadLists
{
  FreeBlock* free[kClasses] = {};
  char* next[kClasses] = {};
  char* end[kClasses] = {};
};

#if ZEMQUV_BOX_STORAGE_POOLED
// Initial-exec: one load from the thread pointer per access. The lists are
// small enough for the static TLS space the loader keeps for libraries
// loaded late.
__attribute__((tls_model("initial-exec"))) thread_local ThreadLists t_lists;

char* NewSlab()
{
  static std::mutex* s_pMutex = new std::mutex();
  static std::vector<void*>* s_pSlabs = new std::vector<void*>();
  void* slab = ::operator new(kSlabBytes);
  std::lock_guard<std::mutex> lock(*s_pMutex);
  s_pSlabs->push_back(slab);
  return static_cast<char*>(slab);
}

std::size_t ClassOf(std::size_t i_size) { return (i_size - 1) / kGrain; }
#endif
} // namespace

void* ZEMQUVBoxAllocate(std::size_t i_size)
{
#if ZEMQUV_BOX_STORAGE_POOLED
  if (i_size == 0 || i_size > kLargest) return ::operator new(i_size);
  const std::size_t c = ClassOf(i_size);
  ThreadLists& lists = t_lists;
  if (FreeBlock* block = lists.free[c]) {
    lists.free[c] = block->next;
    return block;
  }
  const std::size_t bytes = (c + 1) * kGrain;
  if (static_cast<std::size_t>(lists.end[c] - lists.next[c]) < bytes) {
    lists.next[c] = NewSlab();
    lists.end[c] = lists.next[c] + kSlabBytes;
  }
  void* block = lists.next[c];
  lists.next[c] += bytes;
  return block;
#else
  return ::operator new(i_size);
#endif
}

void ZEMQUVBoxFree(void* i_pBlock, std::size_t i_size)
{
  if (!i_pBlock) return;
#if ZEMQUV_BOX_STORAGE_POOLED
  if (i_size == 0 || i_size > kLargest) {
    ::operator delete(i_pBlock);
    return;
  }
  ThreadLists& lists = t_lists;
  auto* block = static_cast<FreeBlock*>(i_pBlock);
  const std::size_t c = ClassOf(i_size);
  block->next = lists.free[c];
  lists.free[c] = block;
#else
  (void)i_size;
  ::operator delete(i_pBlock);
#endif
}
