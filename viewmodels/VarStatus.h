#pragma once
// VarStatus: why the variables editor's Add or Modify button is disabled: no name, a name with a
// space inside, no value, or a value that is not an expression (where reading stopped, and why) or
// gives a message. Kept apart from VarViewer, whose notifications stay its own.
#include "viewmodels/ViewModelBase.h"

#include <QString>

namespace Tarnix::Viewer {

class VarStatus : public ViewModelBase {
    Q_OBJECT
    // Empty while the button is enabled.
    Q_PROPERTY(QString Reason READ Reason NOTIFY ReasonChanged FINAL)
    // The characters of the value to mark, [ValueMarkFrom, ValueMarkTo); -1 for none.
    Q_PROPERTY(int ValueMarkFrom READ ValueMarkFrom NOTIFY ValueMarkChanged FINAL)
    Q_PROPERTY(int ValueMarkTo READ ValueMarkTo NOTIFY ValueMarkChanged FINAL)

  public:
    static VarStatus& Instance();

    QString Reason() const { return _reason; }
    int ValueMarkFrom() const { return _markFrom; }
    int ValueMarkTo() const { return _markTo; }

    void Set(const QString& reason, int markFrom, int markTo);

  signals:
    void ReasonChanged();
    void ValueMarkChanged();

  private:
    VarStatus() = default;

    QString _reason;
    int _markFrom = -1;
    int _markTo = -1;
};

} // namespace Tarnix::Viewer
