#pragma once
// The one way a view model tells its listeners that a property changed.
//
// RaisePropertyChanged("X") emits, synchronously and in this order, the NOTIFY signal of the
// Q_PROPERTY named X (so QML bindings on X redraw) and the generic PropertyChanged("X") signal
// (so tests and other C++ listeners can record names and order). Nothing compares old and new
// values here: each caller decides whether a set notifies always or only on change.
#include <QObject>
#include <QString>

namespace Tarnix::Viewer {

class ViewModelBase : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void PropertyChanged(const QString& name);

public:
    // Raises the change of the property `name` of this object (a Q_PROPERTY with a NOTIFY signal).
    void RaisePropertyChanged(const char* name);
};

} // namespace Tarnix::Viewer
