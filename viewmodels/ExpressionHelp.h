#pragma once
// ExpressionHelp: the short guide to the expression language shown on the expression page: the
// number modes, the operands, the operators and the functions, each with an example. Every example
// is one the engine reads (or, where the guide says so, one it refuses), and the result it gives,
// so that the guide can be checked against the engine.
#include "viewmodels/ViewModelBase.h"

#include <QString>
#include <QVariantList>

#include <span>

namespace Tarnix::Viewer {

struct HelpEntry {
    const char* Section; // "Modes", "Operands", "Operators", "Functions"
    const char* Written; // how it is written
    const char* Meaning;
    const char* Example; // an expression that shows it
    int Form; // the result form the example shows: 0 Hex, 1 INT, 2 UINT, 3 FLOAT, 4 DOUBLE, 5 OCT, 6 BIN
    const char* Result; // the example's text in that form at signed 64 bits; empty: the engine refuses it
};

class ExpressionHelp : public ViewModelBase {
    Q_OBJECT
    // The sections in order, each a map of "title" and "entries"; an entry is a map of "written",
    // "meaning", "example" and "result" (the result with the name of its form, "INT 3", or "refused").
    Q_PROPERTY(QVariantList Sections READ Sections CONSTANT FINAL)

  public:
    static ExpressionHelp& Instance();
    static std::span<const HelpEntry> Entries();
    static QString FormName(int form);

    QVariantList Sections() const { return _sections; }

  private:
    ExpressionHelp();
    QVariantList _sections;
};

} // namespace Tarnix::Viewer
