/*
 * Reads a binary file through C stdio, opened in the constructor and closed by Close or the
 * destructor. Failures set the error kind, and I/O failures also keep a text, taken from errno
 * where the system reported them.
 */
#include "ZEMQUVFileInputStream.h"

#include <cerrno>
#include <cstring>

#include "ZEMQUVCheck.h"

ZEMQUVFileInputStream::ZEMQUVFileInputStream(const char* i_path)
{
  if (!i_path) {
    CheckFailure__("NULL path", __FILE__, __LINE__);
    SetError(InvalidInput);
    return;
  }
  errno = 0;
  _file = std::fopen(i_path, "rb");
  if (!_file) SetSystemIOError();
}

ZEMQUVFileInputStream::~ZEMQUVFileInputStream()
{
  Close();
}

void ZEMQUVFileInputStream::SetIOError(const char* i_text)
{
  SetError(IOError);
  _lastIOError = ZEMString(i_text);
}

// Must run before another library call can change errno. Callers clear errno before the operation
// so that an older value is not reported.
void ZEMQUVFileInputStream::SetSystemIOError()
{
  SetIOError(std::strerror(errno));
}

int ZEMQUVFileInputStream::Read(unsigned char* o_buffer, int i_count)
{
  if (!_file) {
    SetIOError("Stream is closed");
    return -1;
  }
  if (i_count < 0) {
    SetError(InvalidInput);
    CheckFailure__("Negative input size", __FILE__, __LINE__);
    return -1;
  }
  if (i_count == 0) return 0;
  if (!o_buffer) {
    SetError(InvalidInput);
    CheckFailure__("Input array is NULL!", __FILE__, __LINE__);
    return -1;
  }
  errno = 0;
  const size_t n = std::fread(o_buffer, 1, static_cast<size_t>(i_count), _file);
  // A short read counts as success: with 10 bytes left, a request for 100 returns 10, and the next
  // call returns -1 with EndOfStream. Zero is returned only for a zero request.
  if (n > 0) return static_cast<int>(n);
  if (std::feof(_file)) {
    SetError(EndOfStream);
    return -1;
  }
  SetSystemIOError();
  return -1;
}

int ZEMQUVFileInputStream::Close()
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
