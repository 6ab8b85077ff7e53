#pragma once
// Byte sources and sinks for the stream suites: a sink that records each
// Write call, a source that answers in chunks of a fixed size and records
// each Read request, and hex helpers.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "ZEMQUVInputStream.h"
#include "ZEMQUVOutputStream.h"

namespace streamtest {

typedef std::vector<unsigned char> Bytes;

inline std::string Hex(const unsigned char* i_p, size_t i_n)
{
  std::string out;
  char b[4];
  for (size_t i = 0; i < i_n; ++i) {
    std::snprintf(b, sizeof b, i ? " %02X" : "%02X", i_p[i]);
    out += b;
  }
  return out;
}
inline std::string Hex(const Bytes& i_bytes)
{
  return Hex(i_bytes.data(), i_bytes.size());
}

inline Bytes Concat(const Bytes& a, const Bytes& b)
{
  Bytes out = a;
  out.insert(out.end(), b.begin(), b.end());
  return out;
}

// Records every Write call; fails from call number failAt (0-based) on.
class RecordingSink : public ZEMQUVOutputStream
{
public:
  explicit RecordingSink(int i_failAt = -1) : _failAt(i_failAt) {}
  int Write(const unsigned char* i_data, int i_count) override
  {
    if (_failAt >= 0 && static_cast<int>(calls.size()) >= _failAt) {
      calls.push_back(Bytes());
      SetError(IOError);
      return 0;
    }
    calls.push_back(i_count > 0 ? Bytes(i_data, i_data + i_count) : Bytes());
    return 1;
  }
  Bytes All() const
  {
    Bytes out;
    for (const Bytes& c : calls)
      out.insert(out.end(), c.begin(), c.end());
    return out;
  }
  std::vector<Bytes> calls;

private:
  int _failAt;
};

// Serves its bytes at most i_chunk at a time; records the size of every
// request. At the end it answers -1 with EndOfStream.
class ChunkedSource : public ZEMQUVInputStream
{
public:
  ChunkedSource(Bytes i_bytes, int i_chunk) : _bytes(std::move(i_bytes)), _chunk(i_chunk) {}
  int Read(unsigned char* o_buffer, int i_count) override
  {
    requests.push_back(i_count);
    if (i_count == 0) return 0;
    if (_pos >= _bytes.size()) {
      SetError(EndOfStream);
      return -1;
    }
    size_t n = std::min<size_t>({static_cast<size_t>(i_count), static_cast<size_t>(_chunk), _bytes.size() - _pos});
    std::memcpy(o_buffer, _bytes.data() + _pos, n);
    _pos += n;
    return static_cast<int>(n);
  }
  size_t Position() const { return _pos; }
  std::vector<int> requests;

private:
  Bytes _bytes;
  int _chunk;
  size_t _pos = 0;
};

// A source whose Read answers a fixed value (0 shows the "bug" path).
class FixedAnswerSource : public ZEMQUVInputStream
{
public:
  explicit FixedAnswerSource(int i_answer) : _answer(i_answer) {}
  int Read(unsigned char*, int) override { return _answer; }

private:
  int _answer;
};

// Give tests access to the protected SetError of a byte source and sink.
class InputErrorSetter : public ZEMQUVInputStream
{
public:
  using ZEMQUVInputStream::SetError;
  int Read(unsigned char*, int) override { return -1; }
};
class OutputErrorSetter : public ZEMQUVOutputStream
{
public:
  using ZEMQUVOutputStream::SetError;
  int Write(const unsigned char*, int) override { return 0; }
};

} // namespace streamtest
