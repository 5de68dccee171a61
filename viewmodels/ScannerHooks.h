#pragma once
// Connects the expression scanner to this layer: "nb1".."nb4" read the four number boxes and "$name"
// reads the variables list. The expression and variables view models call it when they are created,
// so every evaluation of this layer has the hooks; the application may call it at start-up as well,
// and calling it again is harmless.
namespace Tarnix::Viewer {

void InstallScannerHooks();

} // namespace Tarnix::Viewer
