#pragma once
// The toolkit application of a program with a window. Without a display to show it on (no
// DISPLAY or WAYLAND_DISPLAY, or one that cannot be reached) the toolkit would abort the
// program; instead it says so in Japanese on stderr and ends with exit status 1.
#include <QApplication>
#include <memory>

namespace platform {

std::unique_ptr<QApplication> StartWindowApplication(int& argc, char** argv, const char* program);

}  // namespace platform
