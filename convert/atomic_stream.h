#pragma once
// An output stream over an AtomicFile: the target appears only when Commit succeeds, so a
// conversion that fails halfway leaves any earlier file of that name as it was.
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "platform/file_io.h"

namespace convert {

class AtomicStreamBuf : public std::streambuf {
 public:
  explicit AtomicStreamBuf(platform::AtomicFile& file);
  ~AtomicStreamBuf() override;

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  platform::AtomicFile& file_;
  std::vector<char> buffer_;
};

class AtomicOutput {
 public:
  explicit AtomicOutput(const std::string& nativePath) : file_(nativePath), buf_(file_), stream_(&buf_) {}
  bool ok() const { return file_.ok(); }
  const std::string& Reason() const { return file_.Reason(); }
  std::ostream& stream() { return stream_; }
  bool Commit();

 private:
  platform::AtomicFile file_;
  AtomicStreamBuf buf_;
  std::ostream stream_;
};

}  // namespace convert
