/*
 * Drives one sync from the locked folder to the final clean-up, with all progress held in the
 * shared Estado. Comparar resolves and locks the folder, clears leftovers, reads the remembered
 * pairs and has the tasks decided. ExecutarPasso then carries out one task a call and, after the
 * last, one closing step that stores the new keys and empties the trash. Sincronizar runs the same
 * two in a loop, so both ways of use take the same path.
 */
#include "sincronia/SincroniaPasta.h"

#include "livro/ErroBanco.h"
#include "livro/Progresso.h"
#include "sincronia/EstadoSincronia.h"
#include "sincronia/LeituraPasta.h"
#include "sincronia/LixeiraPasta.h"
#include "sincronia/TarefasSincronia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace panelora {

bool SincroniaPasta::Estado::Travar() {
    // The lock belongs to this descriptor and lasts until ~Estado closes it, so the folder stays
    // locked between steps too. LOCK_NB makes a second run fail at once instead of waiting.
    trava = ::open(QFile::encodeName(raiz).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return trava >= 0 && ::flock(trava, LOCK_EX | LOCK_NB) == 0;
}

void SincroniaPasta::Estado::Concluir() {
    // The keys collected during the run go in together, in one transaction, and none is opened
    // when there are none.
    if (!chavesNovas.empty()) {
        Transacao transacao(Banco());
        for (const ParSincronia& par : chavesNovas) GravarChaves(Banco(), par);
        transacao.Confirmar();
    }
    EsvaziarLixeira(raiz, agora);
}

SincroniaPasta::SincroniaPasta(LivroReceitas& livro, QString pasta, QDateTime agora)
    : estado_(std::make_unique<Estado>(livro, std::move(pasta), std::move(agora))) {}

// Defined here because unique_ptr needs the complete Estado to destroy it, and the header only
// declares it.
SincroniaPasta::~SincroniaPasta() = default;

bool SincroniaPasta::Comparar() {
    Estado& e = *estado_;
    // Empty for a path that does not exist. It must be set before Travar, which opens it, and
    // before Caminho, which builds on it.
    e.raiz = QFileInfo(e.pasta).canonicalFilePath();
    if (e.raiz.isEmpty() || !QFileInfo(e.raiz).isDir()) {
        e.resultado.erros << QStringLiteral("A pasta %1 não existe.").arg(e.pasta);
        return false;
    }
    if (!e.Travar()) {
        e.resultado.erros << QStringLiteral("A pasta %1 já está sendo sincronizada.").arg(e.raiz);
        return false;
    }
    const EntradasPasta lidas = LerEntradasPasta(e.raiz);
    // What a killed run left half written; under the lock, no other run's.
    for (const QString& nome : lidas.trabalhos) QDir(e.Caminho(nome)).removeRecursively();
    const QHash<QString, TipoEntrada>& entradas = lidas.receitas;
    e.ocupados = lidas.ocupados;
    {
        // Committed before the pairs are checked, so the folder stays remembered even if Comparar
        // gives up below.
        Transacao transacao(e.Banco());
        PrepararTabelasSincronia(e.Banco());
        LembrarPasta(e.Banco(), e.raiz);
        transacao.Confirmar();
    }
    const std::vector<ParSincronia> pares = LerPares(e.Banco());
    // An emptied folder (a client's reset, a drive not mounted) is no reason to empty the book.
    const bool todasSumiram =
        pares.size() > 1 && std::none_of(pares.begin(), pares.end(), [&](const ParSincronia& p) {
            return entradas.contains(p.pasta);
        });
    if (todasSumiram) {
        e.resultado.erros << QStringLiteral(
                                 "Nenhuma das %1 receitas sincronizadas está na pasta %2; "
                                 "nada foi alterado.")
                                 .arg(pares.size())
                                 .arg(e.raiz);
        return false;
    }
    e.DecidirPares(pares, entradas);
    return true;
}

int SincroniaPasta::PassosRestantes() const {
    const Estado& e = *estado_;
    // The closing step counts as one: with 5 tasks and 2 done this gives 4, and 0 only once
    // Concluir has been started.
    return static_cast<int>(e.tarefas.size() - e.proxima) + (e.concluida ? 0 : 1);
}

bool SincroniaPasta::ExecutarPasso() {
    Estado& e = *estado_;
    if (e.proxima < e.tarefas.size()) {
        // Moved on before the task runs, so one that throws is not tried again in this run.
        const Tarefa& tarefa = e.tarefas[e.proxima++];
        try {
            e.Executar(tarefa);
        } catch (const ErroBanco& erro) {
            // A database error costs only its own recipe: it is noted under the folder's name, or
            // the recipe's id when the pair has no folder, and the next call goes on with the next
            // task.
            e.resultado.erros << (tarefa.par.pasta.isEmpty()
                                      ? QStringLiteral("Receita %1").arg(tarefa.par.id)
                                      : tarefa.par.pasta) +
                                     QStringLiteral(": ") + erro.descricao();
        }
        return true;
    }
    if (e.concluida) return false;
    // Set before the call, so that if Concluir throws, a further call returns false instead of
    // repeating it.
    e.concluida = true;
    e.Concluir();
    return true;
}

const ResultadoSincronia& SincroniaPasta::Sincronizar(Progresso* progresso) {
    // Returning here keeps the closing step, and with it the emptying of the trash, from running
    // on a folder Comparar refused.
    if (!Comparar()) return Resultado();
    if (progresso)
        progresso->Iniciar(QStringLiteral("Sincronizando com %1...").arg(estado_->raiz),
                           PassosRestantes());
    // ExecutarPasso also returns true for the closing step, so 3 tasks advance the progress 4
    // times, as announced to Iniciar.
    while (ExecutarPasso())
        if (progresso) progresso->Avancar();
    if (progresso) progresso->Concluir();
    return Resultado();
}

const ResultadoSincronia& SincroniaPasta::Resultado() const {
    return estado_->resultado;
}

// Counts only; the lines in avisos and erros are not part of the text.
QString TextoResultadoSincronia(const ResultadoSincronia& resultado) {
    return QStringLiteral(
               "%1 receitas para a pasta, %2 para o livro, %3 conflitos, %4 excluídas do livro, "
               "%5 pastas na lixeira, %6 sem alteração")
        .arg(resultado.paraPasta)
        .arg(resultado.paraLivro)
        .arg(resultado.conflitos)
        .arg(resultado.excluidasLivro)
        .arg(resultado.excluidasPasta)
        .arg(resultado.iguais);
}

QString PastaSincroniaLembrada(LivroReceitas& livro) {
    return PastaLembrada(livro.Banco());
}

}  // namespace panelora
