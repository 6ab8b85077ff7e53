#pragma once
// Byte source reading a file through stdio. The file is open from a
// successful construction until Close or destruction.
#include <cstdio>

#include "ZEMQUVInputStream.h"
#include "ZEMString.h"

class ExportedByBrannox ZEMQUVFileInputStream : public ZEMQUVInputStream
{
public:
  // Opens i_path for binary reading; a failure leaves the stream closed with
  // IOError and the system's error text.
  explicit ZEMQUVFileInputStream(const char* i_path);
  ~ZEMQUVFileInputStream() override;

  int Read(unsigned char* o_buffer, int i_count) override;
  // 1 when closed (or already closed), 0 when the system refused.
  int Close();
  // The text of the last IO error, empty when there was none.
  ZEMString GetLastIOError() const { return _lastIOError; }

private:
  void SetIOError(const char* i_text);
  void SetSystemIOError();

  std::FILE* _file = nullptr;
  ZEMString _lastIOError;
};
