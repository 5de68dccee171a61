#pragma once
// The one way a view model tells its listeners that a property changed.
//
// RaisePropertyChanged("X") emits, synchronously and in this order, the NOTIFY signal of the
// Q_PROPERTY named X (so QML bindings on X redraw) and the generic PropertyChanged("X") signal
// (so tests and other C++ listeners can record names and order). Nothing compares old and new
// values here: each caller decides whether a set notifies always or only on change.
//
// A view model keeps one prebuilt PropertyChangedArgs per property it raises, so that a raise
// neither searches the properties nor builds the name's text.
#include <QObject>
#include <QString>

namespace Tarnix::Viewer {

// The prebuilt argument of one property's change: its name, the name's text, and the NOTIFY signal
// found on the first raise (the class that declares it and its index there, so that a raise goes
// straight to the signal's connections).
class PropertyChangedArgs {
public:
    explicit PropertyChangedArgs(const char* name) : _name(name), _text(QString::fromLatin1(name)) {}
    const char* Name() const { return _name; }
    const QString& Text() const { return _text; }

private:
    friend class ViewModelBase;
    const char* _name;
    QString _text;
    mutable const QMetaObject* _meta = nullptr;       // the class the signal was looked up for
    mutable const QMetaObject* _signalMeta = nullptr; // the class that declares the signal
    mutable int _localSignal = -1;                    // its index among that class's own signals
};

class ViewModelBase : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void PropertyChanged(const QString& name);

public:
    // Raises the change of the property `name` of this object (a Q_PROPERTY with a NOTIFY signal).
    void RaisePropertyChanged(const char* name);
    void RaisePropertyChanged(const PropertyChangedArgs& args);
};

} // namespace Tarnix::Viewer
