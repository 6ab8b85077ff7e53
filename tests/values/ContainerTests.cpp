// The UI core's container templates: array growth, element life, bad
// indexes and their report texts, and the hash map's entries, iteration and
// key hashing.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "ZEMBaseUnknown_var.h"
#include "ZEMQUVArray.h"
#include "ZEMQUVConstArray.h"
#include "ZEMQUVDynArray.h"
#include "ZEMQUVHashMap.h"
#include "ZEMQUVHashMapFunctions.h"
#include "ZEMQUVTestSupport.h"
#include "ZEMString.h"
#include "ZEMUnicodeString.h"

namespace {

// An element whose arrays may hold at most 8 elements: reaching the largest
// size is then cheap to test.
struct SmallLimited
{
  int value = -1;
};

// An element whose storage allocation fails while s_failAllocation is set.
struct FailingAlloc
{
  static inline bool s_failAllocation = false;
  int value = 0;

  // A new (std::nothrow) FailingAlloc[n] expression looks in the class first, so this overload
  // replaces the global one. It is noexcept, so a null result makes the whole expression yield
  // null and no element is constructed. The switch affects allocation only: the operators below
  // free memory whether it is set or not.
  static void* operator new[](std::size_t i_size, const std::nothrow_t& i_tag) noexcept
  {
    return s_failAllocation ? nullptr : ::operator new[](i_size, i_tag);
  }
  static void operator delete[](void* i_p) noexcept { ::operator delete[](i_p); }
  static void operator delete[](void* i_p, const std::nothrow_t&) noexcept { ::operator delete[](i_p); }
};

// Sets FailingAlloc's failure switch for one scope.
struct FailAllocations
{
  FailAllocations() { FailingAlloc::s_failAllocation = true; }
  ~FailAllocations() { FailingAlloc::s_failAllocation = false; }
};

} // namespace

// The specialization must stand in the namespace of the primary template, which is why the unnamed
// namespace is closed before it and opened again after it. It must also come before the first use
// of ZEMQUVArray or ZEMQUVDynArray with SmallLimited, since that use would instantiate the general
// value.
template <> inline constexpr int ZEMQUVArrayMaxCapacity<SmallLimited> = 8;

namespace {

// Reports are compared as whole strings, so spacing counts: the read check has no blanks around
// its operators, while the remove check below has them.
const char* const kReadReport = "(i_index>=0 && i_index<_length)|";
const char* const kRemoveReport = "(i_index >=0 && i_index < _length)|";
const char* const kCapacityReport = "i_capacity > _length|";

// Adopt takes over the reference the new object starts with instead of adding one. A fresh
// component therefore has a count of 1, the baseline for every reference count expected below.
ZEMBaseUnknown_var NewComponent()
{
  return ZEMBaseUnknown_var::Adopt(new ZEMBaseUnknown);
}

// Reads only up to GetLength, so elements left behind in vacated slots never show up in the
// result.
std::vector<int> Values(const ZEMQUVConstArray<int>& i_array)
{
  std::vector<int> out;
  for (int i = 0; i < i_array.GetLength(); ++i)
    out.push_back(i_array[i]);
  return out;
}

bool EndsWith(const std::string& i_text, const std::string& i_end)
{
  // The length test must come first. For a text of 1 character and an ending of 2, the unsigned
  // subtraction 1 - 2 would wrap to a huge position and compare would throw std::out_of_range.
  return i_text.size() >= i_end.size() && i_text.compare(i_text.size() - i_end.size(), i_end.size(), i_end) == 0;
}

// ---------------------------------------------------------------- arrays

TEST(ArrayGrowth, AppendingGrowsToTwiceTheNeededLength)
{
  // Appended count -> capacity afterwards (1, 4, 10, 22, 46, ...).
  const struct
  {
    // A full array of length n grows to 2 x (n + 1), except that an empty one grows to 1. Five
    // appends go 0 -> 1, then 1 -> 2 x 2 = 4, then 4 -> 2 x 5 = 10. The pairs sit on both sides of
    // each step: 4 appended still fit in 4, 5 need 10.
    int appended, capacity;
  } cases[] = {{1, 1}, {2, 4}, {3, 4}, {4, 4}, {5, 10}, {10, 10}, {11, 22}, {22, 22}, {23, 46}, {47, 94}};
  for (const auto& c : cases) {
    ZEMQUVDynArray<int> array;
    for (int i = 0; i < c.appended; ++i)
      array.Append(i);
    EXPECT_EQ(array.GetCapacity(), c.capacity) << c.appended << " appended";
    EXPECT_EQ(array.GetLength(), c.appended);
    std::vector<int> expected;
    for (int i = 0; i < c.appended; ++i)
      expected.push_back(i);
    EXPECT_EQ(Values(array), expected);
  }
}

TEST(ArrayGrowth, GrownCapacityIsComputedWithoutOverflow)
{
  // (length, capacity, largest size) -> capacity wanted for one more element.
  const struct
  {
    // The rows around 2^30 mark the overflow edge. For length 2^30 - 2 the result is 2 x (2^30 -
    // 1) = INT_MAX - 1, which still fits; one element more would give 2^31, so the largest size is
    // answered instead. In the last row 10 comes back for length 10: a result not above the length
    // is how the function says that there is no room to grow.
    int length, capacity, max, grown;
  } cases[] = {
      {0, 0, INT_MAX, 1},
      {1, 1, INT_MAX, 4},
      {4, 10, INT_MAX, 10}, // room left: no growth
      {(1 << 30) - 2, (1 << 30) - 2, INT_MAX, 2 * ((1 << 30) - 1)},
      {(1 << 30) - 1, (1 << 30) - 1, INT_MAX, INT_MAX}, // 2 x 2^30 would wrap to a negative size
      {(1 << 30), (1 << 30), INT_MAX, INT_MAX},
      {INT_MAX - 1, INT_MAX - 1, INT_MAX, INT_MAX},
      {INT_MAX, INT_MAX, INT_MAX, INT_MAX}, // not above the length: cannot grow
      {9, 10, 10, 10},
      {10, 10, 10, 10},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ZEMQUVArrayGrownCapacity(c.length, c.capacity, c.max), c.grown) << c.length << "/" << c.capacity;
}

TEST_F(ZEMQUVReportTest, AppendBeyondTheLargestSizeIsReportedAndDropped)
{
  ZEMQUVDynArray<SmallLimited> array;
  for (int i = 0; i < 8; ++i)
    array.Append(SmallLimited{i});
  EXPECT_EQ(array.GetCapacity(), 8); // 1, 4, then 10 clamped to the largest size
  EXPECT_TRUE(reports.Texts().empty());

  // At length 8 the wanted capacity is clamped to 8, and 8 > 8 fails the check, so the element is
  // dropped. Reserve(100) is refused with the same text, which makes three reports for three
  // calls.
  array.Append(SmallLimited{8});
  array.Append(SmallLimited{9});
  array.Reserve(100);
  EXPECT_EQ(reports.Texts(), (std::vector<std::string>(3, kCapacityReport)));
  EXPECT_EQ(array.GetLength(), 8);
  EXPECT_EQ(array.GetCapacity(), 8);
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(array[i].value, i);

  // Removing makes room again.
  reports.Clear();
  // Removal keeps the capacity of 8, so the next append finds a free slot at index 7 and does not
  // have to grow.
  array.RemoveAt(0);
  array.Append(SmallLimited{42});
  EXPECT_TRUE(reports.Texts().empty());
  EXPECT_EQ(array.GetLength(), 8);
  EXPECT_EQ(array[7].value, 42);
}

TEST_F(ZEMQUVReportTest, FailedStorageAllocationKeepsTheArrayAsItWas)
{
  ZEMQUVDynArray<FailingAlloc> array;
  // Stored before the switch is set, so the array enters the failing scope with one element in a
  // block of one and has something to lose.
  array.Append(FailingAlloc{7});
  {
    FailAllocations fail;
    array.Append(FailingAlloc{8}); // needs growth from 1 to 4
    array.Reserve(20);
    // A constructor whose allocation fails still leaves a usable, empty array with capacity 0. The
    // copy below likewise ends with length 0 although its source has one element; a length of 1
    // without storage would make later reads go astray.
    ZEMQUVDynArray<FailingAlloc> sized(5);
    ZEMQUVDynArray<FailingAlloc> copy(array);
    EXPECT_EQ(sized.GetCapacity(), 0);
    EXPECT_EQ(copy.GetLength(), 0);
    EXPECT_EQ(copy.GetCapacity(), 0);
  }
  // One report for each failed allocation: Append, Reserve, the sized constructor and the copy
  // constructor.
  EXPECT_EQ(reports.Texts(), (std::vector<std::string>(4, "plNewArray|")));
  EXPECT_EQ(reports.Reports()[0].kind, ZEMQUVCheckKind::Pointer);
  EXPECT_EQ(array.GetLength(), 1);
  EXPECT_EQ(array.GetCapacity(), 1);
  EXPECT_EQ(array[0].value, 7);

  // The same append now succeeds, which shows that the earlier failure left the array able to
  // grow.
  array.Append(FailingAlloc{8});
  EXPECT_EQ(array.GetLength(), 2);
  EXPECT_EQ(array[1].value, 8);
}

TEST_F(ZEMQUVReportTest, CapacityAtConstructionAndReserve)
{
  ZEMQUVDynArray<int> empty(0);
  EXPECT_EQ(empty.GetCapacity(), 0);
  ZEMQUVDynArray<int> sized(5);
  EXPECT_EQ(sized.GetCapacity(), 5);
  EXPECT_EQ(sized.GetLength(), 0);
  EXPECT_TRUE(reports.Texts().empty());

  // A negative size fails the check, as -3 > 0 is false, and leaves an empty array. Zero would
  // fail that comparison too, yet the constructor accepts it above without a report.
  ZEMQUVDynArray<int> negative(-3);
  EXPECT_EQ(negative.GetCapacity(), 0);
  EXPECT_EQ(negative.GetLength(), 0);
  EXPECT_EQ(reports.Texts(), std::vector<std::string>{kCapacityReport});
  // The report names the header in which the check stands, not the source file of the caller.
  EXPECT_TRUE(EndsWith(reports.Reports()[0].file, "ZEMQUVConstArray.h"));

  // Reserve not above the length keeps the storage; above it reallocates,
  // also to a smaller block.
  reports.Clear();
  for (int i = 0; i < 3; ++i)
    sized.Append(i);
  // The length is 3, so 3 > 3 fails and is reported even though the array already has room for 3
  // elements. Reserve(4) further down passes, because the request is compared with the length and
  // not with the present capacity of 5.
  sized.Reserve(3);
  sized.Reserve(-1);
  EXPECT_EQ(reports.Texts(), (std::vector<std::string>{kCapacityReport, kCapacityReport}));
  EXPECT_EQ(sized.GetCapacity(), 5);
  sized.Reserve(4);
  EXPECT_EQ(sized.GetCapacity(), 4);
  sized.Reserve(50);
  EXPECT_EQ(sized.GetCapacity(), 50);
  EXPECT_EQ(Values(sized), (std::vector<int>{0, 1, 2}));
  // Growth goes on from the length, not the capacity.
  ZEMQUVDynArray<int> full(2);
  // The third append finds 2 of 2 slots used and asks for 2 x (2 + 1) = 6.
  full.Append(1);
  full.Append(2);
  full.Append(3);
  EXPECT_EQ(full.GetCapacity(), 6);
}

TEST_F(ZEMQUVReportTest, BadIndexesAnswerTheDefaultElementAndReport)
{
  ZEMQUVArray<ZEMUnicodeString> array;
  array.Append("a");
  array.Append("b");
  const ZEMQUVConstArray<ZEMUnicodeString>& view = array;

  // With two elements, 2 is the first index past the end. INT_MIN and INT_MAX catch index
  // arithmetic that would wrap before the check.
  for (int index : {-1, 2, 3, INT_MIN, INT_MAX}) {
    reports.Clear();
    EXPECT_TRUE(view[index].IsNull()) << index;
    // The non-const operator must answer a reference even for a bad index, so it refers to an
    // element outside the array. What is written there may reach neither the array nor the next
    // bad read. The view, the slot and the read after the write make the three reports expected
    // below.
    ZEMUnicodeString& slot = array[index];
    EXPECT_TRUE(slot.IsNull());
    slot = "written through a bad index";
    EXPECT_TRUE(array[index].IsNull()); // each bad read answers a fresh default element
    EXPECT_EQ(reports.Texts(), (std::vector<std::string>(3, kReadReport))) << index;
    EXPECT_EQ(reports.Reports()[0].kind, ZEMQUVCheckKind::True);
    EXPECT_TRUE(EndsWith(reports.Reports()[0].file, "ZEMQUVConstArray.h"));
  }
  EXPECT_EQ(array.GetLength(), 2);
  EXPECT_EQ(array[0], ZEMUnicodeString("a"));
  EXPECT_EQ(array[1], ZEMUnicodeString("b"));

  ZEMQUVDynArray<int*> pointers;
  // The default element is value-initialized: a built-in type gives null or 0, never an
  // indeterminate value.
  EXPECT_EQ(pointers[0], nullptr);
  ZEMQUVDynArray<int> numbers;
  EXPECT_EQ(numbers[0], 0);
}

TEST_F(ZEMQUVReportTest, RemoveAtShiftsLaterElementsOrReportsABadIndex)
{
  ZEMQUVDynArray<int> array;
  for (int i = 0; i < 5; ++i)
    array.Append(i * 10);
  for (int index : {-1, 5, INT_MAX})
    array.RemoveAt(index);
  EXPECT_EQ(reports.Texts(), (std::vector<std::string>(3, kRemoveReport)));
  EXPECT_EQ(Values(array), (std::vector<int>{0, 10, 20, 30, 40}));

  array.RemoveAt(1);
  EXPECT_EQ(Values(array), (std::vector<int>{0, 20, 30, 40}));
  array.RemoveAt(3);
  EXPECT_EQ(Values(array), (std::vector<int>{0, 20, 30}));
  array.RemoveAt(0);
  EXPECT_EQ(Values(array), (std::vector<int>{20, 30}));
  // Five appends led to capacity 10, and three removals did not shrink it.
  EXPECT_EQ(array.GetCapacity(), 10);

  ZEMQUVDynArray<int> empty;
  reports.Clear();
  empty.RemoveAt(0);
  EXPECT_EQ(reports.Texts(), std::vector<std::string>{kRemoveReport});
}

TEST(ArrayElementLife, VacatedSlotsKeepTheirReferencesUntilReusedOrDestroyed)
{
  // Each case builds an array holding x (and y), acts on it and answers the
  // reference counts of x and y; the test's own smart pointers count one each.
  struct Case
  {
    const char* name;
    // Runs while the array is alive. The counts in xRefs and yRefs are read right after it, before
    // the array is destroyed, and include the one reference held by the test's own pointer.
    std::function<void(ZEMQUVDynArray<ZEMBaseUnknown_var>&, const ZEMBaseUnknown_var&, const ZEMBaseUnknown_var&)> act;
    int xRefs, yRefs;
  };
  const Case cases[] = {
      {"appended",
       [](auto& a, auto& x, auto& y) {
         a.Append(x);
         a.Append(y);
       },
       2, 2},
      {"last removed: the slot keeps it",
       [](auto& a, auto& x, auto&) {
         a.Append(x);
         // RemoveAt lowers the length but does not clear the slot, so x is still held twice: by
         // the test and by slot 0, which is now unused.
         a.RemoveAt(0);
       },
       2, 1},
      {"first removed: y shifted down and kept in the vacated slot",
       [](auto& a, auto& x, auto& y) {
         // Removing index 0 copies y over x in slot 0 and leaves the old y in slot 1. So x drops
         // to 1, and y is at 1 + 2 = 3.
         a.Append(x);
         a.Append(y);
         a.RemoveAt(0);
       },
       1, 3},
      {"vacated slot overwritten",
       [](auto& a, auto& x, auto& y) {
         a.Append(x);
         a.RemoveAt(0);
         a.Append(y);
       },
       1, 2},
      {"growth copies only the used slots",
       [](auto& a, auto& x, auto& y) {
         // After the removal slot 1 still holds y. Reserve moves to a new block, takes over slot 0
         // only and destroys the old block, which releases y.
         a.Append(x);
         a.Append(y);
         a.RemoveAt(1);
         a.Reserve(10);
       },
       2, 1},
      {"assigned from another array",
       [](auto& a, auto& x, auto&) {
         a.Append(x);
         a.RemoveAt(0);
         a = ZEMQUVDynArray<ZEMBaseUnknown_var>();
       },
       1, 1},
      {"removed then emptied",
       [](auto& a, auto& x, auto&) {
         // Unlike RemoveAt, RemoveAll also releases what the vacated slots still hold.
         a.Append(x);
         a.RemoveAt(0);
         a.RemoveAll();
       },
       1, 1},
  };
  for (const Case& c : cases) {
    // Fresh components for each case keep the counts of one case from leaking into the next.
    ZEMBaseUnknown_var x = NewComponent(), y = NewComponent();
    {
      ZEMQUVDynArray<ZEMBaseUnknown_var> array;
      c.act(array, x, y);
      EXPECT_EQ(x->GetRefCount(), c.xRefs) << c.name;
      EXPECT_EQ(y->GetRefCount(), c.yRefs) << c.name;
    }
    EXPECT_EQ(x->GetRefCount(), 1) << c.name << ": destroyed array";
    EXPECT_EQ(y->GetRefCount(), 1) << c.name << ": destroyed array";
  }
}

TEST(ArrayCopy, CopyAndAssignmentTakeCapacityAndUsedElementsOnly)
{
  ZEMBaseUnknown_var x = NewComponent(), y = NewComponent();
  ZEMQUVDynArray<ZEMBaseUnknown_var> source;
  for (int i = 0; i < 3; ++i)
    source.Append(x);
  source.Append(y);
  source.RemoveAt(3); // y stays in the vacated slot
  ASSERT_EQ(y->GetRefCount(), 2);

  // x is held 4 times before the copy, by the test and three slots of source, and the copy adds 3
  // to make 7. A count of 3 for y would mean that the vacated slot had been copied as well.
  ZEMQUVDynArray<ZEMBaseUnknown_var> copy(source);
  EXPECT_EQ(copy.GetLength(), 3);
  EXPECT_EQ(copy.GetCapacity(), source.GetCapacity());
  EXPECT_EQ(y->GetRefCount(), 2); // vacated slots are not copied
  EXPECT_EQ(x->GetRefCount(), 7);

  ZEMQUVDynArray<ZEMBaseUnknown_var> target;
  // Gives target an element to lose: y rises to 3 here, and the assignment must bring it back to
  // 2. The capacity of 4 checked below is that of source, as target had only 1.
  target.Append(y);
  target = source;
  EXPECT_EQ(target.GetLength(), 3);
  EXPECT_EQ(target.GetCapacity(), 4);
  EXPECT_EQ(y->GetRefCount(), 2);

  ZEMQUVDynArray<ZEMBaseUnknown_var>& alias = target;
  // Self-assignment must not release the storage before copying from it, or the elements would be
  // lost.
  target = alias;
  EXPECT_EQ(target.GetLength(), 3);
  EXPECT_EQ(target[0], x);

  // Copies are independent.
  copy.RemoveAt(0);
  // The copy is now x, x, y. Index 2 of source still being x shows that the two do not share a
  // block.
  copy.Append(y);
  EXPECT_EQ(source.GetLength(), 3);
  EXPECT_EQ(source[2], x);

  // A ZEMQUVArray is read through the view, and copied into one.
  ZEMQUVArray<int> numbers;
  numbers.Append(4);
  numbers.Append(5);
  const ZEMQUVConstArray<int>& view = numbers;
  ZEMQUVConstArray<int> constCopy(view);
  EXPECT_EQ(Values(constCopy), (std::vector<int>{4, 5}));
  int sum = 0;
  for (int v : view)
    sum += v;
  EXPECT_EQ(sum, 9);
}

TEST(ArrayAppend, AppendingOneOfItsOwnElementsWhileGrowing)
{
  // The argument array[0] refers into the block that growth replaces. Append must finish copying
  // that element before the old block is released, or it would read a destroyed string. This
  // happens twice here, at lengths 1 and 4.
  ZEMQUVDynArray<ZEMUnicodeString> array;
  array.Append("first, long enough to live on the heap");
  for (int i = 0; i < 6; ++i)
    array.Append(array[0]); // grows at 1, 4 and beyond
  ASSERT_EQ(array.GetLength(), 7);
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(array[i], ZEMUnicodeString("first, long enough to live on the heap"));
}

TEST(ArrayMove, MoveTakesTheStorageAndEmptiesTheSource)
{
  ZEMQUVDynArray<int> source;
  for (int i = 0; i < 5; ++i)
    source.Append(i);
  ZEMQUVDynArray<int> moved(std::move(source));
  EXPECT_EQ(Values(moved), (std::vector<int>{0, 1, 2, 3, 4}));
  // A capacity of 10 rather than 5 shows that the block itself changed hands. The source is left
  // with length and capacity 0, a valid empty array that can be appended to again.
  EXPECT_EQ(moved.GetCapacity(), 10);
  EXPECT_EQ(source.GetLength(), 0); // NOLINT(bugprone-use-after-move): the moved-from state is defined
  EXPECT_EQ(source.GetCapacity(), 0);
  source.Append(9);
  EXPECT_EQ(Values(source), std::vector<int>{9});
}

// -------------------------------------------------------------- hash map

TEST_F(ZEMQUVReportTest, HashMapSetReplaceLocateAndRemove)
{
  ZEMBaseUnknown_var first = NewComponent(), second = NewComponent();
  ZEMQUVHashMap<ZEMUnicodeString, ZEMBaseUnknown_var> map;

  // Set answers 1 when it adds an entry and 0 when it replaces the value of an existing key.
  // Callers can tell the two apart, and GetSize grows only in the first case.
  EXPECT_EQ(map.Set("Width", first), 1);
  EXPECT_EQ(first->GetRefCount(), 2);
  EXPECT_EQ(map.Set("Height", first), 1);
  EXPECT_EQ(map.GetSize(), 2);
  EXPECT_EQ(first->GetRefCount(), 3);

  EXPECT_EQ(map.Set("Width", second), 0); // replaced: the old value loses its reference
  EXPECT_EQ(first->GetRefCount(), 2);
  EXPECT_EQ(second->GetRefCount(), 2);
  EXPECT_EQ(map.GetSize(), 2);
  // Locate answers a pointer to the stored value, or null for an unknown key, so it has to be
  // checked before it is dereferenced.
  ASSERT_NE(map.Locate("Width"), nullptr);
  EXPECT_EQ(*map.Locate("Width"), second);
  EXPECT_EQ(map.Contains("Height"), 1);
  EXPECT_EQ(map.Contains("Depth"), 0);
  EXPECT_EQ(map.Locate("Depth"), nullptr);

  const ZEMQUVConstHashMap<ZEMUnicodeString, ZEMBaseUnknown_var>& view = map;
  ASSERT_NE(view.Locate("Height"), nullptr);
  EXPECT_EQ(*view.Locate("Height"), first);

  EXPECT_EQ(map.Remove("Depth"), 0);
  EXPECT_EQ(map.Remove("Width"), 1);
  EXPECT_EQ(second->GetRefCount(), 1);
  EXPECT_EQ(map.Contains("Width"), 0);
  EXPECT_EQ(map.Remove("Width"), 0);
  EXPECT_EQ(map.GetSize(), 1);

  // A value changed through Locate is the stored one.
  *map.Locate("Height") = second;
  EXPECT_EQ(first->GetRefCount(), 1);
  EXPECT_EQ(*view.Locate("Height"), second);
  EXPECT_TRUE(reports.Texts().empty());
}

TEST(HashMap, DestructionAndRemoveAllReleaseEveryEntry)
{
  ZEMBaseUnknown_var value = NewComponent();
  {
    ZEMQUVHashMap<ZEMUnicodeString, ZEMBaseUnknown_var> map;
    for (int i = 0; i < 20; ++i)
      map.Set(ZEMUnicodeString(std::to_string(i).c_str()), value);
    // Twenty entries share one value: 20 references from the map and 1 from the test.
    EXPECT_EQ(value->GetRefCount(), 21);
    map.RemoveAll();
    EXPECT_EQ(map.GetSize(), 0);
    EXPECT_EQ(value->GetRefCount(), 1);
    EXPECT_EQ(map.Contains("3"), 0);
    // The map is usable again.
    EXPECT_EQ(map.Set("3", value), 1);
    EXPECT_EQ(map.Set("4", value), 1);
    EXPECT_EQ(value->GetRefCount(), 3);
  }
  EXPECT_EQ(value->GetRefCount(), 1);
}

TEST(HashMap, ManyEntriesSurviveRemovalsInAnyOrder)
{
  // The keys run from -3000 to 3993 in steps of 7, so they are distinct and include negative ones.
  // Each value is the text of i, which lets the last loop check that a surviving key still leads
  // to its own value.
  ZEMQUVHashMap<int, ZEMUnicodeString> map;
  for (int i = 0; i < 1000; ++i)
    ASSERT_EQ(map.Set(i * 7 - 3000, ZEMUnicodeString(std::to_string(i).c_str())), 1);
  for (int i = 0; i < 1000; i += 3)
    ASSERT_EQ(map.Remove(i * 7 - 3000), 1);
  // The loop removed i = 0, 3, ..., 999, which is 334 entries of 1000.
  EXPECT_EQ(map.GetSize(), 666);
  for (int i = 0; i < 1000; ++i) {
    const ZEMUnicodeString* p = map.Locate(i * 7 - 3000);
    if (i % 3 == 0) {
      EXPECT_EQ(p, nullptr) << i;
    } else {
      ASSERT_NE(p, nullptr) << i;
      EXPECT_EQ(*p, ZEMUnicodeString(std::to_string(i).c_str()));
    }
  }
}

TEST(HashMap, IterationVisitsEveryEntryOnce)
{
  ZEMQUVHashMap<ZEMString, ZEMString> map;
  for (const char* name : {"alpha", "beta", "gamma", "delta", "epsilon"})
    map.Set(name, ZEMString(name) + "!");
  map.Remove("gamma");

  std::set<std::string> seen;
  // The caller owns the iterator and has to delete it.
  ZEMQUVHashMapIterator<ZEMString, ZEMString>* it = map.CreateIterator();
  for (; !it->IsDone(); it->Next()) {
    ZEMQUVHashMapItem<ZEMString, ZEMString>* item = it->CurrentItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(it->CurrentItem(), item); // kept until Next
    EXPECT_EQ(item->GetValue(), item->GetKey() + "!");
    // insert answers false for a key seen before, so a repeated visit fails here. The order of the
    // visits is left open: the keys are compared as a set.
    EXPECT_TRUE(seen.insert(item->GetKey().Str()).second);
    item->GetValue() += "?"; // values are the stored ones
  }
  // Past the end there is no current item, and a further Next is harmless: IsDone stays nonzero.
  EXPECT_EQ(it->CurrentItem(), nullptr);
  it->Next();
  EXPECT_NE(it->IsDone(), 0);
  delete it;
  EXPECT_EQ(seen, (std::set<std::string>{"alpha", "beta", "delta", "epsilon"}));

  const ZEMQUVConstHashMap<ZEMString, ZEMString>& view = map;
  // The const map hands out items whose value type is const. They show the same entries, so each
  // value now ends in "!?" after the change made through the first iterator.
  ZEMQUVHashMapIterator<ZEMString, const ZEMString>* constIt = view.CreateIterator();
  int count = 0;
  for (; !constIt->IsDone(); constIt->Next(), ++count)
    EXPECT_EQ(constIt->CurrentItem()->GetValue(), constIt->CurrentItem()->GetKey() + "!?");
  delete constIt;
  EXPECT_EQ(count, 4);

  ZEMQUVHashMap<int, int> empty;
  ZEMQUVHashMapIterator<int, int>* emptyIt = empty.CreateIterator();
  EXPECT_NE(emptyIt->IsDone(), 0);
  EXPECT_EQ(emptyIt->CurrentItem(), nullptr);
  delete emptyIt;
}

TEST(HashMap, RemovingByTheStoredKeyItself)
{
  ZEMQUVHashMap<ZEMUnicodeString, int> map;
  map.Set("a rather long key that lives on the heap", 1);
  map.Set("another", 2);
  ZEMQUVHashMapIterator<ZEMUnicodeString, int>* it = map.CreateIterator();
  // The key is passed to Remove by reference while Remove destroys the entry it belongs to, so the
  // map must not use the key after that. The iterator is deleted only afterwards, because the
  // reference was obtained through its item. Which of the two entries comes first does not matter.
  const ZEMUnicodeString& storedKey = it->CurrentItem()->GetKey();
  EXPECT_EQ(map.Remove(storedKey), 1);
  delete it;
  EXPECT_EQ(map.GetSize(), 1);
}

TEST(HashMapKeys, IntegerKeysHashToTheirValue)
{
  for (int key : {0, 1, 42, -1, INT_MIN, INT_MAX})
    EXPECT_EQ(ZEMQUVHashMapHasher<int>::Hash(&key), static_cast<unsigned int>(key)) << key;
  for (unsigned int key : {0u, 1u, 0x80000000u, 0xFFFFFFFFu})
    EXPECT_EQ(ZEMQUVHashMapHasher<unsigned int>::Hash(&key), key);

  // 64-bit keys fold their halves together.
  const struct
  {
    // The expected hash is the upper 32 bits combined with the lower 32 by exclusive or. For 1 <<
    // 40 the upper half is 1 << 8 and the lower 0, giving 256; with bit 8 set as well, 256 ^ 256 =
    // 0.
    ZEMULONG64 key;
    unsigned int hash;
  } cases64[] = {
      {0, 0}, {5, 5}, {1ull << 40, 1u << 8}, {(1ull << 40) | (1u << 8), 0}, {~0ull, 0}, {0xFFFFFFFFull, 0xFFFFFFFFu}};
  for (const auto& c : cases64) {
    EXPECT_EQ(ZEMQUVHashMapHasher<ZEMULONG64>::Hash(&c.key), c.hash) << c.key;
    const unsigned long long wide = c.key;
    EXPECT_EQ(ZEMQUVHashMapHasher<unsigned long long>::Hash(&wide), c.hash);
  }

  // Keys of the same hash stay distinct.
  ZEMQUVHashMap<ZEMULONG64, ZEMUnicodeString> flags;
  // Both keys hash to 256, so the hash alone cannot tell them apart: the map has to compare the
  // keys themselves, or the second Set would answer 0 and overwrite "High".
  EXPECT_EQ(flags.Set(1ull << 40, "High"), 1);
  EXPECT_EQ(flags.Set(1ull << 8, "Low"), 1);
  EXPECT_EQ(*flags.Locate(1ull << 40), ZEMUnicodeString("High"));
  EXPECT_EQ(*flags.Locate(1ull << 8), ZEMUnicodeString("Low"));

  ZEMQUVHashMap<unsigned int, ZEMUnicodeString> flags32;
  EXPECT_EQ(flags32.Set(4u, "Bold"), 1);
  EXPECT_EQ(*flags32.Locate(4u), ZEMUnicodeString("Bold"));
}

TEST(HashMapKeys, StringAndPointerKeysUseTheUICoreHashers)
{
  const ZEMUnicodeString wide("Visible");
  EXPECT_EQ(ZEMQUVHashMapHasher<ZEMUnicodeString>::Hash(&wide), ZEMQUVHashMapHasherZEMUnicodeString(&wide));
  const ZEMString narrow("Visible");
  EXPECT_EQ(ZEMQUVHashMapHasher<ZEMString>::Hash(&narrow), ZEMQUVHashMapHasherZEMString(&narrow));
  int target = 0;
  const int* pointer = &target;
  // The hasher takes the address of the key, here of the pointer variable, while the compute
  // function takes the pointer value itself.
  EXPECT_EQ(ZEMQUVHashMapHasher<const int*>::Hash(&pointer), ZEMQUVHashMapPointerHasherCompute(&target));

  // Pointer keys compare by identity.
  int a = 1, b = 1;
  ZEMQUVHashMap<const int*, int*> map;
  EXPECT_EQ(map.Set(&a, &b), 1);
  EXPECT_EQ(map.Set(&b, &a), 1);
  // A null pointer is a valid key. This differs from a null element address given to a hasher,
  // which is reported.
  EXPECT_EQ(map.Set(nullptr, nullptr), 1);
  EXPECT_EQ(*map.Locate(&a), &b);
  EXPECT_EQ(map.Contains(nullptr), 1);
  EXPECT_EQ(map.GetSize(), 3);
}

TEST_F(ZEMQUVReportTest, HashersAndComparatorsReportNullElements)
{
  EXPECT_EQ(ZEMQUVHashMapHasher<int>::Hash(nullptr), 0u);
  EXPECT_EQ(ZEMQUVHashMapHasher<ZEMUnicodeString>::Hash(nullptr), 0u);
  EXPECT_EQ(ZEMQUVHashMapHasher<ZEMString>::Hash(nullptr), 0u);
  EXPECT_EQ(ZEMQUVHashMapHasher<void*>::Hash(nullptr), 0u);
  EXPECT_EQ(ZEMQUVHashMapHasher<ZEMULONG64>::Hash(nullptr), 0u);
  const int one = 1;
  // A null argument makes Compare answer 0, not equal, and the report names which of the two it
  // was. With the five hashers above that makes seven reports; the comparison of two valid
  // elements adds none.
  EXPECT_EQ(ZEMQUVHashMapComparator<int>::Compare(nullptr, &one), 0);
  EXPECT_EQ(ZEMQUVHashMapComparator<int>::Compare(&one, nullptr), 0);
  EXPECT_EQ(ZEMQUVHashMapComparator<int>::Compare(&one, &one), 1);
  EXPECT_EQ(reports.Texts(),
            (std::vector<std::string>{"i_elem|", "i_elem|", "i_elem|", "i_elem|", "i_elem|", "i_elem1|", "i_elem2|"}));
  for (const auto& r : reports.Reports()) {
    EXPECT_EQ(r.kind, ZEMQUVCheckKind::Pointer);
    EXPECT_TRUE(EndsWith(r.file, ".h")) << r.file;
  }
}

} // namespace
