// A child process for the kill test: backs up or restores a book and kills itself with
// SIGKILL just before its Nth call that changes a file, as a crash or power cut would stop
// it.
#include "backup/BackupLivro.h"
#include "backup/RestauracaoBackup.h"
#include "livro/BancoDados.h"
#include "livro/LivroReceitas.h"
#include "livro/Progresso.h"

#include <QString>

#include <cstdlib>
#include <cstring>

void MorrerNaOperacao(long n);
void FalharNaOperacao(long n);
bool OperacaoAlcancada();

namespace {

struct SemProgresso : panelora::Progresso {
    void Iniciar(const QString&, int) override {}
    void Avancar() override {}
    void Concluir() override {}
};

}  // namespace

// filho backup|restaurar|desfazer PASTA ARQUIVO N: the program folder, the backup file to
// write or read (none to undo), and the call to die before (0 never; -N: the Nth call fails
// as on a full disk; the exit status is 0 or 1 for what the job reported, 10 more when it
// made fewer than N calls).
namespace {

bool Executar(const char* operacao, const QString& pasta, const QString& arquivo) {
    SemProgresso progresso;
    if (std::strcmp(operacao, "backup") == 0) {
        panelora::BancoDados banco(pasta + QStringLiteral("dadosr.lst"));
        panelora::LivroReceitas livro(banco, pasta);
        return panelora::RealizarBackup(livro, arquivo, progresso);
    }
    if (std::strcmp(operacao, "desfazer") == 0)
        return panelora::DesfazerRestauracao(pasta) == panelora::Desfeita::Desfeita;
    panelora::RestauracaoBackup restauracao(pasta);
    return restauracao.Preparar(arquivo) == panelora::Preparo::Pronto &&
           restauracao.Aplicar(progresso);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) return 2;
    const long ponto = std::atol(argv[4]);
    ponto < 0 ? FalharNaOperacao(-ponto) : MorrerNaOperacao(ponto);
    const bool certo =
        Executar(argv[1], QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    return (certo ? 0 : 1) + (ponto < 0 && !OperacaoAlcancada() ? 10 : 0);
}
