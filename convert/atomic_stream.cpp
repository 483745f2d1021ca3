/*
 * Gathers stream output in a 64 KB buffer and hands it to the AtomicFile when the buffer fills or
 * is flushed. A failed write surfaces as a stream error, which Commit checks after flushing the
 * last bytes.
 */
#include "convert/atomic_stream.h"

namespace convert {

AtomicStreamBuf::AtomicStreamBuf(platform::AtomicFile& file) : file_(file), buffer_(1 << 16) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

AtomicStreamBuf::~AtomicStreamBuf() = default;

AtomicStreamBuf::int_type AtomicStreamBuf::overflow(int_type c) {
  // Emptying the buffer first makes room for c, which has not been stored yet.
  if (sync() != 0) return traits_type::eof();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int AtomicStreamBuf::sync() {
  const std::size_t n = static_cast<std::size_t>(pptr() - pbase());
  if (n > 0) file_.Write(pbase(), n);
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return file_.ok() ? 0 : -1;
}

bool AtomicOutput::Commit() {
  stream_.flush();
  if (!stream_ || !file_.ok()) return false;
  return file_.Commit();
}

}  // namespace convert
