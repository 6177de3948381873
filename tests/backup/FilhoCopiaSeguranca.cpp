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

namespace {

struct SemProgresso : panelora::Progresso {
    void Iniciar(const QString&, int) override {}
    void Avancar() override {}
    void Concluir() override {}
};

}  // namespace

// filho backup|restaurar|desfazer PASTA ARQUIVO N: the program folder, the backup file to
// write or read (none to undo), and the call to die before (0 never).
int main(int argc, char** argv) {
    if (argc != 5) return 2;
    const QString pasta = QString::fromLocal8Bit(argv[2]);
    const QString arquivo = QString::fromLocal8Bit(argv[3]);
    SemProgresso progresso;
    MorrerNaOperacao(std::atol(argv[4]));
    if (std::strcmp(argv[1], "backup") == 0) {
        panelora::BancoDados banco(pasta + QStringLiteral("dadosr.lst"));
        panelora::LivroReceitas livro(banco, pasta);
        return panelora::RealizarBackup(livro, arquivo, progresso) ? 0 : 1;
    }
    if (std::strcmp(argv[1], "desfazer") == 0)
        return panelora::DesfazerRestauracao(pasta) == panelora::Desfeita::Desfeita ? 0 : 1;
    panelora::RestauracaoBackup restauracao(pasta);
    if (restauracao.Preparar(arquivo) != panelora::Preparo::Pronto) return 1;
    return restauracao.Aplicar(progresso) ? 0 : 1;
}
