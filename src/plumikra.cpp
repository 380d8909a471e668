#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Additive Lumikra"));
    window.resize(452, 342);
    window.show();
    return QApplication::exec();
}
