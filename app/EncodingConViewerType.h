#pragma once
// The text converter's view model as QML sees it: the one instance, owned by C++, and its sides.
#include "viewmodels/EncodingConViewer.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

namespace Tarnix::Qml {

struct EncodingConViewerForeign {
    Q_GADGET
    QML_FOREIGN(Tarnix::Viewer::EncodingConViewer)
    QML_NAMED_ELEMENT(EncodingConViewer)
    QML_SINGLETON
public:
    static Tarnix::Viewer::EncodingConViewer* create(QQmlEngine*, QJSEngine*)
    {
        auto* instance = &Tarnix::Viewer::EncodingConViewer::Instance();
        QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
        return instance;
    }
};

// A side of the converter, reached through the viewer's TextSide and BytesSide.
struct EncodingConSideForeign {
    Q_GADGET
    QML_FOREIGN(Tarnix::Viewer::EncodingConSide)
    QML_ANONYMOUS
};

} // namespace Tarnix::Qml
