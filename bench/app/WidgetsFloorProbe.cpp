// The second floor of the start-up probe: an empty Qt Widgets window of the calculator's size (Fusion
// style), with one label that a digit lengthens and Backspace shortens. It reports what
// radix_startup_probe reports (see StartupReport.h), so that bench/app/startup.sh can show what a
// window costs without Qt Quick and QML. A frame is on screen once the paint that drew it has been
// flushed to the window, which happens before the next event is handled.
#include "StartupReport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QStyleFactory>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <utility>

namespace {

class Label : public QLabel {
public:
    Label() : QLabel(QStringLiteral("0")) { setFocusPolicy(Qt::StrongFocus); }

    std::function<void()> frameShown;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->text() == QLatin1String("1"))
            setText(text() + event->text());
        else if (event->key() == Qt::Key_Backspace)
            setText(text().chopped(text().isEmpty() ? 0 : 1));
        else
            QLabel::keyPressEvent(event);
    }

    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        if (frameShown) QTimer::singleShot(0, this, frameShown);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QWidget window;
    window.resize(440, 760);
    auto* layout = new QVBoxLayout(&window);
    auto* label = new Label;
    layout->addWidget(label, 0, Qt::AlignLeft | Qt::AlignTop);
    label->setFocus();
    window.show();
    // As the calculator does at launch: the keys go to the window that has the focus.
    window.activateWindow();
    label->frameShown = Probe::ReportStartup(window.windowHandle(), [] { return "widgets"; });
    return QApplication::exec();
}
