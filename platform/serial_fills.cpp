/*
 * Lends draw() to a pool thread and blocks on a semaphore until it ends, so the locals captured by
 * reference outlive the task.
 */
#include "platform/serial_fills.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <exception>

namespace platform {

void DrawWithSerialFills(const std::function<void()>& draw) {
  QThreadPool* pool = QThreadPool::globalInstance();
  if (pool == nullptr || pool->contains(QThread::currentThread())) {
    draw();
    return;
  }
  QSemaphore done;
  std::exception_ptr failure;
  const bool started = pool->tryStart([&] {
    try {
      draw();
    } catch (...) {
      failure = std::current_exception();
    }
    // Reached after a throw too; otherwise acquire() would wait forever.
    done.release();
  });
  if (!started) {
    draw();
    return;
  }
  done.acquire();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace platform
