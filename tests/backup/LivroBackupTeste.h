#pragma once

#include "BackupTeste.h"
#include "livro/ArquivoFigura.h"
#include "livro/BancoDados.h"
#include "livro/LivroReceitas.h"
#include "support/ContextoTeste.h"
#include "support/LivroTeste.h"

#include <QtEndian>

namespace panelora::teste {

// Pictures of these sizes, each of its own bytes.
inline QByteArray BytesFigura(int tamanho, char semente) {
    QByteArray bytes(tamanho, Qt::Uninitialized);
    for (int i = 0; i < tamanho; ++i) bytes[i] = static_cast<char>(semente * 31 + i * 7 + i / 251);
    return bytes;
}

// A book with pictures as a backup meets them: two recipes sharing one picture, one with its
// own, one whose picture is empty and one whose file is missing.
struct LivroComFiguras : ContextoTeste {
    LivroComFiguras() {
        QDir(pasta.Caminho()).mkdir(QStringLiteral("Fotos"));
        const struct {
            const char* nome;
            const char* classificacao;
            const char* figura;
        } receitas[] = {{"Bolo", "Doces", "F0000001.img"},
                        {"Torta", "Doces", "F0000001.img"},
                        {"Sopa", "Caldos", "F0000003.img"},
                        {"Pudim", "Doces", "vazia.img"},
                        {"Pão", "Massas", "F0000099.img"}};
        for (const auto& r : receitas) {
            Receita receita = ReceitaTeste(QString::fromUtf8(r.nome), {QStringLiteral("ovo")});
            receita.classificacao = QString::fromLatin1(r.classificacao);
            const qint64 id = Guardar(livro, receita);
            banco.ExecutarSQL(
                QStringLiteral("Update Receitas set Figura = ? Where id_receitas = ?"),
                {QString::fromLatin1(r.figura), id});
        }
        GravarBytes(Foto(QStringLiteral("F0000001.img")), BytesFigura(5000, 1));
        GravarBytes(Foto(QStringLiteral("F0000003.img")), BytesFigura(70000, 3));
        GravarBytes(Foto(QStringLiteral("vazia.img")), {});
    }

    QString Foto(const QString& nome) const { return PastaFotos(pasta.Caminho()) + nome; }
    QString Arquivo(const QString& nome) const { return pasta.Caminho() + nome; }
};

// The change counter in a book file's header, which tells readers the file changed.
inline quint32 ContadorLivro(const QByteArray& livro) {
    return qFromBigEndian<quint32>(livro.constData() + 24);
}

}  // namespace panelora::teste
