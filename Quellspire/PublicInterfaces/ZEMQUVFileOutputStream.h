#pragma once
// Byte sink writing a file through stdio (created or truncated). The file is
// open from a successful construction until Close or destruction.
#include <cstdio>

#include "ZEMQUVOutputStream.h"
#include "ZEMString.h"

class ExportedByBrannox ZEMQUVFileOutputStream : public ZEMQUVOutputStream
{
public:
  // Opens i_path for binary writing; a failure leaves the stream closed with
  // IOError and the system's error text.
  explicit ZEMQUVFileOutputStream(const char* i_path);
  ~ZEMQUVFileOutputStream() override;

  int Write(const unsigned char* i_data, int i_count) override;
  // 1 when flushed or closed (nothing to do counts as success), 0 when the system refused.
  int Flush();
  int Close();
  // The text of the last IO error, empty when there was none.
  ZEMString GetLastIOError() const { return _lastIOError; }

private:
  void SetIOError(const char* i_text);
  void SetSystemIOError();

  std::FILE* _file = nullptr;
  ZEMString _lastIOError;
};
