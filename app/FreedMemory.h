#pragma once

#include <QJSEngine>
#include <QTimer>

#include <malloc.h>

namespace Tarnix {

// Collects what the script engine no longer reaches and gives the heap's free pages back to the
// system: a large text leaves copies in the engine until it next collects, which an idle window
// may not do for minutes.
inline void LetGoOfFreedMemory(QJSEngine& engine)
{
    engine.collectGarbage();
    malloc_trim(0);
}

// Lets go of the freed memory shortly, once the frame without what freed it has been drawn. Each
// call puts that moment off again: the engine has one timer for all who ask.
inline void LetGoOfFreedMemorySoon(QJSEngine& engine)
{
    static const QString kName = QStringLiteral("LetGoOfFreedMemory");
    auto* timer = engine.findChild<QTimer*>(kName, Qt::FindDirectChildrenOnly);
    if (timer == nullptr) {
        timer = new QTimer(&engine);
        timer->setObjectName(kName);
        timer->setSingleShot(true);
        timer->setInterval(500);
        QObject::connect(timer, &QTimer::timeout, &engine, [&engine] { LetGoOfFreedMemory(engine); });
    }
    timer->start();
}

} // namespace Tarnix
