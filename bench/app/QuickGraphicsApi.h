// The graphics API a Qt Quick window draws with, as QSG_RHI_BACKEND names it ("software" for the
// software scene graph), for the start-up report of the probes with a Qt Quick window.
#pragma once

#include <QQuickWindow>
#include <QSGRendererInterface>

namespace Probe {

inline const char* QuickGraphicsApi(QQuickWindow* window)
{
    QSGRendererInterface* renderer = window->rendererInterface();
    switch (renderer != nullptr ? renderer->graphicsApi() : QSGRendererInterface::Unknown) {
    case QSGRendererInterface::Software: return "software";
    case QSGRendererInterface::OpenGL: return "opengl";
    case QSGRendererInterface::Vulkan: return "vulkan";
    case QSGRendererInterface::Direct3D11: return "d3d11";
    case QSGRendererInterface::Metal: return "metal";
    case QSGRendererInterface::Null: return "null";
    default: return "unknown";
    }
}

} // namespace Probe
