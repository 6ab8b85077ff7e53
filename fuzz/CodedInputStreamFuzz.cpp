// Fuzz target of the coded reader. The input holds a program and the bytes it
// reads: byte 0 chooses the chunk size (1 to 8) of a source that answers in
// pieces, byte 1 the number of operations, then one record per operation
// (an operation byte; ReadByteArray adds a 16-bit signed count, ReadByteBlock
// a 32-bit signed count and a signed padding byte); the rest is the data.
// The program runs on an in-memory array (parsed in place) and on the chunked
// source (read through Read), up to the first failure.
//
// What must hold:
//   - both readers answer the same results and error kinds, read the same
//     values and consume the same number of bytes at every successful step;
//   - a failed read leaves a scalar output as it was and a block null;
//   - a block's padding is zeroed;
//   - every value read is written again by the coded writer, and the bytes
//     written read back, with the same program, to the same values.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ZEMQUVArrayInputStream.h"
#include "ZEMQUVArrayOutputStream.h"
#include "ZEMQUVCheck.h"
#include "ZEMQUVCodedInputStream.h"
#include "ZEMQUVCodedOutputStream.h"

namespace {

// Reports are expected on bad input; keep them off standard error.
void Quiet(ZEMQUVCheckKind, const char*, const char*, int, const char*) {}

[[noreturn]] void Broken(const char* i_what, std::size_t i_step)
{
  std::fprintf(stderr, "coded reader: %s at operation %zu\n", i_what, i_step);
  std::abort();
}

// Serves the bytes at most _chunk at a time.
class ChunkedSource : public ZEMQUVInputStream
{
public:
  ChunkedSource(const std::uint8_t* i_data, std::size_t i_size, int i_chunk)
      : _data(i_data), _size(i_size), _chunk(i_chunk)
  {
  }
  int Read(unsigned char* o_buffer, int i_count) override
  {
    if (i_count <= 0) return 0;
    if (_pos >= _size) {
      SetError(EndOfStream);
      return -1;
    }
    const std::size_t n = std::min({static_cast<std::size_t>(i_count), static_cast<std::size_t>(_chunk), _size - _pos});
    std::memcpy(o_buffer, _data + _pos, n);
    _pos += n;
    return static_cast<int>(n);
  }
  std::size_t GetConsumed() const { return _pos; }

private:
  const std::uint8_t* _data;
  std::size_t _size;
  int _chunk;
  std::size_t _pos = 0;
};

enum Kind
{
  Byte,
  ByteArray,
  Int32,
  UInt32,
  Int64,
  UInt64,
  Float,
  Double,
  VarInt32,
  VarUInt32,
  VarInt64,
  VarUInt64,
  String,
  ByteBlock,
  KindCount
};

struct Op
{
  Kind kind;
  int count = 0;
  int padding = 0;
};

// What one operation answered: its result, the reader's error kind after it,
// and the value read (as bytes; a string as its UTF-16 units).
struct Outcome
{
  int result = 0;
  ZEMQUVCodedInputStream::ErrorKind error = ZEMQUVCodedInputStream::NoError;
  std::vector<unsigned char> value;
  ZEMUnicodeString text;
};

template <class T> void Keep(Outcome& o_outcome, const T& i_value)
{
  const auto* p = reinterpret_cast<const unsigned char*>(&i_value);
  o_outcome.value.assign(p, p + sizeof(T));
}

// Runs a scalar read from an output filled with a sentinel, which a failure
// must leave in place.
template <class T, class F> void Scalar(Outcome& o_outcome, std::size_t i_step, F i_read)
{
  T value;
  std::memset(&value, 0xA5, sizeof(T));
  T sentinel;
  std::memcpy(&sentinel, &value, sizeof(T));
  o_outcome.result = i_read(value);
  if (!o_outcome.result && std::memcmp(&value, &sentinel, sizeof(T)) != 0) Broken("output changed by a failure", i_step);
  if (o_outcome.result) Keep(o_outcome, value);
}

Outcome Run(ZEMQUVCodedInputStream& io_in, const Op& i_op, std::size_t i_step)
{
  Outcome outcome;
  switch (i_op.kind) {
  case Byte:
    Scalar<unsigned char>(outcome, i_step, [&](unsigned char& v) { return io_in.ReadByte(v); });
    break;
  case ByteArray: {
    std::vector<unsigned char> buffer(static_cast<std::size_t>(std::max(i_op.count, 0)));
    outcome.result = io_in.ReadByteArray(buffer.empty() ? nullptr : buffer.data(), i_op.count);
    if (outcome.result) outcome.value = buffer;
    break;
  }
  case Int32:
    Scalar<int>(outcome, i_step, [&](int& v) { return io_in.ReadInt32(v); });
    break;
  case UInt32:
    Scalar<unsigned int>(outcome, i_step, [&](unsigned int& v) { return io_in.ReadUInt32(v); });
    break;
  case Int64:
    Scalar<ZEMLONG64>(outcome, i_step, [&](ZEMLONG64& v) { return io_in.ReadInt64(v); });
    break;
  case UInt64:
    Scalar<ZEMULONG64>(outcome, i_step, [&](ZEMULONG64& v) { return io_in.ReadUInt64(v); });
    break;
  case Float:
    Scalar<float>(outcome, i_step, [&](float& v) { return io_in.ReadFloat(v); });
    break;
  case Double:
    Scalar<double>(outcome, i_step, [&](double& v) { return io_in.ReadDouble(v); });
    break;
  case VarInt32:
    Scalar<int>(outcome, i_step, [&](int& v) { return io_in.ReadVarInt32(v); });
    break;
  case VarUInt32:
    Scalar<unsigned int>(outcome, i_step, [&](unsigned int& v) { return io_in.ReadVarUInt32(v); });
    break;
  case VarInt64:
    Scalar<ZEMLONG64>(outcome, i_step, [&](ZEMLONG64& v) { return io_in.ReadVarInt64(v); });
    break;
  case VarUInt64:
    Scalar<ZEMULONG64>(outcome, i_step, [&](ZEMULONG64& v) { return io_in.ReadVarUInt64(v); });
    break;
  case String:
    // Starts from a text of its own, so that storage reuse is exercised.
    outcome.text = ZEMUnicodeString("previous");
    outcome.result = io_in.ReadUnicodeString(outcome.text);
    if (!outcome.result) outcome.text = ZEMUnicodeString();
    break;
  case ByteBlock: {
    unsigned char* block = reinterpret_cast<unsigned char*>(&outcome);
    outcome.result = io_in.ReadByteBlock(i_op.count, i_op.padding, block);
    if (!outcome.result) {
      if (block) Broken("a failed block is not null", i_step);
      break;
    }
    if (!block) Broken("a block read as null", i_step);
    for (int i = 0; i < i_op.padding; ++i)
      if (block[i_op.count + i] != 0) Broken("block padding not zeroed", i_step);
    outcome.value.assign(block, block + i_op.count);
    std::free(block);
    break;
  }
  case KindCount:
    break;
  }
  outcome.error = io_in.GetLastErrorKind();
  return outcome;
}

bool Same(const Outcome& i_a, const Outcome& i_b)
{
  return i_a.result == i_b.result && i_a.error == i_b.error && i_a.value == i_b.value && i_a.text == i_b.text;
}

// Writes a value that was read, with the writer operation of its kind.
void Write(ZEMQUVCodedOutputStream& io_out, const Op& i_op, const Outcome& i_read, std::size_t i_step)
{
  const unsigned char* v = i_read.value.data();
  auto as = [v](auto o_value) {
    std::memcpy(&o_value, v, sizeof(o_value));
    return o_value;
  };
  int ok = 0;
  switch (i_op.kind) {
  case Byte:
    ok = io_out.WriteByte(v[0]);
    break;
  case ByteArray:
  case ByteBlock:
    ok = io_out.WriteByteArray(v, static_cast<int>(i_read.value.size()));
    break;
  case Int32:
    ok = io_out.WriteInt32(as(int()));
    break;
  case UInt32:
    ok = io_out.WriteUInt32(as(0u));
    break;
  case Int64:
    ok = io_out.WriteInt64(as(ZEMLONG64()));
    break;
  case UInt64:
    ok = io_out.WriteUInt64(as(ZEMULONG64()));
    break;
  case Float:
    ok = io_out.WriteFloat(as(0.0f));
    break;
  case Double:
    ok = io_out.WriteDouble(as(0.0));
    break;
  case VarInt32:
    ok = io_out.WriteVarInt32(as(int()));
    break;
  case VarUInt32:
    ok = io_out.WriteVarUInt32(as(0u));
    break;
  case VarInt64:
    ok = io_out.WriteVarInt64(as(ZEMLONG64()));
    break;
  case VarUInt64:
    ok = io_out.WriteVarUInt64(as(ZEMULONG64()));
    break;
  case String:
    ok = io_out.WriteUnicodeString(i_read.text);
    break;
  case KindCount:
    break;
  }
  if (!ok) Broken("a value read is not written again", i_step);
}

// Reads the program from the front of the input; answers where the data starts.
std::size_t ReadProgram(const std::uint8_t* i_data, std::size_t i_size, std::vector<Op>& o_ops)
{
  std::size_t pos = 2;
  auto next = [&]() -> std::uint8_t { return pos < i_size ? i_data[pos++] : 0; };
  const int count = i_data[1] % 64;
  for (int i = 0; i < count && pos < i_size; ++i) {
    Op op{static_cast<Kind>(next() % KindCount)};
    if (op.kind == ByteArray) {
      const std::uint16_t low = next();
      op.count = static_cast<std::int16_t>(low | (next() << 8));
    } else if (op.kind == ByteBlock) {
      std::uint32_t bits = 0;
      for (int b = 0; b < 4; ++b) bits |= static_cast<std::uint32_t>(next()) << (8 * b);
      op.count = static_cast<std::int32_t>(bits);
      op.padding = static_cast<std::int8_t>(next());
    }
    o_ops.push_back(op);
  }
  return std::min(pos, i_size);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* i_data, std::size_t i_size)
{
  static const bool s_quiet = (ZEMQUVSetCheckHandler(&Quiet), true);
  (void)s_quiet;
  if (i_size < 2 || i_size > 0x7FFFFFFF) return 0;
  std::vector<Op> ops;
  const std::size_t start = ReadProgram(i_data, i_size, ops);
  const std::uint8_t* data = i_data + start;
  const std::size_t size = i_size - start;

  ZEMQUVArrayInputStream memory(const_cast<std::uint8_t*>(data), static_cast<int>(size), ZEMQUVArrayInputStream::Borrow);
  ChunkedSource chunked(data, size, 1 + i_data[0] % 8);
  ZEMQUVCodedInputStream inMemory(&memory);
  ZEMQUVCodedInputStream inChunks(&chunked);

  ZEMQUVArrayOutputStream array(0);
  ZEMQUVCodedOutputStream out(&array);
  std::vector<Outcome> read;
  for (std::size_t step = 0; step < ops.size(); ++step) {
    const Outcome a = Run(inMemory, ops[step], step);
    const Outcome b = Run(inChunks, ops[step], step);
    if (!Same(a, b)) Broken("readers disagree", step);
    if (!a.result) {
      if (a.error == ZEMQUVCodedInputStream::NoError) Broken("a failure without an error kind", step);
      break;
    }
    if (size - static_cast<std::size_t>(memory.GetRemaining()) != chunked.GetConsumed())
      Broken("readers consumed different counts", step);
    Write(out, ops[step], a, step);
    read.push_back(a);
  }

  int written = 0;
  unsigned char* bytes = array.GetArray(written);
  ZEMQUVArrayInputStream again(bytes, written, ZEMQUVArrayInputStream::Borrow);
  ZEMQUVCodedInputStream in(&again);
  for (std::size_t step = 0; step < read.size(); ++step) {
    const Outcome back = Run(in, ops[step], step);
    if (!back.result || back.value != read[step].value || back.text != read[step].text)
      Broken("a value written does not read back", step);
  }
  if (again.GetRemaining() != 0) Broken("bytes left after reading back", read.size());
  return 0;
}
