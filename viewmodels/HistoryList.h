#pragma once
// HistoryList: the entries of the history, newest first, as a list model for the history panel.
// The entries live in a ring of fixed capacity: adding one is O(1), and once the ring is full the
// oldest entry gives its place to the new one.
#include "core/UnionNumber.h"

#include <QAbstractListModel>
#include <QString>

#include <cstddef>
#include <vector>

namespace Tarnix::Viewer {

// One committed expression or one operation between two boxes, with the type it was worked out in
// and its result.
struct HistoryEntry {
    enum class Kind { Expression, BoxOperation };
    // How an expression computed: integers, or single or double floats (chosen by the text itself).
    enum class Mode { Integer, Single, Double };

    Kind kind = Kind::Expression;
    QString text; // the expression, or "nb3 + nb4 → nb3"
    int size = 8; // width in bytes: 1, 2, 4 or 8
    bool isSigned = true;
    Mode mode = Mode::Integer;
    int radix = 16; // the radix the result was seen in (2, 8, 10, 16); floats show their float form
    CalcHelper::UnionNumber value;
    bool hasMessage = false;
    QString message; // shown in place of the value ("undefined", ...)
    // A box operation: its operator (NumberBox::BoxOperator), the two boxes and their values before.
    int op = 0;
    int target = 0;
    int operand = 0;
    CalcHelper::UnionNumber left;
    CalcHelper::UnionNumber right;

    friend bool operator==(const HistoryEntry&, const HistoryEntry&) = default;
};

// The type's name as the expression's type selection writes it ("Int32", "UInt8").
QString TypeName(int size, bool isSigned);
// The small label of an entry's type: "Int32", or "Int32 · single" for a float expression.
QString TypeLabel(const HistoryEntry& entry);
// The result as the entry shows it: its message, its float form, or plain digits in its radix.
QString ShownResult(const HistoryEntry& entry);

class HistoryList : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ Count NOTIFY CountChanged FINAL)

  public:
    static constexpr int DefaultCapacity = 1000;

    enum Role {
        TextRole = Qt::UserRole + 1, // the text or operation, shortened for display
        ResultRole,                  // ShownResult
        TypeLabelRole,               // TypeLabel
        SpokenRole,                  // what a screen reader reads: text, result and type
        KindRole,                    // "expression" or "operation"
        HasMessageRole,
    };

    explicit HistoryList(int capacity = DefaultCapacity, QObject* parent = nullptr);

    int Count() const { return static_cast<int>(_count); }
    int Capacity() const { return static_cast<int>(_capacity); }
    // Row 0 is the newest entry; nullptr outside the list.
    const HistoryEntry* At(int row) const;
    // Adds the newest entry; a full list drops its oldest.
    void Add(HistoryEntry entry);
    void RemoveAt(int row);
    void Clear();
    // The entries, oldest first (as they were added).
    std::vector<HistoryEntry> Chronological() const;
    // Replaces every entry by `entries`, oldest first; only the newest Capacity() are kept.
    void Reset(const std::vector<HistoryEntry>& entries);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

  signals:
    void CountChanged();
    // Any change of the entries: an addition, a removal, a reset.
    void Changed();

  private:
    std::size_t Physical(int row) const {
        return (_head + _count - 1 - static_cast<std::size_t>(row)) % _ring.size();
    }

    std::size_t _capacity;
    // As many slots as entries have been held since the last reset, at most the capacity: a short
    // history holds little memory.
    std::vector<HistoryEntry> _ring;
    std::size_t _head = 0; // the oldest entry's place
    std::size_t _count = 0;
};

} // namespace Tarnix::Viewer
