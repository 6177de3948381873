#pragma once

// What a sync decided for each recipe and the state it works with, shared by its deciding
// (DecisaoSincronia.cpp) and its writing (ExecucaoSincronia.cpp); not for use outside.

#include "livro/LinhasLivro.h"
#include "sincronia/EstadoSincronia.h"
#include "sincronia/LeituraPasta.h"
#include "sincronia/SincroniaPasta.h"

#include <QHash>
#include <QSet>

#include <optional>
#include <vector>

#include <unistd.h>

namespace panelora {

enum class TipoTarefa {
    ParaPasta,       // the book changed: its folder takes it
    ParaLivro,       // the folder changed: its recipe takes it
    NovaNaPasta,     // a recipe the folder lacks
    NovaNoLivro,     // a folder the book lacks
    ExcluirNoLivro,  // the folder went, the recipe did not change
    ExcluirNaPasta,  // the recipe went, the folder did not change
    Conflito,        // both changed: each side gets the other's as a copy
    Registrar,       // both already the same: only remembered
    Esquecer,        // both went
};

struct Tarefa {
    TipoTarefa tipo;
    ParSincronia par;  // what was remembered, or for Registrar what is to be
};

inline ParSincronia Par(qint64 id, const QString& pasta = {}) {
    ParSincronia par;
    par.id = id;
    par.pasta = pasta;
    return par;
}

struct SincroniaPasta::Estado {
    LivroReceitas& livro;
    QString pasta;
    QDateTime agora;
    QString raiz;  // the folder as the system names it, links above it resolved
    ResultadoSincronia resultado;
    std::vector<Tarefa> tarefas;
    size_t proxima = 0;
    bool concluida = false;
    std::vector<ParSincronia> chavesNovas;
    // The deletions of recipes whose folder went, by recipe: one may have only been renamed.
    QHash<qint64, size_t> sumidas;
    QSet<QString> ocupados;
    int trava = -1;

    Estado(LivroReceitas& l, QString p, QDateTime a)
        : livro(l), pasta(std::move(p)), agora(std::move(a)) {}
    ~Estado() {
        if (trava >= 0) ::close(trava);
    }
    Estado(const Estado&) = delete;
    Estado& operator=(const Estado&) = delete;

    BancoDados& Banco() { return livro.Banco(); }
    QString Caminho(const QString& nome) const { return raiz + u'/' + nome; }

    bool Travar();
    // `chavePasta` and `chaveFigura`: the keys of its folder's files and of its picture, taken
    // beforehand.
    void Decidir(const ParSincronia& par, const QHash<qint64, LinhasLivro>& linhas,
                 const QHash<QString, TipoEntrada>& entradas, const ChaveArquivos& chavePasta,
                 const ChaveArquivos& chaveFigura);
    void DecidirPares(const std::vector<ParSincronia>& pares,
                      const QHash<QString, TipoEntrada>& entradas);
    void Emparelhar(const QHash<qint64, LinhasLivro>& linhas,
                    const QHash<QString, TipoEntrada>& entradas, const QSet<qint64>& pareados,
                    const QSet<QString>& pastasPareadas);

    // The picture's hash, read again only when its file's key is not the one `guardado` holds;
    // `chave` when already taken.
    QByteArray HashFigura(const QString& figura, const ParSincronia* guardado, ParSincronia& chaves,
                          std::optional<ChaveArquivos> chave = {}) const;
    // The book's side of recipe `id` now; empty when it is gone.
    QByteArray HashLivroAtual(qint64 id);
    bool Equivalentes(qint64 id, const PastaLida& lida, bool comNome);

    void Executar(const Tarefa& tarefa);
    void Conflito(const ParSincronia& par);
    bool GravarNaPasta(qint64 id, const QString& existente, const QString& preferido,
                       const std::optional<QString>& nome = {});
    bool GravarNoLivro(const QString& nomePasta, std::optional<qint64> id,
                       const std::optional<QString>& nome = {});
    QString NomeLivre(const QString& preferido);
    QString NomeConflito(const QString& nome) const;
    void Concluir();
};

}  // namespace panelora
