#pragma once
// The Host on the desktop: message boxes owned by the main window, the wait cursor, and the
// self-closing notice.
#include <QPointer>
#include <QWidget>

#include "platform/host.h"

namespace platform {

class QtHost : public Host {
 public:
  explicit QtHost(QWidget* owner = nullptr) : owner_(owner) {}
  void SetOwner(QWidget* owner) { owner_ = owner; }

  Answer ShowBox(const std::string& text, const std::string& caption, BoxStyle style) override;
  void SetWaitCursor(bool on) override;
  void ShowNotice(const std::string& title, const std::string& comment) override;

 private:
  QPointer<QWidget> owner_;
};

}  // namespace platform
