#pragma once
// Connects the expression scanner to this layer: "nb1".."nb4" read the four number boxes and "$name"
// reads the variables list. The application calls this once at start-up (tests too); calling it
// again is harmless.
namespace Tarnix::Viewer {

void InstallScannerHooks();

} // namespace Tarnix::Viewer
