#include "core/DialogosQt.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace panelora {
namespace {

// xdg-open stood in for by a script on PATH that ends with `status`, as the real one ends
// with 3 on a desktop with no program for the file.
class XdgOpenFalso {
  public:
    explicit XdgOpenFalso(int status) : caminhoAntes_(qgetenv("PATH")) {
        QFile script(pasta_.filePath(QStringLiteral("xdg-open")));
        script.open(QIODevice::WriteOnly);
        script.write("#!/bin/sh\necho \"$1\" > \"$(dirname \"$0\")/aberto\"\nexit " +
                     QByteArray::number(status) + "\n");
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        script.close();
        qputenv("PATH", QFile::encodeName(pasta_.path()) + ':' + caminhoAntes_);
    }
    ~XdgOpenFalso() { qputenv("PATH", caminhoAntes_); }
    QByteArray Aberto() const {
        QFile arquivo(pasta_.filePath(QStringLiteral("aberto")));
        return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll().trimmed() : QByteArray();
    }

  private:
    QTemporaryDir pasta_;
    QByteArray caminhoAntes_;
};

TEST(AbrirNoSistema, AFileNothingCanOpenIsToldBackAndOneOpenedIsNot) {
    QTemporaryDir pasta;
    const QString mensagem = pasta.filePath(QStringLiteral("~temprct.eml"));
    QFile(mensagem).open(QIODevice::WriteOnly);
    for (const int status : {3, 0}) {
        SCOPED_TRACE(status);
        XdgOpenFalso xdg(status);
        QWidget janela;
        DialogosQt dialogos(&janela);
        bool falhou = false;
        dialogos.AbrirNoSistema(mensagem, [&] { falhou = true; });
        // Until the opener has ended and is gone.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return janela.findChildren<QProcess*>().isEmpty(); }, 20000));
        EXPECT_EQ(falhou, status != 0);
        EXPECT_EQ(xdg.Aberto(), QUrl::fromLocalFile(mensagem).toEncoded());
    }
}

}  // namespace
}  // namespace panelora
