/*
 * Writes a binary file through C stdio; opening with "wb" empties an existing file. Once the
 * handle is gone, Write fails with IOError, while Flush and Close have nothing to do and answer 1.
 */
#include "ZEMQUVFileOutputStream.h"

#include <cerrno>
#include <cstring>

#include "ZEMQUVCheck.h"

ZEMQUVFileOutputStream::ZEMQUVFileOutputStream(const char* i_path)
{
  if (!i_path) {
    CheckFailure__("NULL path", __FILE__, __LINE__);
    SetError(InvalidInput);
    return;
  }
  errno = 0;
  _file = std::fopen(i_path, "wb");
  if (!_file) SetSystemIOError();
}

// The result of Close is dropped here, so a caller that needs to know whether the last buffered
// bytes reached the file calls Close itself first.
ZEMQUVFileOutputStream::~ZEMQUVFileOutputStream()
{
  Close();
}

void ZEMQUVFileOutputStream::SetIOError(const char* i_text)
{
  SetError(IOError);
  _lastIOError = ZEMString(i_text);
}

void ZEMQUVFileOutputStream::SetSystemIOError()
{
  SetIOError(std::strerror(errno));
}

int ZEMQUVFileOutputStream::Write(const unsigned char* i_data, int i_count)
{
  if (!_file) {
    SetIOError("Stream is closed");
    return 0;
  }
  if (i_count < 0) {
    SetError(InvalidInput);
    CheckFailure__("Negative input size", __FILE__, __LINE__);
    return 0;
  }
  if (i_count == 0) return 1;
  if (!i_data) {
    SetError(InvalidInput);
    CheckFailure__("Input array is NULL!", __FILE__, __LINE__);
    return 0;
  }
  errno = 0;
  // The whole block is passed as one item, so the answer is 1 only if it was accepted completely.
  // stdio may still hold the bytes in its buffer, and a full disk may show up only in Flush or
  // Close.
  if (std::fwrite(i_data, static_cast<size_t>(i_count), 1, _file) == 1) return 1;
  SetSystemIOError();
  return 0;
}

int ZEMQUVFileOutputStream::Flush()
{
  if (!_file) return 1;
  errno = 0;
  if (std::fflush(_file) != 0) {
    SetSystemIOError();
    return 0;
  }
  return 1;
}

int ZEMQUVFileOutputStream::Close()
{
  if (!_file) return 1;
  // Forget the handle first: whatever fclose answers, it is gone.
  std::FILE* file = _file;
  _file = nullptr;
  errno = 0;
  if (std::fclose(file) != 0) {
    SetSystemIOError();
    return 0;
  }
  return 1;
}
