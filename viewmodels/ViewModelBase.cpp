#include "viewmodels/ViewModelBase.h"

#include <QMetaProperty>

namespace Tarnix::Viewer {

namespace {
int NotifySignalIndex(const QMetaObject* meta, const char* name) {
    const int index = meta->indexOfProperty(name);
    Q_ASSERT_X(index >= 0, "RaisePropertyChanged", name);
    return index >= 0 ? meta->property(index).notifySignalIndex() : -1;
}
} // namespace

void ViewModelBase::RaisePropertyChanged(const char* name) {
    const int signal = NotifySignalIndex(metaObject(), name);
    if (signal >= 0) {
        void* args[] = {nullptr};
        QMetaObject::metacall(this, QMetaObject::InvokeMetaMethod, signal, args);
    }
    emit PropertyChanged(QString::fromLatin1(name));
}

void ViewModelBase::RaisePropertyChanged(const PropertyChangedArgs& args) {
    const QMetaObject* meta = metaObject();
    if (args._meta != meta) {
        const int signal = NotifySignalIndex(meta, args._name);
        Q_ASSERT_X(signal < 0 || meta->method(signal).parameterCount() == 0, "RaisePropertyChanged", args._name);
        const QMetaObject* declaring = meta;
        // Signals come first among a class's own methods, so the method's place in its class is its
        // place among the class's signals.
        while (signal >= 0 && declaring->methodOffset() > signal) declaring = declaring->superClass();
        args._signalMeta = signal >= 0 ? declaring : nullptr;
        args._localSignal = signal >= 0 ? signal - declaring->methodOffset() : -1;
        args._meta = meta;
    }
    // What the signal's own function does, without the way through the meta-call of every class.
    if (args._signalMeta != nullptr) QMetaObject::activate(this, args._signalMeta, args._localSignal, nullptr);
    emit PropertyChanged(args._text);
}

} // namespace Tarnix::Viewer
