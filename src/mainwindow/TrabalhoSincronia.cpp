/*
 * Runs a folder sync on a thread that starts with the object, and lets the owner follow it from
 * outside. The worker publishes its step counts through two atomics, and its result travels
 * through the future, which the owner polls with Concluido and then empties with Saida.
 */
#include "mainwindow/TrabalhoSincronia.h"

#include "livro/BancoDados.h"
#include "livro/ErroBanco.h"
#include "livro/LivroReceitas.h"
#include "mainwindow/CaminhosVigiados.h"

#include <chrono>

namespace panelora {

TrabalhoSincronia::TrabalhoSincronia(QString arquivoBanco, QString pastaAplicacao, QString pasta,
                                     QDateTime agora)
    : saida_(std::async(std::launch::async, [this, arquivoBanco = std::move(arquivoBanco),
                                             pastaAplicacao = std::move(pastaAplicacao),
                                             pasta = std::move(pasta), agora = std::move(agora)] {
          return Executar(arquivoBanco, pastaAplicacao, pasta, agora);
      })) {}

SaidaSincronia TrabalhoSincronia::Executar(const QString& arquivoBanco,
                                           const QString& pastaAplicacao, const QString& pasta,
                                           const QDateTime& agora) {
    SaidaSincronia saida;
    // A database error becomes one more line in the result.
    try {
        BancoDados banco(arquivoBanco);
        LivroReceitas livro(banco, pastaAplicacao);
        SincroniaPasta sincronia(livro, pasta, agora);
        saida.comparada = sincronia.Comparar();
        if (saida.comparada) {
            // Set before the first step, so a count of steps done never shows up without its
            // total.
            passos_ = sincronia.PassosRestantes();
            while (sincronia.ExecutarPasso()) ++feitos_;
        }
        saida.resultado = sincronia.Resultado();
    } catch (const ErroBanco& erro) {
        saida.resultado.erros << erro.descricao();
    }
    // Gathered after a database error as well, so the folder can still be watched.
    saida.vigiados = CaminhosVigiados(pasta);
    return saida;
}

bool TrabalhoSincronia::Concluido(int espera) {
    return saida_.wait_for(std::chrono::milliseconds(espera)) == std::future_status::ready;
}

SaidaSincronia TrabalhoSincronia::Saida() {
    // Moves the result out of the future, so it can be called only once.
    return saida_.get();
}

}  // namespace panelora
