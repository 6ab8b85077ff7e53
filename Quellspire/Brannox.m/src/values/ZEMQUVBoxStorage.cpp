// The storage of the boxes (fast paths in ZEMQUVBoxStorage.h). A block freed
// on another thread joins that thread's list. Slabs are kept for the life of
// the process, listed so that they stay reachable.
#include "values/ZEMQUVBoxStorage.h"

#include <mutex>
#include <vector>

#include "ZEMBoxingOf.h"

namespace ZEMQUVBoxStorage {
#if ZEMQUV_BOX_STORAGE_POOLED
__attribute__((tls_model("initial-exec"))) constinit thread_local FreeBlock* t_free[kClasses] = {};
__attribute__((tls_model("initial-exec"))) constinit thread_local char* t_next[kClasses] = {};
__attribute__((tls_model("initial-exec"))) constinit thread_local char* t_end[kClasses] = {};

namespace {
constexpr std::size_t kSlabBytes = 16 * 1024;

char* NewSlab()
{
  static std::mutex* s_pMutex = new std::mutex();
  static std::vector<void*>* s_pSlabs = new std::vector<void*>();
  void* slab = ::operator new(kSlabBytes);
  std::lock_guard<std::mutex> lock(*s_pMutex);
  s_pSlabs->push_back(slab);
  return static_cast<char*>(slab);
}
} // namespace

void* Carve(std::size_t i_class)
{
  const std::size_t bytes = (i_class + 1) * kGrain;
  if (static_cast<std::size_t>(t_end[i_class] - t_next[i_class]) < bytes) {
    t_next[i_class] = NewSlab();
    t_end[i_class] = t_next[i_class] + kSlabBytes;
  }
  void* block = t_next[i_class];
  t_next[i_class] += bytes;
  return block;
}
#endif
} // namespace ZEMQUVBoxStorage

void* ZEMQUVBoxAllocate(std::size_t i_size) { return ZEMQUVBoxStorage::Allocate(i_size); }
void ZEMQUVBoxFree(void* i_pBlock, std::size_t i_size) { ZEMQUVBoxStorage::Free(i_pBlock, i_size); }
