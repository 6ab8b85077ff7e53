// Byte sources and sinks: error kinds, byte buffers, memory streams and file
// streams.
#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

#include "StreamTestUtil.h"
#include "ZEMQUVArrayInputStream.h"
#include "ZEMQUVArrayOutputStream.h"
#include "ZEMQUVConstByteBuffer.h"
#include "ZEMQUVFileInputStream.h"
#include "ZEMQUVFileOutputStream.h"
#include "ZEMQUVTestSupport.h"

using namespace streamtest;

namespace {

// --- error kinds -------------------------------------------------------------

class ByteStreamErrorKinds : public ZEMQUVReportTest
{
};

// Casting plain numbers to the enums pins their numeric values as well as their names. The same
// number differs between the two: 2 is IOError for input but InvalidInput for output.
TEST_F(ByteStreamErrorKinds, InputAndOutputNamesAreSeparateTables)
{
  const char* input[] = {"NoError", "EndOfStream", "IOError", "InvalidInput", "InternalError"};
  for (int k = 0; k < 5; ++k)
    EXPECT_STREQ(input[k], ZEMQUVInputStream::ErrorKind2String(static_cast<ZEMQUVInputStream::ErrorKind>(k)));
  const char* output[] = {"NoError", "IOError", "InvalidInput", "InternalError"};
  for (int k = 0; k < 4; ++k)
    EXPECT_STREQ(output[k], ZEMQUVOutputStream::ErrorKind2String(static_cast<ZEMQUVOutputStream::ErrorKind>(k)));
  // Checked before the bad values below, so that a report caused by a valid kind would show up
  // here.
  EXPECT_EQ(0u, reports.Count());

  // The output table has no EndOfStream: 4 is already outside it.
  EXPECT_STREQ("invalid_input", ZEMQUVOutputStream::ErrorKind2String(static_cast<ZEMQUVOutputStream::ErrorKind>(4)));
  EXPECT_STREQ("invalid_input", ZEMQUVInputStream::ErrorKind2String(static_cast<ZEMQUVInputStream::ErrorKind>(7)));
  EXPECT_STREQ("invalid_input", ZEMQUVInputStream::ErrorKind2String(static_cast<ZEMQUVInputStream::ErrorKind>(-1)));
  EXPECT_EQ((std::vector<std::string>{"Invalid input value|", "Invalid input value|", "Invalid input value|"}),
            reports.Texts());
}

// A refused NoError keeps the error set earlier, so SetError cannot be used to clear a failure. An
// unknown number is not stored as it is but turned into InternalError, and both cases are
// reported.
TEST_F(ByteStreamErrorKinds, SetErrorRefusesNoErrorAndMapsUnknownKinds)
{
  InputErrorSetter in;
  EXPECT_EQ(ZEMQUVInputStream::NoError, in.GetLastErrorKind());
  in.SetError(ZEMQUVInputStream::EndOfStream);
  in.SetError(ZEMQUVInputStream::NoError);
  EXPECT_EQ(ZEMQUVInputStream::EndOfStream, in.GetLastErrorKind());
  in.SetError(static_cast<ZEMQUVInputStream::ErrorKind>(9));
  EXPECT_EQ(ZEMQUVInputStream::InternalError, in.GetLastErrorKind());

  OutputErrorSetter out;
  out.SetError(ZEMQUVOutputStream::IOError);
  out.SetError(ZEMQUVOutputStream::NoError);
  EXPECT_EQ(ZEMQUVOutputStream::IOError, out.GetLastErrorKind());
  // For output, 4 is the first number past InternalError; for input the same number would be
  // valid.
  out.SetError(static_cast<ZEMQUVOutputStream::ErrorKind>(4));
  EXPECT_EQ(ZEMQUVOutputStream::InternalError, out.GetLastErrorKind());

  EXPECT_EQ((std::vector<std::string>{"NoError can't be set|", "Unknown enum value|", "NoError can't be set|",
                                      "Unknown enum value|"}),
            reports.Texts());
}

// --- byte buffers ------------------------------------------------------------

class ConstByteBufferTest : public ZEMQUVReportTest
{
};

// A buffer owns its block by its mode: a copy would release it twice.
static_assert(!std::is_copy_constructible_v<ZEMQUVConstByteBuffer>);
static_assert(!std::is_copy_assignable_v<ZEMQUVConstByteBuffer>);

// The second constructor argument is the fill byte, where -1 is also accepted. A refused argument
// leaves the buffer empty instead of throwing, so the size tells whether construction worked.
TEST_F(ConstByteBufferTest, SizedBuffersFillOrRefuse)
{
  {
    ZEMQUVConstByteBuffer zeroed(5, 0);
    ASSERT_EQ(5, zeroed.GetSize());
    EXPECT_EQ("00 00 00 00 00", Hex(zeroed.GetData(), 5));
    ZEMQUVConstByteBuffer filled(3, 0xAB);
    EXPECT_EQ("AB AB AB", Hex(filled.GetData(), 3));
    // With -1 no particular content is promised, so just the size and the pointer are checked.
    ZEMQUVConstByteBuffer raw(4, -1);
    EXPECT_EQ(4, raw.GetSize());
    EXPECT_NE(nullptr, raw.GetData());
    // Size 0 is legal: the data pointer is null and nothing is reported.
    ZEMQUVConstByteBuffer none(0, 0);
    EXPECT_EQ(0, none.GetSize());
    EXPECT_EQ(nullptr, none.GetData());
  }
  EXPECT_EQ(0u, reports.Count());

  ZEMQUVConstByteBuffer negative(-1, 0);
  // 256 and -2 are the nearest values outside the accepted range of -1 to 255.
  ZEMQUVConstByteBuffer badFill(4, 256);
  ZEMQUVConstByteBuffer badFill2(4, -2);
  for (const ZEMQUVConstByteBuffer* b : {&negative, &badFill, &badFill2}) {
    EXPECT_EQ(0, b->GetSize());
    EXPECT_EQ(nullptr, b->GetData());
  }
  // The report carries the text of the failed condition, so rewording that condition in the buffer
  // class breaks this comparison.
  const std::string fill = "i_defaultValue == -1 || (i_defaultValue >= 0 && i_defaultValue <= 0xFF)|";
  EXPECT_EQ((std::vector<std::string>{"i_size >= 0|", fill, fill}), reports.Texts());
}

TEST_F(ConstByteBufferTest, ModesCopyBorrowOrTakeOverTheBlock)
{
  unsigned char bytes[3] = {1, 2, 3};
  ZEMQUVConstByteBuffer copy(bytes, 3, ZEMQUVConstByteBuffer::Copy);
  ZEMQUVConstByteBuffer borrow(bytes, 3, ZEMQUVConstByteBuffer::Borrow);
  EXPECT_NE(bytes, copy.GetData());
  EXPECT_EQ(bytes, borrow.GetData());
  // Changing the caller's block after construction tells the modes apart: the copy keeps 1, the
  // borrowing buffer shows 9.
  bytes[0] = 9;
  EXPECT_EQ(1, copy.GetData()[0]);
  EXPECT_EQ(9, borrow.GetData()[0]);

  // Taken-over blocks are released with their own allocator (the sanitized
  // build checks the pairing).
  ZEMQUVConstByteBuffer adopt(new unsigned char[8], 8, ZEMQUVConstByteBuffer::Adopt);
  // Adopt is given a new[] block and Adopt2 a malloc block. Swapping the modes would pair an
  // allocation with the wrong release.
  ZEMQUVConstByteBuffer adopt2(static_cast<unsigned char*>(std::malloc(8)), 8, ZEMQUVConstByteBuffer::Adopt2);
  EXPECT_EQ(8, adopt.GetSize());
  EXPECT_EQ(8, adopt2.GetSize());

  // A null pointer is accepted as long as the size is 0; with size 2 it is refused, as the next
  // test shows.
  ZEMQUVConstByteBuffer emptyCopy(nullptr, 0, ZEMQUVConstByteBuffer::Copy);
  EXPECT_EQ(nullptr, emptyCopy.GetData());
  EXPECT_EQ(0u, reports.Count());
}

TEST_F(ConstByteBufferTest, RefusedArgumentsLeaveAnEmptyBufferThatFreesNothing)
{
  unsigned char bytes[2] = {1, 2};
  // The block lives on the stack, so a buffer that took it over in spite of the refused size would
  // release memory that never came from an allocator.
  ZEMQUVConstByteBuffer negative(bytes, -1, ZEMQUVConstByteBuffer::Adopt);
  ZEMQUVConstByteBuffer nullData(nullptr, 2, ZEMQUVConstByteBuffer::Copy);
  ZEMQUVConstByteBuffer badMode(bytes, 2, static_cast<ZEMQUVConstByteBuffer::Mode>(7));
  for (const ZEMQUVConstByteBuffer* b : {&negative, &nullData, &badMode}) {
    EXPECT_EQ(nullptr, b->GetData());
    EXPECT_EQ(0, b->GetSize());
  }
  EXPECT_EQ((std::vector<std::string>{"i_aDataSize >= 0|", "i_aData|", "Unknown enum value|"}), reports.Texts());
  // The second report comes from the null data, and its kind marks it as a pointer check rather
  // than a failed condition.
  EXPECT_EQ(ZEMQUVCheckKind::Pointer, reports.Reports()[1].kind);
}

// --- array input stream ------------------------------------------------------

class ArrayInputStreamTest : public ZEMQUVReportTest
{
};

// Running out of data shows up in two steps: a read that gets at least one byte succeeds with a
// smaller count, and just the next non-empty read answers -1 with EndOfStream. Callers must
// therefore look at the count, not merely for -1.
TEST_F(ArrayInputStreamTest, ShortReadAtTheEndThenEndOfStream)
{
  unsigned char data[4] = {1, 2, 3, 4};
  ZEMQUVArrayInputStream in(data, 4, ZEMQUVArrayInputStream::Borrow);
  unsigned char buffer[10] = {};
  EXPECT_EQ(3, in.Read(buffer, 3));
  // Ten bytes are asked for but one of the four is left, so the answer is 1 and the error kind
  // stays NoError.
  EXPECT_EQ(1, in.Read(buffer + 3, 10));
  EXPECT_EQ("01 02 03 04", Hex(buffer, 4));
  EXPECT_EQ(ZEMQUVInputStream::NoError, in.GetLastErrorKind());
  EXPECT_EQ(0, in.Read(buffer, 0)); // a request of 0 at the end is no error
  EXPECT_EQ(ZEMQUVInputStream::NoError, in.GetLastErrorKind());
  EXPECT_EQ(-1, in.Read(buffer, 1));
  EXPECT_EQ(ZEMQUVInputStream::EndOfStream, in.GetLastErrorKind());
  EXPECT_EQ(-1, in.Read(buffer, 1)); // exhausted for good
  EXPECT_EQ(0u, reports.Count());
}

TEST_F(ArrayInputStreamTest, CopyIsPrivateBorrowSeesTheCaller)
{
  unsigned char data[2] = {5, 6};
  ZEMQUVArrayInputStream copy(data, 2, ZEMQUVArrayInputStream::Copy);
  ZEMQUVArrayInputStream borrow(data, 2, ZEMQUVArrayInputStream::Borrow);
  // Changed after construction but before any read, so the copying stream must have taken its
  // bytes in the constructor.
  data[0] = 7;
  unsigned char b1[2], b2[2];
  ASSERT_EQ(2, copy.Read(b1, 2));
  ASSERT_EQ(2, borrow.Read(b2, 2));
  EXPECT_EQ(5, b1[0]);
  EXPECT_EQ(7, b2[0]);
}

// Refused requests consume nothing: after a negative size and a null buffer, both bytes can still
// be read. An earlier error does not block later reads either.
TEST_F(ArrayInputStreamTest, BadRequestsAreInvalidInput)
{
  unsigned char data[2] = {5, 6};
  ZEMQUVArrayInputStream in(data, 2, ZEMQUVArrayInputStream::Borrow);
  unsigned char b[2];
  EXPECT_EQ(-1, in.Read(b, -1));
  EXPECT_EQ(ZEMQUVInputStream::InvalidInput, in.GetLastErrorKind());
  EXPECT_EQ(-1, in.Read(nullptr, 1));
  // A null buffer is fine when no bytes are asked for, and it adds no report to the two compared
  // below.
  EXPECT_EQ(0, in.Read(nullptr, 0));
  EXPECT_EQ((std::vector<std::string>{"Negative input size|", "Input array is NULL!|"}), reports.Texts());
  // The data is still all there.
  EXPECT_EQ(2, in.Read(b, 2));
}

// Construction reports the bad argument, yet later reads see an ordinary empty source: they answer
// -1 with EndOfStream, not InvalidInput.
TEST_F(ArrayInputStreamTest, RefusedArgumentsGiveAnEmptySource)
{
  unsigned char data[2] = {5, 6};
  ZEMQUVArrayInputStream negative(data, -3, ZEMQUVArrayInputStream::Copy);
  ZEMQUVArrayInputStream nullData(nullptr, 2, ZEMQUVArrayInputStream::Borrow);
  ZEMQUVArrayInputStream badMode(data, 2, static_cast<ZEMQUVArrayInputStream::Mode>(2));
  EXPECT_EQ((std::vector<std::string>{"i_aDataSize >= 0|", "i_aData|", "Unknown enum value|"}), reports.Texts());
  unsigned char b[1];
  for (ZEMQUVArrayInputStream* s : {&negative, &nullData, &badMode}) {
    EXPECT_EQ(-1, s->Read(b, 1));
    EXPECT_EQ(ZEMQUVInputStream::EndOfStream, s->GetLastErrorKind());
  }
}

// --- array output stream -----------------------------------------------------

class ArrayOutputStreamTest : public ZEMQUVReportTest
{
};

TEST_F(ArrayOutputStreamTest, GrowthDoublesFromTheInitialSize)
{
  // A negative initial size is reported and then behaves like 0, so the three runs must show the
  // same growth.
  for (int initial : {0, 1, -5}) {
    ZEMQUVArrayOutputStream out(initial);
    std::vector<int> sizes;
    const unsigned char b = 0x42;
    for (int i = 0; i < 9; ++i) {
      ASSERT_EQ(1, out.Write(&b, 1));
      sizes.push_back(out.GetAllocatedSize());
    }
    // The allocation changes when a write no longer fits: byte 3 takes it from 2 to 4, byte 5 from
    // 4 to 8 and byte 9 from 8 to 16.
    EXPECT_EQ((std::vector<int>{1, 2, 4, 4, 8, 8, 8, 8, 16}), sizes) << initial;
    EXPECT_EQ(9, out.GetSize());
  }
  EXPECT_EQ((std::vector<std::string>{"i_initialSize >= 0|"}), reports.Texts());
}

TEST_F(ArrayOutputStreamTest, AWriteLargerThanTheDoublingIsAllocatedExactly)
{
  std::vector<unsigned char> block(400, 7);
  ZEMQUVArrayOutputStream out(0);
  // Twice an allocation of 0 is still 0, so the first write gets exactly its 100 bytes.
  ASSERT_EQ(1, out.Write(block.data(), 100));
  EXPECT_EQ(100, out.GetAllocatedSize());

  // Doubling when the write fits in twice the allocation, else exactly what is needed.
  ZEMQUVArrayOutputStream sized(64);
  struct Step
  {
    // The totals run 10, 110, 210, 610, 611. The first fits in 64, the next two fit after doubling
    // to 128 and 256. 610 exceeds 512 and is allocated exactly, and one byte more doubles that to
    // 1220.
    int write, allocated;
  } steps[] = {{10, 64}, {100, 128}, {100, 256}, {400, 610}, {1, 1220}};
  int total = 0;
  for (const Step& s : steps) {
    ASSERT_EQ(1, sized.Write(block.data(), s.write));
    total += s.write;
    EXPECT_EQ(s.allocated, sized.GetAllocatedSize()) << "after " << total;
  }
  EXPECT_EQ(total, sized.GetSize());
}

TEST_F(ArrayOutputStreamTest, GetArrayAnswersTheBytesWritten)
{
  ZEMQUVArrayOutputStream out;
  // Starts at -1 so that the 0 expected below proves GetArray sets the size even when it answers
  // null.
  int size = -1;
  EXPECT_EQ(nullptr, out.GetArray(size));
  EXPECT_EQ(0, size);
  const unsigned char abc[] = {'a', 'b', 'c'};
  out.Write(abc, 3);
  // An empty write adds nothing, so the size stays 3.
  out.Write(abc, 0);
  unsigned char* array = out.GetArray(size);
  EXPECT_EQ(3, size);
  EXPECT_EQ(array, out.GetArray());
  EXPECT_EQ(3, out.GetSize());
  EXPECT_EQ("61 62 63", Hex(array, 3));
}

TEST_F(ArrayOutputStreamTest, BadWritesAndTheSizeLimit)
{
  ZEMQUVArrayOutputStream out;
  const unsigned char b = 1;
  EXPECT_EQ(0, out.Write(&b, -1));
  EXPECT_EQ(ZEMQUVOutputStream::InvalidInput, out.GetLastErrorKind());
  EXPECT_EQ(0, out.Write(nullptr, 1));
  // A null pointer with size 0 counts as a successful empty write and is not reported.
  EXPECT_EQ(1, out.Write(nullptr, 0));
  EXPECT_EQ((std::vector<std::string>{"Negative input size|", "Input array is NULL!|"}), reports.Texts());

  // Sizes are 32-bit signed: a total past 0x7FFFFFFF is refused before any
  // allocation, and what was written stays.
  reports.Clear();
  ASSERT_EQ(1, out.Write(&b, 1));
  // One byte is already held, so the total would be INT_MAX + 1. The source is a single byte, so
  // the refusal must also come before any of it is copied.
  EXPECT_EQ(0, out.Write(&b, INT_MAX));
  EXPECT_EQ(ZEMQUVOutputStream::InvalidInput, out.GetLastErrorKind());
  EXPECT_EQ(1, out.GetSize());
  EXPECT_EQ(1u, reports.Count());
}

// --- file streams ------------------------------------------------------------

class FileStreamTest : public ZEMQUVReportTest
{
protected:
  // The directory name combines the run's random seed with the test name, which keeps the tests of
  // this fixture apart.
  void SetUp() override
  {
    _dir = std::filesystem::temp_directory_path() /
           ("brannox-streams-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Leftovers of an earlier run are removed first, since the tests count on an empty directory,
    // for example when they open a file that must be missing.
    std::filesystem::remove_all(_dir);
    std::filesystem::create_directories(_dir);
  }
  // Streams are locals of the test bodies, so they are destroyed before the directory is deleted.
  void TearDown() override { std::filesystem::remove_all(_dir); }
  // The string is returned by value; tests that need its c_str() beyond one statement keep it in a
  // local.
  std::string Path(const char* i_name) const { return (_dir / i_name).string(); }

  std::filesystem::path _dir;
};

// Follows one file through writing, closing and reading. Close may be repeated on both streams,
// but a Write or Read after it fails with IOError and the text "Stream is closed".
TEST_F(FileStreamTest, WriteThenReadBack)
{
  const std::string path = Path("data.bin");
  {
    ZEMQUVFileOutputStream out(path.c_str());
    EXPECT_EQ(ZEMQUVOutputStream::NoError, out.GetLastErrorKind());
    const unsigned char first[] = {1, 2, 3};
    const unsigned char second[] = {4, 5};
    EXPECT_EQ(1, out.Write(first, 3));
    EXPECT_EQ(1, out.Write(second, 0));
    EXPECT_EQ(1, out.Write(second, 2));
    // The size on disk is checked while the stream is still open, so the bytes have to be pushed
    // out first.
    EXPECT_EQ(1, out.Flush());
    EXPECT_EQ(5u, std::filesystem::file_size(path));
    EXPECT_EQ(1, out.Close());
    EXPECT_EQ(1, out.Close()); // twice is fine
    EXPECT_EQ(1, out.Flush()); // nothing to flush
    EXPECT_EQ(ZEMQUVOutputStream::NoError, out.GetLastErrorKind());
    EXPECT_EQ(0, out.Write(first, 1));
    EXPECT_EQ(ZEMQUVOutputStream::IOError, out.GetLastErrorKind());
    EXPECT_STREQ("Stream is closed", out.GetLastIOError());
  }
  ZEMQUVFileInputStream in(path.c_str());
  EXPECT_STREQ("", in.GetLastIOError());
  unsigned char buffer[8] = {};
  // An empty read is allowed on an open stream and does not move the position: the next read still
  // gets all five bytes.
  EXPECT_EQ(0, in.Read(buffer, 0));
  EXPECT_EQ(5, in.Read(buffer, 8)); // a short read is a success
  EXPECT_EQ("01 02 03 04 05", Hex(buffer, 5));
  EXPECT_EQ(-1, in.Read(buffer, 1));
  EXPECT_EQ(ZEMQUVInputStream::EndOfStream, in.GetLastErrorKind());
  EXPECT_EQ(1, in.Close());
  EXPECT_EQ(1, in.Close());
  EXPECT_EQ(-1, in.Read(buffer, 1));
  EXPECT_EQ(ZEMQUVInputStream::IOError, in.GetLastErrorKind());
  EXPECT_STREQ("Stream is closed", in.GetLastIOError());
  EXPECT_EQ(0u, reports.Count());
}

// Constructors do not throw when a file cannot be opened. The error kind and the system text are
// set at once, and the stream then acts as a closed one.
TEST_F(FileStreamTest, AMissingFileFailsAtConstruction)
{
  const std::string path = Path("missing.bin");
  ZEMQUVFileInputStream in(path.c_str());
  EXPECT_EQ(ZEMQUVInputStream::IOError, in.GetLastErrorKind());
  EXPECT_STREQ(std::strerror(ENOENT), in.GetLastIOError());
  unsigned char b;
  EXPECT_EQ(-1, in.Read(&b, 1));
  // The failed read replaces the system's text, so the reason for a failed open has to be fetched
  // before further calls.
  EXPECT_STREQ("Stream is closed", in.GetLastIOError());
  EXPECT_EQ(1, in.Close());

  // Opening for output creates a file but not its parent directories, hence the same system error
  // as for a missing input file.
  const std::string inMissingDir = Path("no/such/dir.bin");
  ZEMQUVFileOutputStream out(inMissingDir.c_str());
  EXPECT_EQ(ZEMQUVOutputStream::IOError, out.GetLastErrorKind());
  EXPECT_STREQ(std::strerror(ENOENT), out.GetLastIOError());
  // Flush succeeds even though the file was never opened, just as it does after Close; a caller
  // cannot learn from it that the open failed.
  EXPECT_EQ(1, out.Flush());
  EXPECT_EQ(0u, reports.Count()); // IO failures are not reported
}

TEST_F(FileStreamTest, OutputTruncatesAndChecksArguments)
{
  const std::string path = Path("trunc.bin");
  const unsigned char bytes[] = {9, 9, 9, 9};
  {
    // The inner scope ends the first stream, so its four bytes are in the file before it is opened
    // again.
    ZEMQUVFileOutputStream out(path.c_str());
    out.Write(bytes, 4);
  }
  ZEMQUVFileOutputStream out(path.c_str());
  // Nothing has been written through the second stream yet, so opening alone must have emptied the
  // file.
  EXPECT_EQ(0u, std::filesystem::file_size(path));
  EXPECT_EQ(0, out.Write(bytes, -1));
  EXPECT_EQ(ZEMQUVOutputStream::InvalidInput, out.GetLastErrorKind());
  EXPECT_EQ(0, out.Write(nullptr, 2));
  EXPECT_EQ(1, out.Write(nullptr, 0));

  ZEMQUVFileInputStream in(path.c_str());
  unsigned char b;
  // The file is empty, yet the kind is InvalidInput and not EndOfStream: the arguments are judged
  // before the data.
  EXPECT_EQ(-1, in.Read(&b, -2));
  EXPECT_EQ(ZEMQUVInputStream::InvalidInput, in.GetLastErrorKind());
  EXPECT_EQ(-1, in.Read(nullptr, 1));
  // The first pair of reports comes from the output stream, the second from the input stream; both
  // use the same wording.
  EXPECT_EQ((std::vector<std::string>{"Negative input size|", "Input array is NULL!|", "Negative input size|",
                                      "Input array is NULL!|"}),
            reports.Texts());
}

// A null path is a caller's mistake, so unlike a failed open it is reported and gives
// InvalidInput. The streams still exist afterwards and refuse reads and writes as closed ones do.
TEST_F(FileStreamTest, NullPathIsInvalidInput)
{
  ZEMQUVFileInputStream in(nullptr);
  ZEMQUVFileOutputStream out(nullptr);
  EXPECT_EQ(ZEMQUVInputStream::InvalidInput, in.GetLastErrorKind());
  EXPECT_EQ(ZEMQUVOutputStream::InvalidInput, out.GetLastErrorKind());
  EXPECT_EQ((std::vector<std::string>{"NULL path|", "NULL path|"}), reports.Texts());
  unsigned char b;
  EXPECT_EQ(-1, in.Read(&b, 1));
  EXPECT_EQ(0, out.Write(&b, 1));
  EXPECT_STREQ("Stream is closed", in.GetLastIOError());
}

TEST_F(FileStreamTest, ReadingADirectoryIsAnIOErrorWithTheSystemText)
{
  // The temporary path string dies at the end of this declaration, so the stream can use the
  // pointer during construction but not later.
  ZEMQUVFileInputStream in(_dir.string().c_str());
  unsigned char b[4];
  // fopen of a directory succeeds on Linux; the read then fails with EISDIR.
  EXPECT_EQ(-1, in.Read(b, 4));
  EXPECT_EQ(ZEMQUVInputStream::IOError, in.GetLastErrorKind());
  // The text belongs to the failed read, which shows that system errors are picked up after
  // opening too.
  EXPECT_STREQ(std::strerror(EISDIR), in.GetLastIOError());
}

} // namespace
