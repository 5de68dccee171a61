#include "viewmodels/ViewModelBase.h"

#include <QMetaMethod>
#include <QMetaProperty>

namespace Tarnix::Viewer {

void ViewModelBase::RaisePropertyChanged(const char* name) {
    const QMetaObject* meta = metaObject();
    const int index = meta->indexOfProperty(name);
    Q_ASSERT_X(index >= 0, "RaisePropertyChanged", name);
    if (index >= 0) {
        const QMetaMethod notify = meta->property(index).notifySignal();
        if (notify.isValid() && isSignalConnected(notify)) notify.invoke(this, Qt::DirectConnection);
    }
    static const QMetaMethod generic = QMetaMethod::fromSignal(&ViewModelBase::PropertyChanged);
    if (isSignalConnected(generic)) emit PropertyChanged(QString::fromLatin1(name));
}

} // namespace Tarnix::Viewer
