/*
 * Test support for syncing recipe books through a shared folder. A test changes one book, calls
 * Sincronizar for that side and then for the other, and compares the two books with each other and
 * with the folder. For this, Receitas and Pastas turn a book and the folder into sorted lists of
 * text lines of the same form. The folder is the only thing both sides share.
 */
#pragma once

#include "livro/ArquivoFigura.h"
#include "livro/LivroPacotes.h"
#include "livro/LivroReceitas.h"
#include "sincronia/HashConteudo.h"
#include "sincronia/LeituraPasta.h"
#include "sincronia/SincroniaPasta.h"
#include "support/FiguraTeste.h"
#include "support/LivroTeste.h"
#include "support/PastaTeste.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace panelora::teste {

// Long after the files are written, so every sync trusts the keys it stores and the next one
// reads only what changed.
inline const QDateTime kAgoraSincronia(QDate(2100, 1, 5), QTime(10, 0));

// A small JPEG picture, as a phone's camera leaves one.
inline QByteArray JpegTeste(const QColor& cor) {
    return FiguraLisa({8, 6}, cor, "JPG");
}

// Creates missing folders on the way and replaces an existing file. It returns void because
// ASSERT_TRUE requires it.
inline void GravarArquivo(const QString& caminho, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(caminho).path());
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    arquivo.write(bytes);
}

// A file that cannot be opened reads as empty bytes, just as an empty file does.
inline QByteArray LerArquivoTeste(const QString& caminho) {
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

// One device's book.
struct LivroSincronizado {
    // Declared in the order they depend on each other: folder, database, book.
    PastaTeste pasta;
    BancoDados banco{pasta.CaminhoBanco()};
    LivroReceitas livro{banco, pasta.Caminho()};
};

// Two devices' books and the folder a file sync service keeps the same on both.
struct DoisLivros : ::testing::Test {
    // Builds a new SincroniaPasta for each pass, so nothing is carried over in the object. The
    // fixed clock keeps the passes repeatable.
    ResultadoSincronia Sincronizar(LivroSincronizado& lado) {
        SincroniaPasta sincronia(lado.livro, nuvem.path(), kAgoraSincronia);
        return sincronia.Sincronizar();
    }

    static std::vector<Receita> Todas(LivroSincronizado& lado) {
        std::vector<Receita> receitas;
        for (const ReceitaOrdenada& ordenada : ReceitasPorNome(lado.livro))
            receitas.push_back(*lado.livro.LerReceita(ordenada.id));
        return receitas;
    }

    // Compares the exact name and takes the first match in name order when two recipes share it.
    static std::optional<qint64> Id(LivroSincronizado& lado, const QString& nome) {
        for (const Receita& receita : Todas(lado))
            if (receita.nome == nome) return receita.id;
        return std::nullopt;
    }

    // Reads the stored recipe, changes only its method and writes it back. A recipe with that name
    // must exist in the book.
    void Editar(LivroSincronizado& lado, const QString& nome, const QString& modo) {
        Receita receita = *lado.livro.LerReceita(*Id(lado, nome));
        receita.modo = modo;
        lado.livro.GravarReceita(receita, EstadoFigura::Guardada(), {});
    }

    void Foto(LivroSincronizado& lado, const QString& nome, QColor cor) {
        // The same file is overwritten on each call, inside the device's own folder.
        const QString arquivo = lado.pasta.Caminho() + QStringLiteral("escolhida.jpg");
        GravarArquivo(arquivo, JpegTeste(cor));
        lado.livro.GravarReceita(*lado.livro.LerReceita(*Id(lado, nome)),
                                 EstadoFigura::Arquivo(arquivo), {});
    }

    // Each recipe as "name | method | lines | picture's hash", in order.
    QStringList Receitas(LivroSincronizado& lado, bool comNome = true) {
        QStringList receitas;
        for (const Receita& receita : Todas(lado)) {
            receitas << Descrever(receita,
                                  receita.figura.isEmpty()
                                      ? QByteArray()
                                      : HashArquivo(lado.livro.CaminhoFigura(receita.figura)),
                                  comNome);
        }
        receitas.sort();
        return receitas;
    }

    // The same for the folder's recipe folders.
    QStringList Pastas(bool comNome = true) {
        QStringList receitas;
        const QHash<QString, TipoEntrada> entradas = LerEntradasPasta(nuvem.path()).receitas;
        for (auto entrada = entradas.cbegin(); entrada != entradas.cend(); ++entrada) {
            const QString& nome = entrada.key();
            const PastaLida lida = LerPastaReceita(QDir(nuvem.path()).filePath(nome));
            // Folders that could not be read as a recipe are left out of the list.
            if (lida.situacao == PastaLida::Situacao::Lida)
                receitas << Descrever(lida.lida.receita, HashBytes(lida.foto), comNome);
        }
        // A QHash has no fixed order, so without sorting equal folders could give different lists.
        receitas.sort();
        return receitas;
    }

    // Equal methods are all kept, so the length of the list is the number of recipes.
    QStringList Modos(LivroSincronizado& lado) {
        QStringList modos;
        for (const Receita& receita : Todas(lado)) modos << receita.modo;
        modos.sort();
        return modos;
    }

    QString Caminho(const QString& relativo) const { return QDir(nuvem.path()).filePath(relativo); }

    // Empty parts keep their separators: a recipe with no lines and no hash still has three bars,
    // so the parts cannot shift.
    static QString Descrever(const Receita& receita, const QByteArray& foto, bool comNome) {
        QStringList linhas;
        for (const LinhaIngrediente& linha : receita.ingredientes) linhas << TextoLinha(linha);
        return (comNome ? receita.nome : QString()) + QStringLiteral(" | ") + receita.modo +
               QStringLiteral(" | ") + linhas.join(u';') + QStringLiteral(" | ") +
               QString::fromLatin1(foto.toHex());
    }

    LivroSincronizado a, b;
    // A temporary folder per test, deleted with the fixture.
    QTemporaryDir nuvem;
};

}  // namespace panelora::teste
