#pragma once
// The text converter's view model as QML sees it: the one instance, owned by C++, and its sides.
#include "App.h"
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
    // Made when the text page first needs it: the list of code pages is not built before then.
    static Tarnix::Viewer::EncodingConViewer* create(QQmlEngine* engine, QJSEngine*)
    {
        auto* instance = &Tarnix::Viewer::EncodingConViewer::Instance();
        QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
        App::WatchLargeTexts(engine, *instance);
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
