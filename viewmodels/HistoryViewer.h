#pragma once
// HistoryViewer: the history of the expression page. An entry is added when an expression is
// committed (Enter, or leaving the page after a change) and after every operation between two
// boxes. Each entry can be put back, worked out again in the current type, copied in any result
// form or copy format, deleted; the whole list can be cleared.
#include "viewmodels/HistoryList.h"
#include "viewmodels/NumberBox.h"
#include "viewmodels/ViewModelBase.h"

#include <QString>

namespace Tarnix::Viewer {

class HistoryViewer : public ViewModelBase {
    Q_OBJECT
    Q_PROPERTY(Tarnix::Viewer::HistoryList* Entries READ Entries CONSTANT FINAL)

  public:
    // Created on first use; from then on it records the operations of the four boxes.
    static HistoryViewer& Instance();

    HistoryList* Entries() { return &_entries; }

    // The number mode an expression text chooses by its first characters.
    static HistoryEntry::Mode ModeOf(const QString& text);
    // The text of a box operation: "nb3 + nb4 → nb3".
    static QString OperationText(NumberBox::BoxOperator op, int target, int operand);

    // Enter in the expression box: the text is worked out in the expression's own type and added.
    // Nothing for a text that is not an expression, or for the same text and type as the newest
    // committed one. Returns whether an entry was added.
    Q_INVOKABLE bool CommitExpression(const QString& text);
    // The expression page was left: its text is committed when it changed since the last commit.
    Q_INVOKABLE bool ExpressionPageLeft();

    // An expression returns with its type (expressionPutBack); a box operation's result goes to the
    // selected box. Nothing for an entry that shows a message.
    Q_INVOKABLE void PutBack(int row);
    // Works the entry out again in the current type (the expression's type, or the boxes' type for
    // an operation) and adds the new result as the newest entry. Returns whether one was added.
    Q_INVOKABLE bool Reevaluate(int row);
    Q_INVOKABLE void Remove(int row);
    Q_INVOKABLE void Clear();

    // The index into the expression's type selection (ExpSet) of the entry's type, -1 outside.
    Q_INVOKABLE int TypeIndex(int row) const;
    // The entry's result in result form `form` (0 Hex, 1 INT, 2 UINT, 3 FLOAT, 4 DOUBLE, 5 OCT,
    // 6 BIN) at its own type; its message for every form when it shows one.
    Q_INVOKABLE QString FormText(int row, int form) const;
    Q_INVOKABLE void CopyForm(int row, int form) const;
    // The integer form the entry is seen in (Hex, INT, OCT or BIN) and its float form (FLOAT for a
    // single-precision expression, else DOUBLE): what the copy formats write.
    Q_INVOKABLE int IntegerForm(int row) const;
    Q_INVOKABLE int FloatForm(int row) const;
    // The entry written in copy format `format` (a name of the copy-as table) from its integer or its
    // float form; the empty text when it shows a message or the format does not fit.
    Q_INVOKABLE QString CopyAsText(int row, const QString& format, bool asFloat) const;
    Q_INVOKABLE void CopyAs(int row, const QString& format, bool asFloat) const;
    // The entry's raw 64 bits, for a drag onto a box; false when it shows a message.
    bool Value(int row, qint64& raw) const;

  signals:
    // An expression entry was put back: the page shows `text` with the type selection at `typeIndex`.
    void expressionPutBack(const QString& text, int typeIndex);

  private:
    HistoryViewer();
    void BoxOperated(const NumberBox& target, NumberBox::BoxOperator op, int operand, qint64 left,
                     qint64 right);
    // Evaluates `text` in the expression type (size, signed) and adds it; false when it is no expression.
    bool AddExpression(const QString& text, int size, bool isSigned);

    HistoryList _entries;
    QString _committedText;
    int _committedSize = 0;
    bool _committedSigned = true;
};

} // namespace Tarnix::Viewer
