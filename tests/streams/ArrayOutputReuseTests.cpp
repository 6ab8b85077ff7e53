// Memory output streams made one after another: the array a stream leaves
// behind serves the next one on the same thread, without changing what a
// stream reports of its sizes or what it holds.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "ZEMQUVArrayOutputStream.h"
#include "ZEMQUVCodedOutputStream.h"

namespace {

std::vector<unsigned char> Pattern(int i_count, unsigned char i_seed)
{
  std::vector<unsigned char> bytes(static_cast<size_t>(i_count));
  for (int i = 0; i < i_count; ++i) bytes[static_cast<size_t>(i)] = static_cast<unsigned char>(i_seed + i * 7);
  return bytes;
}

std::vector<unsigned char> Held(const ZEMQUVArrayOutputStream& i_out)
{
  int size = 0;
  const unsigned char* array = i_out.GetArray(size);
  return std::vector<unsigned char>(array, array + size);
}

TEST(ArrayOutputReuse, TheNextStreamTakesTheLeftArrayAndKeepsItsOwnSizes)
{
  const unsigned char* left = nullptr;
  {
    ZEMQUVArrayOutputStream first(4096);
    const auto bytes = Pattern(3000, 1);
    ASSERT_EQ(1, first.Write(bytes.data(), 3000));
    left = first.GetArray();
  }
  ZEMQUVArrayOutputStream next(100);
  const auto bytes = Pattern(5000, 9);
  ASSERT_EQ(1, next.Write(bytes.data(), 10));
  EXPECT_EQ(left, next.GetArray()) << "the array left by the first stream is reused";
  // Sizes follow the stream's own rule, not the reused block's.
  EXPECT_EQ(100, next.GetAllocatedSize());
  ASSERT_EQ(1, next.Write(bytes.data() + 10, 4990));
  EXPECT_EQ(5000, next.GetAllocatedSize());
  EXPECT_EQ(bytes, Held(next));
}

TEST(ArrayOutputReuse, ALeftArrayTooSmallIsNotTakenAndCodedWritesStayExact)
{
  {
    ZEMQUVArrayOutputStream small(8);
    const unsigned char b = 1;
    ASSERT_EQ(1, small.Write(&b, 1));
  }
  ZEMQUVArrayOutputStream big(1 << 16);
  {
    ZEMQUVCodedOutputStream coded(&big);
    for (unsigned long long v = 0; v < 20000; v += 3) coded.WriteVarUInt64(v * 977);
  }
  ZEMQUVArrayOutputStream reference(1);
  {
    ZEMQUVCodedOutputStream coded(&reference);
    for (unsigned long long v = 0; v < 20000; v += 3) coded.WriteVarUInt64(v * 977);
  }
  EXPECT_EQ(Held(reference), Held(big));
  EXPECT_EQ(1 << 16, big.GetAllocatedSize());
}

// Streams made and dropped on other threads: each thread frees what it kept
// when it ends (a leak check run sees nothing left), also for a stream that
// dies during the thread's own exit.
TEST(ArrayOutputReuse, ThreadsFreeTheirLeftArrayWhenTheyEnd)
{
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([t] {
      // Made before the thread keeps any array, so destroyed after it freed it.
      thread_local ZEMQUVArrayOutputStream last(64);
      for (int round = 0; round < 50; ++round) {
        ZEMQUVArrayOutputStream out(1000 * (t + 1));
        const auto bytes = Pattern(1500 * (round % 5 + 1), static_cast<unsigned char>(t));
        out.Write(bytes.data(), static_cast<int>(bytes.size()));
        if (Held(out) != bytes) ADD_FAILURE() << "thread " << t << " round " << round;
      }
      const unsigned char b = 5;
      last.Write(&b, 1);
    });
  for (auto& thread : threads) thread.join();
}

} // namespace
