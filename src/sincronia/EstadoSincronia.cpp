/*
 * Keeps the sync's memory in two tables of the book's database: Sincronia pairs a recipe with its
 * folder, and SincroniaPasta holds the path those pairs belong to. PrepararTabelasSincronia has to
 * run before pairs are read or written; PastaLembrada alone can be asked earlier. No function here
 * opens a transaction, so one that runs several statements relies on its caller to make them a
 * single step.
 */
#include "sincronia/EstadoSincronia.h"

namespace panelora {

void PrepararTabelasSincronia(BancoDados& banco) {
    // Both the recipe and the folder name are unique, so a recipe has at most one folder and a
    // folder at most one recipe.
    banco.ExecutarSQL(
        QStringLiteral("CREATE TABLE IF NOT EXISTS Sincronia ("
                       " id_receitas INTEGER PRIMARY KEY,"
                       " Pasta TEXT NOT NULL UNIQUE,"
                       " HashLivro BLOB NOT NULL,"
                       " HashPasta BLOB NOT NULL,"
                       " ChavePasta BLOB,"
                       " ChaveFigura BLOB,"
                       " HashFigura BLOB)"));
    banco.ExecutarSQL(
        QStringLiteral("CREATE TABLE IF NOT EXISTS SincroniaPasta (Caminho TEXT NOT NULL)"));
}

QString PastaLembrada(BancoDados& banco) {
    // Selecting from a missing table is an error in SQLite, so its presence is asked first; a book
    // without the table gives an empty path.
    const bool existe = !banco
                             .AbrirRecordset(QStringLiteral(
                                 "Select 1 from sqlite_master Where name = 'SincroniaPasta'"))
                             .Eof();
    if (!existe) return {};
    return ValorSemNulo(
               banco.AbrirRecordset(QStringLiteral("Select Caminho from SincroniaPasta")).Campo(0))
        .toString();
}

void LembrarPasta(BancoDados& banco, const QString& pasta) {
    // The same path keeps its pairs. The table is emptied before the insert, so it holds one row
    // at most, the one PastaLembrada reads.
    if (PastaLembrada(banco) == pasta) return;
    banco.ExecutarSQL(QStringLiteral("Delete from Sincronia"));
    banco.ExecutarSQL(QStringLiteral("Delete from SincroniaPasta"));
    banco.ExecutarSQL(QStringLiteral("Insert into SincroniaPasta (Caminho) Values (?)"), {pasta});
}

std::vector<ParSincronia> LerPares(BancoDados& banco) {
    std::vector<ParSincronia> pares;
    // Streamed, without a Recordset's copy: every sync reads every pair.
    const auto bytes = [](std::string_view valor) {
        // A deep copy, so the pair does not depend on the row's memory after the callback.
        return QByteArray(valor.data(), static_cast<qsizetype>(valor.size()));
    };
    banco.Percorrer(
        QStringLiteral("Select id_receitas, Pasta, HashLivro, HashPasta, ChavePasta, "
                       "ChaveFigura, HashFigura from Sincronia"),
        {}, [&](LinhaUtf8 linha) {
            // A name that is no plain entry of the folder (a book from elsewhere, an edit by
            // hand) would reach outside it: never used.
            const QString pasta = QString::fromUtf8(bytes(linha[1]));
            // The dot test also covers ".."; QChar() is the null character, which would cut the
            // path short in a system call.
            if (pasta.isEmpty() || pasta.startsWith(u'.') || pasta.contains(u'/') ||
                pasta.contains(QChar()))
                return;
            pares.push_back({bytes(linha[0]).toLongLong(), pasta, bytes(linha[2]), bytes(linha[3]),
                             bytes(linha[4]), bytes(linha[5]), bytes(linha[6])});
        });
    return pares;
}

void GravarPar(BancoDados& banco, const ParSincronia& par) {
    // With (1, A) and (2, B) stored, storing (1, B) removes both rows, so the insert meets neither
    // unique key.
    banco.ExecutarSQL(QStringLiteral("Delete from Sincronia Where id_receitas = ? Or Pasta = ?"),
                      {par.id, par.pasta});
    banco.ExecutarSQL(
        QStringLiteral("Insert into Sincronia (id_receitas, Pasta, HashLivro, HashPasta, "
                       "ChavePasta, ChaveFigura, HashFigura) Values (?, ?, ?, ?, ?, ?, ?)"),
        {par.id, par.pasta, par.hashLivro, par.hashPasta, par.chavePasta, par.chaveFigura,
         par.hashFigura});
}

void RemoverPar(BancoDados& banco, qint64 id) {
    banco.ExecutarSQL(QStringLiteral("Delete from Sincronia Where id_receitas = ?"), {id});
}

void GravarChaves(BancoDados& banco, const ParSincronia& par) {
    // Id and folder must both match: a recipe paired with another folder meanwhile keeps its row
    // as it is.
    banco.ExecutarSQL(QStringLiteral("Update Sincronia set ChavePasta = ?, ChaveFigura = ?, "
                                     "HashFigura = ? Where id_receitas = ? And Pasta = ?"),
                      {par.chavePasta, par.chaveFigura, par.hashFigura, par.id, par.pasta});
}

}  // namespace panelora
