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
        args._signalIndex = NotifySignalIndex(meta, args._name);
        args._meta = meta;
    }
    if (args._signalIndex >= 0) {
        void* a[] = {nullptr};
        QMetaObject::metacall(this, QMetaObject::InvokeMetaMethod, args._signalIndex, a);
    }
    emit PropertyChanged(args._text);
}

} // namespace Tarnix::Viewer
