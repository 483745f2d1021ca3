#pragma once
// The toolkit application of a run without a window (fonts and images need one): the
// offscreen platform whatever the environment says, no toolkit chatter on stderr, numbers
// written with a point.
#include <QGuiApplication>
#include <memory>

namespace platform {

// Nothing when an application object exists already (the tests make their own).
std::unique_ptr<QGuiApplication> StartHeadlessApplication();

}  // namespace platform
