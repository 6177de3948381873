/*
 * Carries out one sync task at a time: Executar looks again at the side about to be changed, then
 * writes the folder from the book, the book from the folder, a copy of each, or only the stored
 * pair. GravarNaPasta and GravarNoLivro both finish by storing the pair with the hashes of what
 * was written, which is what a later comparison starts from. They share the book, the root folder,
 * the names taken, the run's time and the result counters. A failed write throws ErroBanco before
 * the pair is stored, so the former pair remains.
 */
#include "sincronia/TarefasSincronia.h"

#include "formatos/ExportacaoPasta.h"
#include "formatos/ReceitasImportadas.h"
#include "livro/ArquivoFigura.h"
#include "livro/ArquivoTrabalho.h"
#include "livro/ErroBanco.h"
#include "livro/ReceitaSchemaOrg.h"
#include "sincronia/HashConteudo.h"
#include "sincronia/LixeiraPasta.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>

namespace panelora {

QString SincroniaPasta::Estado::NomeLivre(const QString& preferido) {
    // Taken names are held in lower case: with "bolo" taken, "Bolo" becomes "Bolo (2)", then "Bolo
    // (3)". The name given out is taken at once, so a later call in the same run gets another.
    QString nome = preferido;
    for (int numero = 2; ocupados.contains(nome.toLower()); ++numero)
        nome = preferido + QStringLiteral(" (%1)").arg(numero);
    ocupados.insert(nome.toLower());
    return nome;
}

QString SincroniaPasta::Estado::NomeConflito(const QString& nome) const {
    // Both arguments go into one arg call, which replaces in a single pass: a "%2" inside a
    // recipe's name stays as text.
    return QStringLiteral("%1 (cópia de conflito %2)")
        .arg(nome.trimmed(), agora.date().toString(Qt::ISODate));
}

bool SincroniaPasta::Estado::GravarNaPasta(qint64 id, const QString& existente,
                                           const QString& preferido,
                                           const std::optional<QString>& nome) {
    ParSincronia par = Par(id);
    std::optional<Receita> receita;
    {
        // What is written and what is remembered of it are read together.
        const Transacao leitura(Banco());
        receita = livro.LerReceita(id);
        // The recipe is gone from the book: nothing is written, and false keeps the caller from
        // counting it.
        if (!receita) return false;
        const QHash<qint64, LinhasLivro> linhas = LerLinhasLivro(Banco(), id);
        par.hashLivro = HashLivro(linhas[id].hashLinhas, HashFigura(receita->figura, nullptr, par));
    }
    // Set after hashLivro was taken: a conflict copy bears the new name in the folder only, while
    // the remembered book hash stays that of the recipe under its own name.
    if (nome) receita->nome = *nome;
    ConteudoPastaReceita conteudo = ConteudoPasta(livro, *receita);
    conteudo.objeto[u"dateModified"_qs] = agora.toString(Qt::ISODate);
    QStringList avisos;
    // Hashes the object as LerPastaReceita would read it back, through the same reader and the
    // same picture check. Hashing the recipe directly would make anything the format does not
    // carry look like a change in the folder.
    par.hashPasta =
        HashReceitaPasta(LerReceitaSchemaOrg(conteudo.objeto, {}).receita,
                         HashBytes(FiguraVerificada(conteudo.foto, receita->nome, avisos)));
    if (!existente.isEmpty()) {
        par.pasta = existente;
        const QString destino = Caminho(existente);
        // Two empty hashes, no picture on either side, also count as equal; an equal picture is
        // passed as nullopt instead of its bytes.
        const bool fotoIgual =
            HashArquivo(destino + QStringLiteral("/full.jpg")) == HashBytes(conteudo.foto);
        if (!GravarPastaReceita(destino, conteudo.objeto,
                                fotoIgual ? std::nullopt : std::optional(conteudo.foto)))
            throw ErroBanco(0, QStringLiteral("não foi possível gravar a pasta."));
    } else {
        par.pasta = NomeLivre(preferido.isEmpty() ? NomePastaReceita(receita->nome) : preferido);
        // Whole beside its final name, then renamed: never half a folder under a recipe's name.
        QByteArray modelo = QFile::encodeName(
            Caminho(QString::fromUtf16(kPrefixoTrabalho) + QStringLiteral("XXXXXX")));
        // mkdtemp replaces the six X in the buffer itself, so from here on modelo holds the real
        // name of the working folder.
        if (!::mkdtemp(modelo.data()))
            throw ErroBanco(0, QStringLiteral("não foi possível criar uma pasta em %1.").arg(raiz));
        const QString trabalho = QFile::decodeName(modelo);
        // mkdtemp's folder is the owner's alone; a recipe folder is as any other.
        ::chmod(modelo.constData(), 0755);
        // RENAME_NOREPLACE makes the rename fail when something took the name after the names were
        // listed, where a plain rename would replace an empty folder. Either failure removes the
        // working folder before throwing.
        if (!GravarPastaReceita(trabalho, conteudo.objeto, conteudo.foto) ||
            ::renameat2(AT_FDCWD, modelo.constData(), AT_FDCWD,
                        QFile::encodeName(Caminho(par.pasta)).constData(), RENAME_NOREPLACE) != 0) {
            QDir(trabalho).removeRecursively();
            throw ErroBanco(0, QStringLiteral("não foi possível gravar a pasta."));
        }
    }
    // Stored last, once the folder stands complete under its final name.
    Transacao transacao(Banco());
    GravarPar(Banco(), par);
    transacao.Confirmar();
    return true;
}

bool SincroniaPasta::Estado::GravarNoLivro(const QString& nomePasta, std::optional<qint64> id,
                                           const std::optional<QString>& nome) {
    // Read once: the recipe, the picture, the hash and the key stored below all come from this one
    // reading, so they agree with each other.
    const PastaLida lida = LerPastaReceita(Caminho(nomePasta));
    if (lida.situacao != PastaLida::Situacao::Lida) {
        resultado.avisos << nomePasta + QStringLiteral(": ") + lida.aviso;
        return false;
    }
    Receita receita = lida.lida.receita;
    // The caller decides which recipe is written; nullopt stands for one the book does not have
    // yet.
    receita.id = id;
    if (nome) receita.nome = *nome;
    // The picture as read and hashed, not the folder's file, which may change meanwhile.
    ArquivoTrabalho figura(livro.PastaAplicacao() + QStringLiteral("sincronia.img"));
    EstadoFigura estado = EstadoFigura::Nenhuma();
    if (!lida.foto.isEmpty()) {
        if (!figura.Escrever(lida.foto) || !figura.Descarregar())
            throw ErroBanco(0, QStringLiteral("não foi possível copiar a foto."));
        estado = EstadoFigura::Arquivo(figura.Provisorio());
    }
    const QByteArray hashFoto = HashBytes(lida.foto);
    // The pair is stored from the callback, with the id the recipe was given. Its rows are hashed
    // as read back from the tables, not from the Receita in memory.
    livro.GravarReceita(receita, estado, agora.date(), [&](qint64 gravada) {
        const QHash<qint64, LinhasLivro> linhas = LerLinhasLivro(Banco(), gravada);
        ParSincronia par = Par(gravada, nomePasta);
        par.hashLivro = HashLivro(linhas[gravada].hashLinhas, hashFoto);
        par.hashPasta = lida.hash;
        par.chavePasta = ChaveConfiavel(lida.chave, agora);
        GravarPar(Banco(), par);
    });
    return true;
}

void SincroniaPasta::Estado::Conflito(const ParSincronia& par) {
    const std::optional<Receita> receita = livro.LerReceita(par.id);
    const PastaLida lida = LerPastaReceita(Caminho(par.pasta));
    // With either side gone or unreadable there are no two versions to keep; the pair stays and
    // nothing is counted.
    if (!receita || lida.situacao != PastaLida::Situacao::Lida) return;
    // The folder's version comes in as a copy, taking over the folder's pairing; the book's
    // goes out as a copy paired with its recipe.
    if (!GravarNoLivro(par.pasta, std::nullopt, NomeConflito(lida.lida.receita.nome))) return;
    const QString copia = NomeConflito(receita->nome);
    // The recipe needs a new folder, as its old one now belongs to the copy: GravarPar dropped the
    // former row when it stored that folder again. With "Bolo" on both sides, the old folder ends
    // paired with a new recipe bearing the conflict name, and the old recipe with a new folder
    // bearing it.
    GravarNaPasta(par.id, {}, NomePastaReceita(copia), copia);
    ++resultado.conflitos;
}

void SincroniaPasta::Estado::Executar(const Tarefa& tarefa) {
    const ParSincronia& par = tarefa.par;
    // Each side is looked at again just before it is written: a change made since Comparar
    // is never overwritten.
    const auto livroComoEra = [&] { return HashLivroAtual(par.id) == par.hashLivro; };
    // A folder that cannot be read counts as changed, so it is neither overwritten nor moved away
    // on a guess.
    const auto pastaComoEra = [&] {
        const PastaLida lida = LerPastaReceita(Caminho(par.pasta));
        return lida.situacao == PastaLida::Situacao::Lida && lida.hash == par.hashPasta;
    };
    switch (tarefa.tipo) {
        case TipoTarefa::ParaPasta:
            // A folder that no longer exists is no conflict: it is made again, with the pair's
            // name as the preferred one. One that exists is written in place, and only when its
            // hash is still the remembered one.
            if (QFileInfo::exists(Caminho(par.pasta)) && !pastaComoEra()) return Conflito(par);
            if (GravarNaPasta(par.id, QFileInfo::exists(Caminho(par.pasta)) ? par.pasta : QString(),
                              par.pasta))
                ++resultado.paraPasta;
            return;
        case TipoTarefa::ParaLivro:
            if (!livroComoEra()) return Conflito(par);
            if (GravarNoLivro(par.pasta, par.id)) ++resultado.paraLivro;
            return;
        case TipoTarefa::NovaNaPasta:
            if (GravarNaPasta(par.id, {}, {})) ++resultado.paraPasta;
            return;
        case TipoTarefa::NovaNoLivro:
            if (GravarNoLivro(par.pasta, std::nullopt)) ++resultado.paraLivro;
            return;
        case TipoTarefa::ExcluirNoLivro:
            // An edit in the book outweighs the folder's deletion: the recipe is written out again
            // instead of being deleted.
            if (!livroComoEra()) {
                if (GravarNaPasta(par.id, {}, par.pasta)) ++resultado.paraPasta;
                return;
            }
            livro.ExcluirReceitas({par.id}, nullptr, [&] { RemoverPar(Banco(), par.id); });
            ++resultado.excluidasLivro;
            return;
        case TipoTarefa::ExcluirNaPasta: {
            // The same the other way round: an edited folder returns to the book as a new recipe.
            // If it could not be read, GravarNoLivro only adds a notice and nothing is counted.
            if (!pastaComoEra()) {
                if (GravarNoLivro(par.pasta, std::nullopt)) ++resultado.paraLivro;
                return;
            }
            // Moved before the pair is removed: when the move fails, the exception leaves the pair
            // in place.
            if (!MoverParaLixeira(raiz, par.pasta, agora))
                throw ErroBanco(0, QStringLiteral("não foi possível mover a pasta para %1.")
                                       .arg(QString::fromUtf16(kNomeLixeira)));
            Transacao transacao(Banco());
            RemoverPar(Banco(), par.id);
            transacao.Confirmar();
            ++resultado.excluidasPasta;
            return;
        }
        case TipoTarefa::Conflito:
            return Conflito(par);
        case TipoTarefa::Registrar:
        // Both touch only the stored pair, never a recipe or a folder; only Registrar counts, as a
        // pair found equal.
        case TipoTarefa::Esquecer: {
            Transacao transacao(Banco());
            tarefa.tipo == TipoTarefa::Registrar ? GravarPar(Banco(), par)
                                                 : RemoverPar(Banco(), par.id);
            transacao.Confirmar();
            if (tarefa.tipo == TipoTarefa::Registrar) ++resultado.iguais;
            return;
        }
    }
}

}  // namespace panelora
