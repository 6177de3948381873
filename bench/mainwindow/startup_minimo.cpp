// The reference: a Qt Widgets program that shows one window and ends once it is shown.
#include <QApplication>
#include <QLabel>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication aplicacao(argc, argv);
    QLabel janela(QStringLiteral("Panelora 2005"));
    janela.resize(751, 520);
    janela.show();
    QTimer::singleShot(0, &aplicacao, &QApplication::quit);
    return QApplication::exec();
}
