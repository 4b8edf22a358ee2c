// kanavo_bench_bare_start: the floor for the viewer's start-up check. A bare Qt window with
// a 2000-row list is created, shown, painted once into an image and closed.
#include <QApplication>
#include <QListWidget>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    QListWidget list;
    for (int i = 0; i < 2000; ++i) {
        list.addItem(QStringLiteral("20:%1  Передача номер %2").arg(i % 60, 2, 10, QLatin1Char('0')).arg(i));
    }
    list.resize(1280, 800);
    list.show();
    return list.grab().isNull() ? 1 : 0;
}
