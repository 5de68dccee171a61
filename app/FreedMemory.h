#pragma once

#include <QJSEngine>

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

} // namespace Tarnix
